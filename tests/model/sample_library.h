// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Master libraries for the library tests: entries added from a bar's current
// entry, and the names in place order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/master_library.h"

namespace corvella::testing_library {

// A bar whose current entry is `name` with descriptions "<name>.1" .. "<name>.8".
inline void MakeCurrent(MenuBar& bar, const std::string& name) {
  bar.CurrentMenu = 1;
  bar.CurrentItem = 3;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(3) = name;
  for (int n = 1; n <= kDescriptions; ++n)
    bar.Menus(1).Description(3, n) = name + "." + std::to_string(n);
}

inline void Add(MasterLibrary& library, const std::string& name) {
  MenuBar bar;
  MakeCurrent(bar, name);
  ASSERT_TRUE(library.AddToMaster(bar)) << name;
}

inline std::vector<std::string> Names(const MasterLibrary& library) {
  std::vector<std::string> names;
  for (int p = 1; p <= library.MasterListCount; ++p) names.push_back(library.MasterItems(p).Name);
  return names;
}

}  // namespace corvella::testing_library
