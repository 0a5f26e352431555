// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program or function variable of the TI-89, TI-92 Plus or Voyage 200 as
// the lines the calculator's program editor shows: the parameter list such as
// "()", then "Prgm" or "Func", the body, "EndPrgm" or "EndFunc". The variable
// may be in text form (as written by a PC, before it ran) or tokenized (as the
// calculator keeps it once it has run). Lines are in the calculator's own
// character codes; Utf8OfCalculatorText shows them as Unicode.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace corvella {

struct ProgramText {
  std::vector<std::string> lines;  // calculator codes, no line ends
  bool tokenized = false;
  bool function = false;  // Func ... EndFunc
};

// The variable's text, or why it cannot be read: a tag the tables do not
// know or cannot print, bytes that run past the variable's bounds, or a
// layout that is not a program's. The message names the offset of the byte
// where the reading stopped, counted from `offset`: where the variable's
// first byte (its 2-byte size word) stands in its file.
using DetokenizedProgram = ResultOf<ProgramText>;
DetokenizedProgram DetokenizeVariable(std::string_view variable, std::size_t offset = 0);

// Whether a program or function variable (its size word and what follows) is
// tokenized, told by its flag byte alone, without reading the body; nothing
// when the variable is not laid out as a program or function.
std::optional<bool> IsTokenizedVariable(std::string_view variable);

// Calculator codes as UTF-8: each code as the character Corvella shows for
// it, and the few codes Corvella has no byte for (the arrows ← ↑ ↓ among
// them) as the calculator's character, or U+FFFD where it has none.
std::string Utf8OfCalculatorText(std::string_view codes);

}  // namespace corvella
