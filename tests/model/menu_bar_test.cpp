// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/menu_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "sample_bars.h"

namespace corvella {
namespace {

using testing_bars::BarOf;
using testing_bars::FillMenu;
using testing_bars::IsEmpty;

// The tests' emptiness check must see every text of a menu, or a test that
// expects an emptied menu would pass over one left half full.
TEST(MenuRecordEmpty, OneTextAnywhereMakesAMenuNonEmpty) {
  // IsEmpty compares the menu with a default MenuRecord. A default record must count as empty, and
  // each case below sets just one text: the title, entry 1, entry 10, entry 12, or the first or
  // last description. An emptiness check that skipped any of these would wrongly call that menu
  // empty.
  EXPECT_TRUE(IsEmpty(MenuRecord{}));
  const std::pair<const char*, void (*)(MenuRecord&)> only[] = {
      {"title", [](MenuRecord& m) { m.Title = "t"; }},
      {"entry 1", [](MenuRecord& m) { m.Item(1) = "e"; }},
      {"entry 10", [](MenuRecord& m) { m.Item(10) = "e"; }},
      {"entry 12", [](MenuRecord& m) { m.Item(12) = "e"; }},
      {"description 1 of entry 1", [](MenuRecord& m) { m.Description(1, 1) = "d"; }},
      {"description 8 of entry 10", [](MenuRecord& m) { m.Description(10, 8) = "d"; }},
  };
  // Each case fills a fresh MenuRecord, so the one text it sets is the only one present.
  for (const auto& [what, fill] : only) {
    MenuRecord menu;
    fill(menu);
    EXPECT_FALSE(IsEmpty(menu)) << "a menu holding only its " << what;
  }
}

// NewMenuBar clears places 1 to 8, sets the count to 0 and both cursors to 1, and empties the page
// title. It leaves place 9 and SwapRecord alone, and the moves in rearrange_test use those as
// scratch.
TEST(MenuBarDocument, NewMenuBarResetsButKeepsScratchPlaces) {
  MenuBar bar = BarOf(8);
  FillMenu(bar, 9, "scratch");
  bar.SwapRecord.Item(3) = "swap";
  bar.CurrentMenu = 5;
  bar.CurrentItem = 7;
  bar.Page.SetTitle("typed");
  // The cursors are set to 5 and 7 beforehand so that the reset to 1 can be seen.
  bar.NewMenuBar();
  EXPECT_EQ(bar.MenuCount, 0);
  EXPECT_EQ(bar.CurrentMenu, 1);
  EXPECT_EQ(bar.CurrentItem, 1);
  for (int p = 1; p <= 8; ++p) EXPECT_TRUE(IsEmpty(bar.Menus(p))) << p;
  EXPECT_EQ(bar.Menus(9).Title, "scratch");
  EXPECT_EQ(bar.SwapRecord.Item(3), "swap");
  EXPECT_EQ(bar.Page.Title(), "");
}

// On a fresh bar, CurrentMenu is 1 and MenuCount is 0. The first StorePage raises the count to 1
// even with no title. Later stores into menu 1 leave the count at 1.
TEST(MenuBarDocument, StorePageCountsOnlyTheFirstUnusedMenu) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.StorePage();  // empty name still counts
  EXPECT_EQ(bar.MenuCount, 1);
  bar.Page.SetTitle("Alg");
  bar.Page.SetItem(2, "Solve");
  bar.StorePage();  // menu already in use
  EXPECT_EQ(bar.MenuCount, 1);
  EXPECT_EQ(bar.Menus(1).Title, "Alg");
  EXPECT_EQ(bar.Menus(1).Item(2), "Solve");
  // StorePage writes the title and entries only. A description typed on the page stays out of the
  // menu until StoreDescriptions is called.
  bar.Page.SetDescription(1, "not stored by StorePage");
  bar.StorePage();
  EXPECT_EQ(bar.Menus(1).Description(1, 1), "");
}

// The page fields hold at most 25 characters for a title, 35 for an entry and 48 for a
// description. ShowPage cuts 30, 40 and 60 characters down to those lengths. Storing back then
// writes the shortened texts into the menu.
TEST(MenuBarDocument, PageCutsTextsToTheFieldLengths) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  bar.Menus(1).Title = std::string(30, 't');
  bar.Menus(1).Item(1) = std::string(40, 'i');
  bar.Menus(1).Description(1, 1) = std::string(60, 'd');
  bar.ShowPage();
  EXPECT_EQ(bar.Page.Title().size(), 25u);
  EXPECT_EQ(bar.Page.Item(1).size(), 35u);
  EXPECT_EQ(bar.Page.Description(1).size(), 48u);
  bar.StorePage();
  bar.StoreDescriptions();
  EXPECT_EQ(bar.Menus(1).Title, std::string(25, 't'));
  EXPECT_EQ(bar.Menus(1).Item(1), std::string(35, 'i'));
  EXPECT_EQ(bar.Menus(1).Description(1, 1), std::string(48, 'd'));
}

// ShowPage shows the descriptions of entry 1 whatever CurrentItem is. Here CurrentItem is 5, yet
// description 3 reads "M2-1.3". Only ShowDescriptions(5) brings up entry 5's descriptions.
TEST(MenuBarDocument, ShowPageShowsEntryOneDescriptions) {
  MenuBar bar = BarOf(2);
  bar.CurrentMenu = 2;
  bar.CurrentItem = 5;
  bar.ShowPage();
  EXPECT_EQ(bar.Page.Title(), "M2");
  EXPECT_EQ(bar.Page.Item(10), "M2-10");
  EXPECT_EQ(bar.Page.Description(3), "M2-1.3");
  bar.ShowDescriptions(5);
  EXPECT_EQ(bar.Page.Description(8), "M2-5.8");
}

// StoreDescriptions writes all eight page descriptions into CurrentItem, including one emptied to
// "". Entries 3 and 5 on either side keep their own texts.
TEST(MenuBarDocument, StoreDescriptionsWritesAllEightOfTheCurrentEntryOnly) {
  MenuBar bar = BarOf(1);
  bar.CurrentItem = 4;
  bar.ShowDescriptions(4);
  bar.Page.SetDescription(2, "new");
  bar.Page.SetDescription(8, "");
  bar.StoreDescriptions();
  EXPECT_EQ(bar.Menus(1).Description(4, 1), "M1-4.1");
  EXPECT_EQ(bar.Menus(1).Description(4, 2), "new");
  EXPECT_EQ(bar.Menus(1).Description(4, 8), "");
  EXPECT_EQ(bar.Menus(1).Description(3, 2), "M1-3.2");
  EXPECT_EQ(bar.Menus(1).Description(5, 8), "M1-5.8");
}

// A case gives a menu count, a starting menu and whether NextMenu and PreviousMenu may each move
// from there.
struct StepCase {
  int menu_count;
  int current;
  bool next_moves;
  bool previous_moves;
};

class StepRules : public ::testing::TestWithParam<StepCase> {};

// Each direction runs on a fresh bar. CurrentItem starts at 6 so that two results can be told
// apart: a move resets it to 1, and a refusal leaves it at 6.
TEST_P(StepRules, FollowTheBounds) {
  const StepCase c = GetParam();
  for (bool next : {true, false}) {
    MenuBar bar = BarOf(c.menu_count);
    bar.CurrentMenu = static_cast<std::int16_t>(c.current);
    bar.CurrentItem = 6;
    bool moved = next ? bar.NextMenu() : bar.PreviousMenu();
    bool expected = next ? c.next_moves : c.previous_moves;
    EXPECT_EQ(moved, expected) << (next ? "next" : "previous");
    // A permitted step lands one place over; a refused one stays put.
    int target = expected ? c.current + (next ? 1 : -1) : c.current;
    EXPECT_EQ(bar.CurrentMenu, target);
    EXPECT_EQ(bar.CurrentItem, expected ? 1 : 6);
    // After a move, the page shows the menu it landed on.
    if (expected) {
      EXPECT_EQ(bar.Page.Title(), bar.Menus(target).Title);
    }
  }
}

// Next moves only when the current menu is at most MenuCount and below 8. For example, {3,3} steps
// onto the new place 4, while {3,4} is refused because place 4 is not stored. {5,8} and {9,8} are
// refused because of the cap of 8. Previous is refused only at menu 1.
INSTANTIATE_TEST_SUITE_P(Cases, StepRules,
                         ::testing::Values(StepCase{0, 1, false, false},  // nothing stored yet
                                           StepCase{3, 4, false, true},   // unstored new page
                                           StepCase{3, 3, true, true},    // onto the new page
                                           StepCase{8, 8, false, true},   // never beyond 8
                                           StepCase{5, 8, false, true},   // 8 whatever the count
                                           StepCase{9, 8, false, true},   // over-long file
                                           StepCase{2, 1, true, false}));

}  // namespace
}  // namespace corvella
