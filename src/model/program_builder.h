// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three calculator program texts built from the menu bar document. Each
// builder reads the document only and returns one line of single bytes.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/menu_bar.h"

namespace corvella {

enum class ProgramForm {
  Matrix,    // "Tavlo Toolbar": one string matrix handed to convlib
  Standard,  // "Std Toolbar": Custom ... EndCustm
  Eqw,       // "EQW Toolbar": Toolbar ... EndTBar with labels for EQW
};

inline constexpr const char* kNoMenuEntered = "No Menu Entered";

// The standard form cuts each entry to this many characters.
inline constexpr std::size_t kStandardItemLength = 18;

std::string BuildMatrixProgram(const MenuBar& bar);
std::string BuildCustomProgram(const MenuBar& bar);
std::string BuildToolbarProgram(const MenuBar& bar);
std::string BuildProgram(const MenuBar& bar, ProgramForm form);

// The length of the text BuildProgram would return, without building it.
std::size_t ProgramLength(const MenuBar& bar, ProgramForm form);

// How many descriptions of each entry the program of the form carries: all
// eight in the matrix, the equation (description 1) in the EQW form, none in
// the standard form.
constexpr int CarriedDescriptions(ProgramForm form) {
  return form == ProgramForm::Matrix ? kDescriptions : form == ProgramForm::Eqw ? 1 : 0;
}

// Calls `visit(menu, entry, description, text)` for every text of menus
// 1..MenuCount that the program of the form carries, in the order the bar
// holds them, with the bytes that reach the program: each menu's name
// (entry 0), each entry that is not empty (description 0; cut to its first
// 18 characters by the standard form) and the descriptions of that entry the
// form carries. Every form leaves an empty entry out, descriptions and all.
template <class Visit>
void ForEachCarriedText(const MenuBar& bar, ProgramForm form, Visit visit) {
  const int descriptions = CarriedDescriptions(form);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    visit(m, 0, 0, std::string_view(menu.Title));
    for (int e = 1; e <= kEntries; ++e) {
      std::string_view item = menu.Item(e);
      if (item.empty()) continue;
      if (form == ProgramForm::Standard) item = item.substr(0, kStandardItemLength);
      visit(m, e, 0, item);
      for (int n = 1; n <= descriptions; ++n)
        visit(m, e, n, std::string_view(menu.Description(e, n)));
    }
  }
}

}  // namespace corvella
