// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/menu_bar.h"
#include "sample_bars.h"

namespace corvella {
namespace {

using testing_bars::BarOf;
using testing_bars::FillMenu;
using testing_bars::IsEmpty;

// Lists the titles of places 1 to MenuCount in order, so place 9 appears only when the count is 9.
std::vector<std::string> Titles(const MenuBar& bar) {
  std::vector<std::string> titles;
  for (int p = 1; p <= bar.MenuCount; ++p) titles.push_back(bar.Menus(p).Title);
  return titles;
}

// Moving menu 3 left swaps it with menu 2, and CurrentMenu follows it to 2. With four menus, place
// 9 is left holding a copy of the moved menu.
TEST(RearrangeMenus, MoveLeftExchangesThroughPlaceNine) {
  MenuBar bar = BarOf(4);
  MenuRecord former3 = bar.Menus(3);
  bar.CurrentMenu = 3;
  EXPECT_TRUE(bar.MoveMenuLeft());
  EXPECT_EQ(bar.CurrentMenu, 2);
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"M1", "M3", "M2", "M4"}));
  EXPECT_EQ(bar.Menus(2), former3);
  EXPECT_EQ(bar.Menus(9), former3);  // the scratch copy stays
}

// BarOf calls NewMenuBar, so CurrentMenu starts at 1 here.
TEST(RearrangeMenus, MoveRightCarriesTheWholeMenu) {
  MenuBar bar = BarOf(3);
  MenuRecord former1 = bar.Menus(1);
  EXPECT_TRUE(bar.MoveMenuRight());
  EXPECT_EQ(bar.CurrentMenu, 2);
  EXPECT_EQ(bar.Menus(2), former1);
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"M2", "M1", "M3"}));
}

// Each move is tried at its edge: left at menu 1, right at the last counted menu, up at entry 1
// and down at entry 10. Each must return false and leave every place, including 9, and SwapRecord
// untouched.
TEST(RearrangeMenus, GuardsLeaveEverythingUnchanged) {
  MenuBar bar = BarOf(3);
  MenuBar before = bar;
  bar.CurrentMenu = 1;
  EXPECT_FALSE(bar.MoveMenuLeft());
  bar.CurrentMenu = 3;
  EXPECT_FALSE(bar.MoveMenuRight());
  bar.CurrentItem = 1;
  EXPECT_FALSE(bar.MoveItemUp());
  bar.CurrentItem = 10;
  EXPECT_FALSE(bar.MoveItemDown());
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(bar.Menus(p), before.Menus(p));
  EXPECT_EQ(bar.SwapRecord, before.SwapRecord);

  // With no menus, deleting is refused and the count stays at 0.
  MenuBar empty = BarOf(0);
  EXPECT_FALSE(empty.DeleteCurrentMenu());
  EXPECT_EQ(empty.MenuCount, 0);
}

// Entry 5 is cleared with all its descriptions. Moving entry 4 down then exchanges it with the
// empty place and leaves a gap at 4. SwapRecord afterwards still holds entry 4's former text.
TEST(RearrangeItems, MoveDownIntoAnEmptyPlaceLeavesAGap) {
  MenuBar bar = BarOf(1);
  MenuRecord& menu = bar.Menus(1);
  menu.Item(5).clear();
  for (int n = 1; n <= kDescriptions; ++n) menu.Description(5, n).clear();
  bar.CurrentItem = 4;
  EXPECT_TRUE(bar.MoveItemDown());
  EXPECT_EQ(bar.CurrentItem, 5);
  EXPECT_EQ(menu.Item(5), "M1-4");
  EXPECT_EQ(menu.Description(5, 8), "M1-4.8");
  EXPECT_EQ(menu.Item(4), "");
  EXPECT_EQ(menu.Description(4, 1), "");
  EXPECT_EQ(bar.SwapRecord.Item(4), "M1-4");
}

// The entry's descriptions travel with it, and menu 1 is not touched.
TEST(RearrangeItems, MoveUpTravelsWithDescriptions) {
  MenuBar bar = BarOf(2);
  bar.CurrentMenu = 2;
  bar.CurrentItem = 7;
  EXPECT_TRUE(bar.MoveItemUp());
  EXPECT_EQ(bar.CurrentItem, 6);
  EXPECT_EQ(bar.Menus(2).Item(6), "M2-7");
  EXPECT_EQ(bar.Menus(2).Description(6, 3), "M2-7.3");
  EXPECT_EQ(bar.Menus(2).Item(7), "M2-6");
  EXPECT_EQ(bar.Menus(2).Description(7, 3), "M2-6.3");
  EXPECT_EQ(bar.Menus(1).Item(6), "M1-6");
}

// Deleting menu 2 moves menus 3 and 4 down one place and empties place 4. Both cursors return to
// 1.
TEST(DeleteMenu, ShiftsTheRestDownAndEmptiesTheLast) {
  MenuBar bar = BarOf(4);
  MenuRecord former3 = bar.Menus(3);
  bar.CurrentMenu = 2;
  bar.CurrentItem = 5;
  EXPECT_TRUE(bar.DeleteCurrentMenu());
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"M1", "M3", "M4"}));
  EXPECT_EQ(bar.Menus(2), former3);
  EXPECT_TRUE(IsEmpty(bar.Menus(4)));
  EXPECT_EQ(bar.CurrentMenu, 1);
  EXPECT_EQ(bar.CurrentItem, 1);
}

// With eight menus, place 8 is emptied and place 9 keeps its scratch text.
TEST(DeleteMenu, WithEightMenusEmptiesPlaceEightAndLeavesPlaceNine) {
  MenuBar bar = BarOf(8);
  FillMenu(bar, 9, "scratch");
  bar.CurrentMenu = 8;
  EXPECT_TRUE(bar.DeleteCurrentMenu());
  EXPECT_EQ(bar.MenuCount, 7);
  EXPECT_TRUE(IsEmpty(bar.Menus(8)));
  EXPECT_EQ(bar.Menus(9).Title, "scratch");
}

// A file of more than 8 menus loads a ninth into place 9; no operation may
// then lose or duplicate a menu.
class NineMenus : public ::testing::Test {
 protected:
  // BarOf(9) fills place 9 and sets the count to 9.
  void SetUp() override { bar = BarOf(9); }
  // Sorting the titles compares the set of menus regardless of order, so a lost or duplicated menu
  // would show up.
  std::vector<std::string> Sorted() const {
    std::vector<std::string> t = Titles(bar);
    std::sort(t.begin(), t.end());
    return t;
  }
  MenuBar bar;
};

// Starting at 5: left makes 4 current, right makes 5 current again, and a second right swaps M5
// and M6. Place 9 keeps M9 whole throughout.
TEST_F(NineMenus, ExchangesKeepEveryMenu) {
  std::vector<std::string> all = Sorted();
  bar.CurrentMenu = 5;
  EXPECT_TRUE(bar.MoveMenuLeft());
  EXPECT_TRUE(bar.MoveMenuRight());
  EXPECT_TRUE(bar.MoveMenuRight());
  EXPECT_EQ(Sorted(), all);
  EXPECT_EQ(bar.Menus(9).Title, "M9");
  EXPECT_EQ(bar.Menus(9).Item(10), "M9-10");
  EXPECT_EQ(Titles(bar),
            (std::vector<std::string>{"M1", "M2", "M3", "M4", "M6", "M5", "M7", "M8", "M9"}));
}

// With nine menus, a right move from 8 is still refused, so menu 9 never becomes current.
TEST_F(NineMenus, MoveRightNeverMakesMenuNineCurrent) {
  bar.CurrentMenu = 8;
  EXPECT_FALSE(bar.MoveMenuRight());
  EXPECT_EQ(bar.CurrentMenu, 8);
  EXPECT_EQ(bar.Menus(8).Title, "M8");
  EXPECT_EQ(bar.Menus(9).Title, "M9");
}

// Deleting menu 3 brings M9 down to place 8 with all its descriptions, empties place 9 and drops
// the count to 8.
TEST_F(NineMenus, DeleteShiftsMenuNineDownAndEmptiesPlaceNine) {
  bar.CurrentMenu = 3;
  EXPECT_TRUE(bar.DeleteCurrentMenu());
  EXPECT_EQ(bar.MenuCount, 8);
  EXPECT_EQ(Titles(bar),
            (std::vector<std::string>{"M1", "M2", "M4", "M5", "M6", "M7", "M8", "M9"}));
  EXPECT_EQ(bar.Menus(8).Description(10, 8), "M9-10.8");
  EXPECT_TRUE(IsEmpty(bar.Menus(9)));
}

}  // namespace
}  // namespace corvella
