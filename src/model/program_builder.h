// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three calculator program texts built from the menu bar document. Each
// builder reads the document only and returns one line of single bytes.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/menu_bar.h"
#include "model/program_grammar.h"

namespace corvella {

inline constexpr const char* kNoMenuEntered = "No Menu Entered";

std::string BuildMatrixProgram(const MenuBar& bar);
std::string BuildCustomProgram(const MenuBar& bar);
std::string BuildToolbarProgram(const MenuBar& bar);
std::string BuildProgram(const MenuBar& bar, ProgramForm form);

// The length of the text BuildProgram would return, without building it.
std::size_t ProgramLength(const MenuBar& bar, ProgramForm form);

// Calls `visit(menu, entry, description, text)` for every text of menus
// 1..MenuCount that the program of the form carries, in the order the bar
// holds them, with the bytes that reach the program: each menu's name
// (entry 0), each entry that is not empty (description 0; as the form
// carries it, CarriedItem) and the descriptions of that entry the form
// carries. Every form leaves an empty entry out, descriptions and all.
template <class Visit>
void ForEachCarriedText(const MenuBar& bar, ProgramForm form, Visit visit) {
  const int descriptions = CarriedDescriptions(form);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    visit(m, 0, 0, std::string_view(menu.Title));
    for (int e = 1; e <= kEntries; ++e) {
      std::string_view item = menu.Item(e);
      if (item.empty()) continue;
      visit(m, e, 0, CarriedItem(form, item));
      for (int n = 1; n <= descriptions; ++n)
        visit(m, e, n, std::string_view(menu.Description(e, n)));
    }
  }
}

}  // namespace corvella
