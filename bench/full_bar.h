// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The largest bar a user can type: eight menus with every field at its
// typing limit, high bytes included.

#include <string>

#include "model/menu_bar.h"

namespace corvella::bench {

inline MenuBar FullBar() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = kMaxMenus;
  for (int m = 1; m <= kMaxMenus; ++m) {
    bar.Menus(m).Title = std::string(kTitleMaxLength, static_cast<char>('A' + m));
    for (int e = 1; e <= kEntries; ++e) {
      bar.Menus(m).Item(e) = std::string(kItemMaxLength, '\x8E');
      for (int n = 1; n <= kDescriptions; ++n)
        bar.Menus(m).Description(e, n) = std::string(kDescriptionMaxLength, 'd');
    }
  }
  return bar;
}

}  // namespace corvella::bench
