// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_text.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "calculator/program_variable.h"
#include "model/ascii_text.h"

namespace corvella {

namespace {

// Prints the message to standard error under the program's prefix and gives exit status 1, so a
// caller can return it directly.
int Refuse(const std::string& message) {
  std::cerr << "corvella-build: " << message << "\n";
  return 1;
}

}  // namespace

bool WriteProgramLines(const ProgramText& program, bool utf8, std::FILE* out) {
  for (const std::string& line : program.lines) {
    // Without utf8, the line's bytes go out as they are, in the calculator's own codes.
    const std::string text = (utf8 ? Utf8OfCalculatorText(line) : line) + "\n";
    // A short write stops at once, and the lines already written stay on the output.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return false;
  }
  // The flush makes a failure of buffered output show in the result rather than pass unnoticed.
  return std::fflush(out) == 0;
}

int PrintProgramText(const std::string& file, bool utf8) {
  // Only the extension decides whether the file is read at all. An unknown one is refused with the
  // known extensions listed, joined by commas.
  const std::string extension = AsciiLower(std::filesystem::path(file).extension().string());
  const std::vector<std::string> extensions = ProgramVariableExtensions();
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
    std::string listed;
    for (const std::string& known : extensions) listed += (listed.empty() ? "" : ", ") + known;
    return Refuse("\"" + file + "\" is not a calculator program or function file (" + listed + ")");
  }
  const ResultOf<std::string> bytes = ReadProgramFileBytes(file);
  if (!bytes.ok()) return Refuse("cannot read \"" + file + "\": " + bytes.error());
  // Reading and detokenizing are separate steps, so the refusal says which of them failed.
  const DetokenizedProgram program = ProgramTextOfFile(*bytes);
  if (!program.ok()) return Refuse("cannot show \"" + file + "\" as text: " + program.error());
  return WriteProgramLines(*program, utf8, stdout) ? 0 : Refuse("cannot write the text");
}

}  // namespace corvella
