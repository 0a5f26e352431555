// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu bars for the document tests: the worked example, and bars with
// recognisable texts, where menu p is named "M<p>", its entry e is "M<p>-<e>"
// and description n of it "M<p>-<e>.<n>".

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

// The worked example: menu 1 "Alg" with Solve (equation solve(x=1,x)) and
// Factor, menu 2 "Calc" with Deriv (equation d(x^2,x)).
inline MenuBar WorkedExample() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "solve(x=1,x)";
  bar.Menus(1).Item(2) = "Factor";
  bar.Menus(2).Title = "Calc";
  bar.Menus(2).Item(1) = "Deriv";
  bar.Menus(2).Description(1, 1) = "d(x^2,x)";
  return bar;
}

inline MenuBar BarOf(int count) {
  MenuBar bar;
  bar.NewMenuBar();
  for (int p = 1; p <= count; ++p) FillMenu(bar, p, "M" + std::to_string(p));
  bar.MenuCount = static_cast<std::int16_t>(count);
  return bar;
}

}  // namespace corvella::testing_bars
