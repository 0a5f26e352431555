#include "support/fake_platform.h"

#include "platform/fonts.h"

namespace corvella {

void FakePlatform::ClearClipboard() {
  ++clipboardClears;
  clipboard.clear();
  clearedSinceLastPut_ = true;
}

void FakePlatform::PutClipboardText(const std::string& bytes) {
  ++clipboardPuts;
  clipboard = bytes;
  clearedBeforeLastPut = clearedSinceLastPut_;
  clearedSinceLastPut_ = false;
}

std::vector<std::string> FakePlatform::ListFiles(const std::filesystem::path& folder,
                                                 const std::string& suffix) {
  return ListFilesEndingWith(folder, suffix);
}

Result FakePlatform::RemoveFile(const std::filesystem::path& folder, const std::string& name) {
  Result result = DeleteFileIn(folder, name);
  if (result.ok()) removedFiles.push_back(name);
  return result;
}

QFont FakePlatform::CalculatorFont(double points, bool bold) const {
  return MakeCalculatorFont(points, bold);
}

QFont FakePlatform::InterfaceFont(double points, bool bold) const {
  return MakeInterfaceFont(points, bold);
}

}  // namespace corvella
