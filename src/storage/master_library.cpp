#include "storage/master_library.h"

#include <optional>
#include <utility>

#include "storage/list_order.h"
#include "storage/seq_records.h"

namespace corvella {

namespace {

// The loader tests for the end of the file only before each run of records.
constexpr int kRecordsPerRun = 1000;

}  // namespace

std::string MasterList::SelectedName() const {
  if (selected < 0 || selected >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(selected)];
}

int MasterLibrary::FindMasterItem(std::string_view name) const {
  for (int p = 1; p <= MasterListCount; ++p)
    if (MasterItems(p).Name == name) return p;
  return 0;
}

void MasterLibrary::FillMasterList() {
  list_ = MasterList{};
  list_.rows.reserve(static_cast<std::size_t>(MasterListCount));
  for (int p = 1; p <= MasterListCount; ++p) list_.rows.push_back(MasterItems(p).Name);
  SortRows(list_.rows);
  if (!list_.rows.empty()) SelectRow(0);
}

bool MasterLibrary::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  list_.selected = row;
  if (int p = FindMasterItem(list_.rows[static_cast<std::size_t>(row)]); p > 0)
    list_.descriptions = MasterItems(p).descriptions;
  return true;
}

bool MasterLibrary::AddToMaster(const MenuBar& bar) {
  // Only entries 1..10 of a menu carry descriptions.
  if (bar.CurrentMenu < 1 || bar.CurrentMenu > kMenuPlaces || bar.CurrentItem < 1 ||
      bar.CurrentItem > kEntries)
    return false;
  const MenuRecord& menu = bar.Menus(bar.CurrentMenu);
  const std::string& name = menu.Item(bar.CurrentItem);
  if (FindMasterItem(name) != 0) return false;
  if (name.empty()) return false;
  if (MasterListCount >= kMasterPlaces) return false;

  const int p = MasterListCount + 1;
  MasterItem& item = MasterItems(p);
  item.Name = name;
  for (int n = 1; n <= kDescriptions; ++n)
    item.Description(n) = menu.Description(bar.CurrentItem, n);
  MasterListCount = static_cast<std::int16_t>(p);
  FillMasterList();
  return true;
}

bool MasterLibrary::InsertFromMaster(MenuBar& bar) const {
  const int p = FindMasterItem(list_.SelectedName());
  if (p == 0 || MasterItems(p).Name.empty()) return false;
  if (bar.CurrentMenu < 1 || bar.CurrentMenu > kMenuPlaces) return false;
  MenuRecord& menu = bar.Menus(bar.CurrentMenu);
  if (menu.Title.empty()) return false;

  // Entry 10 is overwritten whatever it held; the user moves it up from there.
  menu.Item(kEntries) = MasterItems(p).Name;
  for (int n = 1; n <= kDescriptions; ++n)
    menu.Description(kEntries, n) = MasterItems(p).Description(n);
  bar.CurrentItem = kEntries;
  return true;
}

bool MasterLibrary::DeleteMasterEntry() {
  const int p = FindMasterItem(list_.SelectedName());
  if (p == 0) return false;
  for (int q = p; q < MasterListCount; ++q) MasterItems(q) = std::move(MasterItems(q + 1));
  MasterItems(MasterListCount) = MasterItem{};
  MasterListCount = static_cast<std::int16_t>(MasterListCount - 1);
  FillMasterList();
  return true;
}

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
