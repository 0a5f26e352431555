// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sample_bars.h"

namespace corvella {
namespace {

using testing_bars::BarOf;

// The user's states in turn, 0 the start: each step goes from one to the next.
TEST(UndoHistory, StepsGoBackAndForthInOrder) {
  // The history holds at most kUndoSteps steps back.
  UndoHistory<int> history(kUndoSteps);
  EXPECT_FALSE(history.CanUndo());
  // Undo is given the current state. With nothing recorded it returns nullopt, and as the next
  // check shows, it stores nothing for Redo.
  EXPECT_EQ(history.Undo(0), std::nullopt);
  EXPECT_FALSE(history.CanRedo());  // a refused undo keeps nothing

  // Record stores the state before each change. After recording 0, 1 and 2, the user is at 3.
  for (int state = 0; state < 3; ++state) history.Record(state);  // now at 3
  // Each Undo returns the state before and keeps the one it was given for Redo.
  EXPECT_EQ(history.Undo(3), 2);
  EXPECT_EQ(history.Undo(2), 1);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.Redo(1), 2);
  EXPECT_EQ(history.Redo(2), 3);
  // Past the newest step, Redo returns nullopt.
  EXPECT_EQ(history.Redo(3), std::nullopt);
  EXPECT_EQ(history.Undo(3), 2);
  EXPECT_EQ(history.Undo(2), 1);
  EXPECT_EQ(history.Undo(1), 0);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(0), 1);
}

// What was current when a step was taken back comes back on Redo, even when
// it moved on between the steps (say, another entry was clicked).
TEST(UndoHistory, RedoBringsBackTheStateTakenBack) {
  UndoHistory<std::string> history(kUndoSteps);
  history.Record("start");
  EXPECT_EQ(history.Undo("typed, entry 3 current"), "start");
  EXPECT_EQ(history.Redo("start"), "typed, entry 3 current");
}

TEST(UndoHistory, ANewStepForgetsTheStepsTakenBack) {
  UndoHistory<int> history(kUndoSteps);
  history.Record(0);
  history.Record(1);
  EXPECT_EQ(history.Undo(2), 1);
  // Recording after an Undo drops the steps taken back, so 2 can no longer be redone.
  history.Record(1);  // from 1 to 5
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(5), 1);
  EXPECT_EQ(history.Undo(1), 0);
  EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, KeepsTheLatestStepsOnly) {
  UndoHistory<int> history(kUndoSteps);
  // Recording kUndoSteps + 5 states overflows the history by five, and the oldest five (0 to 4)
  // are dropped.
  const int made = static_cast<int>(kUndoSteps) + 5;
  for (int state = 0; state < made; ++state) history.Record(state);
  std::vector<int> back;
  int current = made;
  while (std::optional<int> state = history.Undo(current)) back.push_back(current = *state);
  ASSERT_EQ(back.size(), kUndoSteps);
  EXPECT_EQ(back.front(), made - 1);
  EXPECT_EQ(back.back(), 5);  // the five oldest were dropped
  // Every step taken back can be redone, and after that there is nothing left to redo.
  for (std::size_t i = 0; i < kUndoSteps; ++i) ASSERT_TRUE(history.Redo(current).has_value());
  EXPECT_FALSE(history.CanRedo());
}

// A whole MenuBar is stored by value, so NewMenuBar on the live bar leaves the recorded state
// untouched.
TEST(UndoHistory, WholeMenuBarsComeBackExactly) {
  UndoHistory<MenuBar> history(kUndoSteps);
  const MenuBar full = BarOf(8);
  MenuBar bar = full;
  history.Record(bar);
  bar.NewMenuBar();
  std::optional<MenuBar> back = history.Undo(bar);
  ASSERT_TRUE(back.has_value());
  EXPECT_FALSE(ChangedByStep(full, *back));
  EXPECT_EQ(back->Menus(8).Description(10, 8), "M8-10.8");
}

TEST(ChangedByStep, LooksAtTheMenusAndTheirCountButNotWhereTheEditingIs) {
  // A bar compared with itself is unchanged.
  const MenuBar bar = BarOf(3);
  EXPECT_FALSE(ChangedByStep(bar, bar));

  // Text typed on the page but not stored, and a scratch SwapRecord, do not count as changes.
  MenuBar other = bar;
  other.Page.SetTitle("typed but not stored");
  other.SwapRecord.Item(1) = "scratch";
  EXPECT_FALSE(ChangedByStep(bar, other));

  const auto changed = [&bar](auto change) {
    MenuBar after = bar;
    change(after);
    return ChangedByStep(bar, after);
  };
  // Any text in any place counts as a change, including the last description and place 9, and so
  // does MenuCount. Moving the cursors with GoToMenu or GoToEntry does not.
  EXPECT_TRUE(changed([](MenuBar& b) { b.Menus(2).Description(10, 8) += "x"; }));
  EXPECT_TRUE(changed([](MenuBar& b) { b.Menus(9).Title = "moved through"; }));
  EXPECT_TRUE(changed([](MenuBar& b) { b.MenuCount = 2; }));
  EXPECT_FALSE(changed([](MenuBar& b) { b.GoToMenu(3); }));
  EXPECT_FALSE(changed([](MenuBar& b) { b.GoToEntry(10); }));
}

}  // namespace
}  // namespace corvella
