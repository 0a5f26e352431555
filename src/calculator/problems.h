// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every place where the program built from a menu bar will not be what was
// typed: texts the calculator cannot take (errors: the export refuses them)
// and texts the program changes or drops on the way (warnings: the program is
// made all the same). Cheap enough to run after every change.

#include <cstddef>
#include <string>
#include <vector>

#include "calculator/program_file.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"

namespace corvella {

enum class ProblemWeight { Error, Warning };

enum class ProblemKind {
  // Errors.
  Quote,             // a double quote ends the calculator's string early
  MissingCharacter,  // a byte the calculator has no character for
  TooLong,           // the program is too long for the calculator
  // Warnings.
  MatrixSeparator,      // the matrix's own separator inside a text of the matrix form
  EntryCut,             // the standard form keeps the first 18 characters of an entry
  NoEquation,           // an EQW entry whose description 1 is empty sends nothing
  Placeholder,          // a Math palette placeholder left in
  DescriptionsDropped,  // descriptions of an empty entry, which no form carries
  BarTooWide,           // the menu names make a bar wider than the screen
  EntryTooWide,         // an entry wider than the screen's pull-down
  NoFunctionKey,        // a menu after the eighth, which no F-key opens
};

struct Problem {
  // The field at fault, 1-based: the menu; the entry (0 for the menu's name
  // or the whole bar); the description (0 for the name or the entry). A
  // problem of the whole program has menu 0.
  int menu = 0;
  int entry = 0;
  int description = 0;
  ProblemKind kind = ProblemKind::Quote;
  ProblemWeight weight = ProblemWeight::Error;
  // What will happen on the calculator, in UTF-8 with the texts as the window
  // shows them.
  std::string sentence;
  // The bytes at fault in the field's text (length 0: the field as a whole).
  std::size_t start = 0;
  std::size_t length = 0;
};

ProblemWeight WeightOf(ProblemKind kind);

// The problems of the program of the form for the calculator, the program's
// own first, then by place as the bar holds its texts; one per text and kind,
// at the first byte at fault.
std::vector<Problem> CheckBar(const MenuBar& bar, ProgramForm form, CalculatorModel model);

// "menu 2, entry 3, description 1" as far as it applies; "program" for a
// problem of the whole program.
std::string ProblemPlace(const Problem& problem);
// "menu 2, entry 3, description 1: error: The calculator has no ..."
std::string ProblemLine(const Problem& problem);

// Refuses the export of the program of the form for the model while the bar
// has an error: the double quotes are named all together, as the program file's
// own check names them, else the first error with its place.
Result CheckBarForExport(const MenuBar& bar, ProgramForm form, CalculatorModel model);

// What the check says of a byte the calculator has no character for.
std::string MissingCharacterSentence(unsigned char byte);

// The first error, or nothing.
const Problem* FirstError(const std::vector<Problem>& problems);
int CountOf(const std::vector<Problem>& problems, ProblemWeight weight);

}  // namespace corvella
