// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_statements.h"

#include <algorithm>

#include "model/program_grammar.h"

namespace corvella {

namespace {

// Cuts one line of the text into statements.
void CutLine(std::string_view line, std::vector<std::string>& statements) {
  // A leading colon is dropped, so ":a:b" gives "a" and "b" with no empty first statement.
  if (!line.empty() && line.front() == ':') line.remove_prefix(1);
  bool inString = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == grammar::kQuote) {
      // A quote toggles the string state, so a colon inside a quoted text does not split.
      inString = !inString;
    } else if (line[i] == ':' && !inString) {
      statements.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // The text after the last colon is always added, even when it is empty: "a:b:" gives "a", "b"
  // and "".
  statements.emplace_back(line.substr(start));
}

}  // namespace

std::vector<std::string> ProgramStatements(std::string_view text) {
  std::vector<std::string> statements;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further line break, find_first_of returns npos and min turns it into the text's
    // end.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    CutLine(text.substr(start, end - start), statements);
    if (end == text.size()) break;
    // A CR LF pair counts as one break; a lone CR or LF counts as one too.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  while (!statements.empty() && statements.back().empty()) statements.pop_back();
  // Empty statements at either end are removed; empty ones between others stay.
  statements.erase(statements.begin(),
                   std::find_if(statements.begin(), statements.end(),
                                [](const std::string& statement) { return !statement.empty(); }));
  return statements;
}

// Each statement gets its own line with a leading colon: "a:b" with "\n" gives ":a\n:b".
std::string StatementLines(std::string_view text, std::string_view lineEnd) {
  std::string lines;
  for (const std::string& statement : ProgramStatements(text)) {
    if (!lines.empty()) lines += lineEnd;
    lines += ':';
    lines += statement;
  }
  return lines;
}

// All statements are joined on one line, each after a colon: "a\r\nb" gives ":a:b", and an empty
// text gives an empty line.
std::string OneLineProgram(std::string_view text) {
  std::string line;
  for (const std::string& statement : ProgramStatements(text)) {
    line += ':';
    line += statement;
  }
  return line;
}

}  // namespace corvella
