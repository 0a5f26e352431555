// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps a user can take back and make again. Each step keeps the state it
// started from; only the latest steps are kept, the oldest dropped first.
// Taking a step back keeps the state it leaves, so the step can be made again
// until a new step is recorded.

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "model/menu_bar.h"

namespace corvella {

// How many steps of the menu bar document can be taken back.
inline constexpr std::size_t kUndoSteps = 100;

template <typename State>
class UndoHistory {
 public:
  explicit UndoHistory(std::size_t steps) : steps_(steps) {}

  // A step was made from `before`; the steps taken back are forgotten.
  void Record(State before) {
    redo_.clear();
    undo_.push_back(std::move(before));
    if (undo_.size() > steps_) undo_.pop_front();
  }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The state the next Undo or Redo would return; only while there is one.
  const State& NextUndo() const { return undo_.back(); }
  const State& NextRedo() const { return redo_.back(); }

  // Takes the last step back: returns the state it started from and keeps
  // `current` for Redo. Nothing when there is no step to take back.
  std::optional<State> Undo(State current) { return Move(undo_, redo_, std::move(current)); }
  // Makes the last step taken back again: returns the state it led to and
  // keeps `current` for Undo.
  std::optional<State> Redo(State current) { return Move(redo_, undo_, std::move(current)); }

 private:
  static std::optional<State> Move(std::deque<State>& from, std::deque<State>& to, State current) {
    if (from.empty()) return std::nullopt;
    State state = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(current));
    return state;
  }

  std::size_t steps_;
  std::deque<State> undo_;
  std::deque<State> redo_;
};

// Whether a step changed the document: its menus (the scratch place 9
// included) or how many are in use. Moving to another menu or entry is no
// change, nor are the page's field texts and the swap record.
bool ChangedByStep(const MenuBar& before, const MenuBar& after);

}  // namespace corvella
