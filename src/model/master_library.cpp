// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/master_library.h"

#include <utility>

#include "model/list_order.h"

namespace corvella {

std::string MasterList::SelectedName() const {
  if (selected < 0 || selected >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(selected)];
}

// Searches slots 1 to MasterListCount in turn and returns the first whose name matches; 0 means no
// match, since slots are numbered from 1.
int MasterLibrary::FindMasterItem(std::string_view name) const {
  for (int p = 1; p <= MasterListCount; ++p)
    if (MasterItems(p).Name == name) return p;
  return 0;
}

void MasterLibrary::FillMasterList() {
  // Rebuilds the list from the stored items, so any earlier selection and descriptions are dropped
  // and row 0 is selected again.
  list_ = MasterList{};
  list_.rows.reserve(static_cast<std::size_t>(MasterListCount));
  for (int p = 1; p <= MasterListCount; ++p) list_.rows.push_back(MasterItems(p).Name);
  SortRows(list_.rows);
  if (!list_.rows.empty()) SelectRow(0);
}

bool MasterLibrary::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  list_.selected = row;
  // Rows hold only names and are sorted, so row numbers differ from slot numbers; the slot is
  // found again by name.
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
  // Duplicate names are refused, so a name always identifies one slot for lookups.
  if (FindMasterItem(name) != 0) return false;
  if (name.empty()) return false;
  if (MasterListCount >= kMasterPlaces) return false;

  // The new item takes the next free slot: with 4 items it goes to slot 5 and the count becomes 5.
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
  // Closes the gap by moving later items down one slot: deleting slot 2 of 4 moves 3 to 2 and 4 to
  // 3, then clears slot 4 and leaves the count at 3.
  for (int q = p; q < MasterListCount; ++q) MasterItems(q) = std::move(MasterItems(q + 1));
  MasterItems(MasterListCount) = MasterItem{};
  MasterListCount = static_cast<std::int16_t>(MasterListCount - 1);
  FillMasterList();
  return true;
}

}  // namespace corvella
