// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/master_library.h"

#include <optional>
#include <utility>

#include "storage/seq_records.h"

namespace corvella {

namespace {

// The loader tests for the end of the file only before each run of records.
constexpr int kRecordsPerRun = 1000;

}  // namespace

std::string MasterFileText(const MasterLibrary& library) {
  std::string out;
  for (int p = 1; p <= library.MasterListCount; ++p) {
    const MasterItem& item = library.MasterItems(p);
    WriteRecord(out, {item.Name, item.Description(1), item.Description(2), item.Description(3),
                      item.Description(4), item.Description(5), item.Description(6),
                      item.Description(7), item.Description(8)});
  }
  return out;
}

namespace {

// Reads entries until the first failure: a read past the end, or an entry
// with no place left.
void ReadEntries(RecordReader& in, MasterLibrary& library) {
  while (!in.AtEnd()) {
    for (int record = 0; record < kRecordsPerRun; ++record) {
      std::optional<std::string> name = in.InputField();
      if (!name) return;
      if (name->empty()) continue;  // takes no place; no descriptions are read for it
      if (library.MasterListCount >= kMasterPlaces) return;

      const int p = library.MasterListCount + 1;
      MasterItem& item = library.MasterItems(p);
      item.Name = std::move(*name);
      // The entry counts as soon as its name is read.
      library.MasterListCount = static_cast<std::int16_t>(p);
      for (int n = 1; n <= kDescriptions; ++n) {
        std::optional<std::string> description = in.InputField();
        if (!description) return;
        item.Description(n) = std::move(*description);
      }
    }
  }
}

}  // namespace

void ReadMaster(std::string_view bytes, MasterLibrary& library) {
  for (int p = 1; p <= kMasterPlaces; ++p) library.MasterItems(p) = MasterItem{};
  library.MasterListCount = 0;
  RecordReader in(bytes);
  ReadEntries(in, library);
  library.FillMasterList();
}

void GetMasterFromDisk(const std::filesystem::path& folder, MasterLibrary& library) {
  std::optional<std::string> bytes = ReadFile(folder, kMasterFile);
  ReadMaster(bytes ? std::string_view(*bytes) : std::string_view(), library);
}

Result SaveMaster(const std::filesystem::path& folder, const MasterLibrary& library) {
  return WriteFileReplacing(folder, kMasterFile, MasterFileText(library));
}

}  // namespace corvella
