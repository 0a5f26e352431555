// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three calculator program texts built from the menu bar document. Each
// builder reads the document only and returns one line of single bytes.

#include <cstddef>
#include <string>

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

}  // namespace corvella
