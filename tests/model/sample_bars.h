// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu bars with recognisable texts for the document tests: menu p is named
// "M<p>", its entry e is "M<p>-<e>" and description n of it "M<p>-<e>.<n>".

#include <string>

#include "model/menu_bar.h"

namespace corvella::testing_bars {

inline void FillMenu(MenuBar& bar, int p, const std::string& name) {
  MenuRecord& menu = bar.Menus(p);
  menu.Title = name;
  for (int e = 1; e <= kEntries; ++e) {
    menu.Item(e) = name + "-" + std::to_string(e);
    for (int n = 1; n <= kDescriptions; ++n)
      menu.Description(e, n) = name + "-" + std::to_string(e) + "." + std::to_string(n);
  }
}

// Whether the menu holds no text at all: no title, entry or description.
inline bool IsEmpty(const MenuRecord& menu) { return menu == MenuRecord{}; }

inline MenuBar BarOf(int count) {
  MenuBar bar;
  bar.NewMenuBar();
  for (int p = 1; p <= count; ++p) FillMenu(bar, p, "M" + std::to_string(p));
  bar.MenuCount = static_cast<std::int16_t>(count);
  return bar;
}

}  // namespace corvella::testing_bars
