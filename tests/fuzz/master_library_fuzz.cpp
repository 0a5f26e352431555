// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as master.txt: the library keeps to its 100 places with no empty
// name, its list is sorted with the first row shown, it saves and loads back
// unchanged, and a deleted row's place is taken by the places after it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "model/list_order.h"
#include "storage/master_library.h"

namespace {

using corvella::MasterLibrary;

void CheckList(const MasterLibrary& library) {
  const corvella::MasterList& list = library.List();
  FUZZ_CHECK(list.rows.size() == static_cast<std::size_t>(library.MasterListCount));
  FUZZ_CHECK(std::is_sorted(
      list.rows.begin(), list.rows.end(),
      [](const std::string& a, const std::string& b) { return corvella::ListLess(a, b); }));
  if (list.rows.empty()) {
    FUZZ_CHECK(list.selected == -1);
    for (const std::string& d : list.descriptions) FUZZ_CHECK(d.empty());
  } else {
    FUZZ_CHECK(list.selected == 0);
    const int p = library.FindMasterItem(list.rows[0]);
    FUZZ_CHECK(p > 0);
    FUZZ_CHECK(list.descriptions == library.MasterItems(p).descriptions);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MasterLibrary library;
  corvella::ReadMaster(bytes, library);
  FUZZ_CHECK(library.MasterListCount >= 0 && library.MasterListCount <= corvella::kMasterPlaces);
  for (int p = 1; p <= library.MasterListCount; ++p)
    FUZZ_CHECK(!library.MasterItems(p).Name.empty());
  CheckList(library);

  const std::string saved = corvella::MasterFileText(library);
  MasterLibrary again;
  corvella::ReadMaster(saved, again);
  FUZZ_CHECK(again.MasterListCount == library.MasterListCount);
  for (int p = 1; p <= library.MasterListCount; ++p)
    FUZZ_CHECK(again.MasterItems(p) == library.MasterItems(p));

  // Delete the middle, last and first rows (duplicates included), each
  // followed by a refill; deleting every row would make long runs slow.
  for (int round = 0; round < 3 && library.MasterListCount > 0; ++round) {
    const int count = library.MasterListCount;
    const int row = round == 0 ? count / 2 : round == 1 ? count - 1 : 0;
    FUZZ_CHECK(library.SelectRow(row));
    const std::string name = library.List().SelectedName();
    const int place = library.FindMasterItem(name);
    const corvella::MasterItem after =
        place < count ? library.MasterItems(place + 1) : corvella::MasterItem{};
    FUZZ_CHECK(library.DeleteMasterEntry());
    FUZZ_CHECK(library.MasterListCount == count - 1);
    FUZZ_CHECK(library.MasterItems(place) == after);
    FUZZ_CHECK(library.MasterItems(count) == corvella::MasterItem{});
    CheckList(library);
  }
  if (library.MasterListCount == 0) FUZZ_CHECK(!library.DeleteMasterEntry());

  // Adding an entry back acts only for a new, non-empty name with room left;
  // inserting puts the first row's entry into entry 10 of a named menu.
  corvella::MenuBar bar;
  bar.NewMenuBar();
  bar.Menus(1).Title = "T";
  bar.Menus(1).Item(1) = again.MasterListCount > 0 ? again.MasterItems(1).Name : "";
  const bool fits = !bar.Menus(1).Item(1).empty() &&
                    library.FindMasterItem(bar.Menus(1).Item(1)) == 0 &&
                    library.MasterListCount < corvella::kMasterPlaces;
  const int before = library.MasterListCount;
  FUZZ_CHECK(library.AddToMaster(bar) == fits);
  FUZZ_CHECK(library.MasterListCount == before + (fits ? 1 : 0));
  CheckList(library);
  FUZZ_CHECK(library.InsertFromMaster(bar) == (library.MasterListCount > 0));
  if (library.MasterListCount > 0) {
    FUZZ_CHECK(bar.CurrentItem == corvella::kEntries);
    FUZZ_CHECK(bar.Menus(1).Item(corvella::kEntries) == library.List().rows[0]);
  }
  return 0;
}
