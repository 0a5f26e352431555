// SPDX-License-Identifier: GPL-3.0-or-later
// The master library's operations on the document: adding the current
// entry, the sorted list with its selection, deleting and inserting.

#include "model/master_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_library.h"

namespace corvella {
namespace {

using Rows = std::vector<std::string>;

using testing_library::Add;
using testing_library::MakeCurrent;
using testing_library::Names;

// The entry copied is the bar's current item with its eight descriptions; a second add of the same
// name is refused, and the count stays 1.
TEST(MasterLibrary, AddCopiesTheCurrentEntryOnce) {
  MasterLibrary library;
  MenuBar bar;
  MakeCurrent(bar, "Solve");
  EXPECT_TRUE(library.AddToMaster(bar));
  EXPECT_FALSE(library.AddToMaster(bar));
  ASSERT_EQ(library.MasterListCount, 1);
  const MasterItem& item = library.MasterItems(1);
  EXPECT_EQ(item.Name, "Solve");
  EXPECT_EQ(item.Description(1), "Solve.1");
  EXPECT_EQ(item.Description(8), "Solve.8");
  EXPECT_EQ(library.List().rows, Rows{"Solve"});
  // The menu is only read.
  EXPECT_EQ(bar.CurrentItem, 3);
  EXPECT_EQ(bar.Menus(1).Item(3), "Solve");
}

TEST(MasterLibrary, AddRefusesAnEmptyEntry) {
  MasterLibrary library;
  MenuBar bar;
  MakeCurrent(bar, "");
  EXPECT_FALSE(library.AddToMaster(bar));
  EXPECT_EQ(library.MasterListCount, 0);
  EXPECT_TRUE(library.List().rows.empty());
}

// kMasterPlaces is 100; once every place is full, an add changes nothing, and FindMasterItem gives
// 0 for a name that is absent.
TEST(MasterLibrary, AddRefusesWhenAllHundredPlacesAreInUse) {
  MasterLibrary library;
  for (int i = 1; i <= kMasterPlaces; ++i) Add(library, "e" + std::to_string(i));
  ASSERT_EQ(library.MasterListCount, 100);
  const MasterList before = library.List();

  MenuBar bar;
  MakeCurrent(bar, "one more");
  EXPECT_FALSE(library.AddToMaster(bar));
  EXPECT_EQ(library.MasterListCount, 100);
  EXPECT_EQ(library.FindMasterItem("one more"), 0);
  EXPECT_EQ(library.List().rows, before.rows);
  EXPECT_EQ(library.MasterItems(100).Name, "e100");
}

TEST(MasterLibrary, ListIsSortedAndDeleteRemovesTheRowsPlace) {
  MasterLibrary library;
  Add(library, "b");
  Add(library, "a");
  Add(library, "c");
  EXPECT_EQ(library.List().rows, (Rows{"a", "b", "c"}));
  // The list is sorted, but Names gives the places in the order added.
  EXPECT_EQ(Names(library), (Rows{"b", "a", "c"}));

  // Row 1 of the sorted list is "b"; deleting it removes its place and moves "a" from place 2 to
  // place 1.
  ASSERT_TRUE(library.SelectRow(1));
  ASSERT_EQ(library.List().SelectedName(), "b");
  EXPECT_TRUE(library.DeleteMasterEntry());
  EXPECT_EQ(Names(library), (Rows{"a", "c"}));
  EXPECT_EQ(library.MasterItems(1).Description(2), "a.2");
  // The last place left free is reset to an empty MasterItem.
  EXPECT_EQ(library.MasterItems(3), MasterItem{});  // the freed place is emptied
  EXPECT_EQ(library.List().rows, (Rows{"a", "c"}));
}

TEST(MasterLibrary, ListOrderIgnoresCaseOfLetters) {
  MasterLibrary library;
  for (const char* name : {"Disp", "abs(", "ClrIO", "_x", "\xB6(", "ABS("}) Add(library, name);
  // Case is ignored, so ClrIO falls between abs( and Disp; "_x" comes before the letters, and ABS(
  // sorts before abs( although it was added later.
  EXPECT_EQ(library.List().rows, (Rows{"_x", "ABS(", "abs(", "ClrIO", "Disp", "\xB6("}));
}

TEST(MasterLibrary, EveryRefillSelectsTheFirstRowAndShowsItsDescriptions) {
  MasterLibrary library;
  // An empty list has no selected row (-1).
  EXPECT_EQ(library.List().selected, -1);
  Add(library, "m");
  Add(library, "b");  // sorts before "m": the refill shows "b"
  // Every add refills the list and selects row 0, so the descriptions shown are those of "b", not
  // of the entry just added.
  EXPECT_EQ(library.List().selected, 0);
  EXPECT_EQ(library.List().descriptions[0], "b.1");
  EXPECT_EQ(library.List().descriptions[7], "b.8");

  ASSERT_TRUE(library.SelectRow(1));
  EXPECT_EQ(library.List().descriptions[0], "m.1");
  // Rows outside 0 to count-1 are refused, and the selection and its descriptions stay as they
  // were.
  EXPECT_FALSE(library.SelectRow(2));  // no such row: nothing changes
  EXPECT_FALSE(library.SelectRow(-1));
  EXPECT_EQ(library.List().selected, 1);
  EXPECT_EQ(library.List().descriptions[0], "m.1");

  ASSERT_TRUE(library.DeleteMasterEntry());  // deletes "m", refill selects "b"
  EXPECT_EQ(library.List().selected, 0);
  EXPECT_EQ(library.List().descriptions[0], "b.1");
}

TEST(MasterLibrary, DeletingTheLastEntryLeavesNoRowAndEmptyDescriptions) {
  MasterLibrary library;
  Add(library, "only");
  ASSERT_EQ(library.List().descriptions[0], "only.1");
  // Deleting the only entry leaves no selection and eight empty descriptions; a further delete has
  // nothing selected and returns false.
  EXPECT_TRUE(library.DeleteMasterEntry());
  EXPECT_EQ(library.MasterListCount, 0);
  EXPECT_TRUE(library.List().rows.empty());
  EXPECT_EQ(library.List().selected, -1);
  EXPECT_EQ(library.List().SelectedName(), "");
  for (const std::string& d : library.List().descriptions) EXPECT_EQ(d, "");
  EXPECT_FALSE(library.DeleteMasterEntry());  // nothing selected: nothing happens
}

TEST(MasterLibrary, InsertReplacesEntryTenAndMakesItCurrent) {
  MasterLibrary library;
  Add(library, "Solve");
  MenuBar bar;
  bar.CurrentMenu = 2;
  bar.CurrentItem = 4;
  bar.Menus(2).Title = "Calc";
  bar.Menus(2).Item(10) = "old";
  for (int n = 1; n <= kDescriptions; ++n) bar.Menus(2).Description(10, n) = "old";

  // The selected entry overwrites item 10 of the current menu, with every description, and item 10
  // becomes current; the menu does not change.
  EXPECT_TRUE(library.InsertFromMaster(bar));
  EXPECT_EQ(bar.CurrentItem, 10);
  EXPECT_EQ(bar.CurrentMenu, 2);
  EXPECT_EQ(bar.Menus(2).Item(10), "Solve");
  for (int n = 1; n <= kDescriptions; ++n)
    EXPECT_EQ(bar.Menus(2).Description(10, n), "Solve." + std::to_string(n));
  EXPECT_EQ(library.MasterListCount, 1);  // the library keeps its entry
}

// Insert needs a selected row and a current menu with a title.
TEST(MasterLibrary, InsertNeedsASelectedRowAndANamedMenu) {
  MenuBar bar;
  bar.CurrentMenu = 1;
  bar.CurrentItem = 2;
  bar.Menus(1).Title = "Alg";
  MasterLibrary empty;
  // An empty library has no selected row, so nothing is inserted.
  EXPECT_FALSE(empty.InsertFromMaster(bar));

  MasterLibrary library;
  Add(library, "Solve");
  bar.Menus(1).Title = "";
  EXPECT_FALSE(library.InsertFromMaster(bar));
  // With an empty title the insert fails and leaves item 10 and the current item untouched.
  EXPECT_EQ(bar.Menus(1).Item(10), "");
  EXPECT_EQ(bar.CurrentItem, 2);
}

}  // namespace
}  // namespace corvella
