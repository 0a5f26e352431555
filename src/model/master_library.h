// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The master item library: up to 100 reusable menu entries, each a name with
// 8 descriptions, and its operations on the menu bar document. The library
// also keeps what its list shows: the sorted names, the selected row and the
// descriptions of that row, so the window only mirrors them. Its file,
// master.txt, is read and written by storage/master_library.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu_bar.h"

namespace corvella {

inline constexpr int kMasterPlaces = 100;

struct MasterItem {
  std::string Name;  // never empty for an entry in use

  // n = 1..8
  std::string& Description(int n) { return descriptions[n - 1]; }
  const std::string& Description(int n) const { return descriptions[n - 1]; }

  std::array<std::string, kDescriptions> descriptions{};

  bool operator==(const MasterItem&) const = default;
};

// What the library's list shows.
struct MasterList {
  std::vector<std::string> rows;  // the names in list order, duplicates kept
  int selected = -1;              // index into rows, -1 when no row is selected
  std::array<std::string, kDescriptions> descriptions{};  // of the selected row

  // The text of the selected row, empty when none is selected.
  std::string SelectedName() const;
};

class MasterLibrary {
 public:
  // p = 1..100; places 1..MasterListCount are in use, places after it are empty.
  MasterItem& MasterItems(int p) { return items_[p - 1]; }
  const MasterItem& MasterItems(int p) const { return items_[p - 1]; }

  std::int16_t MasterListCount = 0;

  // The first place whose name equals the name exactly, 0 when none does.
  int FindMasterItem(std::string_view name) const;

  // Refills the list from places 1..MasterListCount and selects its first
  // row; an empty library leaves no row selected and no descriptions shown.
  void FillMasterList();
  // Selects a row as a click does and shows its entry's descriptions; false
  // (nothing changes) when there is no such row.
  bool SelectRow(int row);
  const MasterList& List() const { return list_; }

  // Each returns whether it acted; a guard that fails changes nothing.
  // Copies the current entry of the current menu into the next free place.
  // Refuses an empty name, a name already in the library and a full library.
  bool AddToMaster(const MenuBar& bar);
  // Copies the selected row's entry into entry 10 of the current menu (which
  // must have a name) and makes entry 10 current.
  bool InsertFromMaster(MenuBar& bar) const;
  // Removes the selected row's entry; the places after it move down one.
  bool DeleteMasterEntry();

 private:
  std::array<MasterItem, kMasterPlaces> items_{};
  MasterList list_;
};

}  // namespace corvella
