// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/undo_history.h"

namespace corvella {

bool ChangedByStep(const MenuBar& before, const MenuBar& after) {
  // Every place up to kMenuPlaces is compared, including places beyond MenuCount, so a change to a
  // menu not in use still counts as a change.
  if (before.MenuCount != after.MenuCount) return true;
  for (int p = 1; p <= kMenuPlaces; ++p)
    if (before.Menus(p) != after.Menus(p)) return true;
  return false;
}

}  // namespace corvella
