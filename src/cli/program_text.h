// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// corvella-build --text: a calculator program file's lines on standard output.

#include <cstdio>
#include <string>

#include "tokens/detokenizer.h"

namespace corvella {

// The lines, each ended by a line feed: in the calculator's own codes, or as
// UTF-8 of the characters Corvella shows. False when the output failed.
bool WriteProgramLines(const ProgramText& program, bool utf8, std::FILE* out);

// Reads the program or function file (.89p .89f .9xp .9xf .v2p .v2f) and
// writes its lines to standard output; a refusal goes to standard error.
// The exit status: 0 written, 1 refused or failed.
int PrintProgramText(const std::string& file, bool utf8);

}  // namespace corvella
