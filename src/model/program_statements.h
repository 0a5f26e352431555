// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program text one statement per line, as the calculator's editor shows
// it once the program is on the calculator. The builders join statements
// with ":" on one line; the calculator starts a new line at each ":" outside
// a string and at each line end, and marks every line with a ":" of its own.

#include <string>
#include <string_view>
#include <vector>

namespace corvella {

// The statements of the text: it is cut at every line end (CR LF, CR or LF)
// and at every ":" outside a string (a ":" after an odd number of quotes on
// its line is inside one); one leading ":" of a line is the line's mark, not
// a statement. Empty statements before the first and after the last are
// dropped, as the calculator drops them.
std::vector<std::string> ProgramStatements(std::string_view text);

// The statements as lines, each marked with ":", lineEnd between them.
std::string StatementLines(std::string_view text, std::string_view lineEnd);

// The statements back on one line, as the builders write them: ":" before each.
std::string OneLineProgram(std::string_view text);

}  // namespace corvella
