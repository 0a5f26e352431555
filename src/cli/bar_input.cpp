// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bar_input.h"

#include <filesystem>
#include <ostream>

#include "storage/file_io.h"

namespace corvella {

ResultOf<LoadedBar> LoadBarFile(const std::string& file) {
  const std::filesystem::path path(file);
  const ResultOf<std::string> bytes = ReadFileChecked(FolderOf(path), path.filename().string());
  if (!bytes.ok())
    return ResultOf<LoadedBar>::Fail("cannot read \"" + file + "\": " + bytes.error());
  LoadedBar loaded;
  loaded.bar.NewMenuBar();
  loaded.notes = ReadMenuBar(*bytes, loaded.bar);
  loaded.bar.GoToMenu(1);
  loaded.bar.ShowPage();
  return loaded;
}

void WarnOfDamage(std::ostream& out, const std::string& file, const LoadNotes& notes) {
  for (const std::string& note : notes)
    out << "corvella-build: warning: \"" << file << "\" was not read whole: " << note << "\n";
}

void ListDamage(std::ostream& out, const LoadNotes& notes) {
  for (const std::string& note : notes) out << "file: error: " << note << "\n";
}

}  // namespace corvella
