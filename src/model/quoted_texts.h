// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A double quote inside a menu name, entry or description ends the
// calculator's string early, and the calculator has no escape for it inside a
// string. Files keep such quotes; the program built from them is broken. This
// finds the texts that would break the program of a form, so the window and
// the command-line tool can name them alike.

#include <string>
#include <vector>

#include "model/menu_bar.h"
#include "model/program_builder.h"

namespace corvella {

struct QuotedText {
  int menu = 0;         // 1..MenuCount
  int entry = 0;        // 0 for the menu name, else 1..10
  int description = 0;  // 0 for the name or the entry itself, else 1..8

  bool operator==(const QuotedText&) const = default;
};

// The texts of menus 1..MenuCount that the program of the form carries and
// that hold a quote, in the order the bar holds them: the standard form
// carries names and entries (cut to 18 characters), the EQW form names,
// entries and each entry's first description, the matrix form all of them.
std::vector<QuotedText> FindQuotedTexts(const MenuBar& bar, ProgramForm form);

// Names the places, one per line, as "menu 1 (Alg), entry 2 (Solve), description 3",
// in UTF-8 with the texts as the window shows them.
std::string DescribeQuotedTexts(const MenuBar& bar, const std::vector<QuotedText>& places);

// What the window, the export and the command-line tool say of the quotes in
// the program of the form: "These texts hold a double quote, ..." and the
// places; empty when there are none.
std::string QuoteProblem(const MenuBar& bar, ProgramForm form);

}  // namespace corvella
