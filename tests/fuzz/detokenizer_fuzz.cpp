// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a program variable, as the body of a tokenized program and as
// a program file: no crash or hang; an error names an offset; the lines are
// bounded by the input and show as valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/program_import.h"
#include "calculator/program_variable.h"
#include "fuzz_check.h"
#include "model/calculator_characters.h"
#include "tokens/detokenizer.h"

namespace {

void Check(const corvella::DetokenizedProgram& program, std::size_t inputSize) {
  if (!program.ok()) {
    FUZZ_CHECK(!program.error().empty());
    return;
  }
  FUZZ_CHECK(!program->lines.empty());
  std::size_t shown = 0;
  for (const std::string& line : program->lines) {
    shown += line.size() + 1;
    FUZZ_CHECK(corvella::IsUtf8(corvella::Utf8OfCalculatorText(line)));
  }
  // A byte prints as at most a long name or an indentation of 255 spaces.
  FUZZ_CHECK(shown <= 256 * (inputSize + 16));
}

void CheckNamesAnOffset(const corvella::DetokenizedProgram& program) {
  if (!program.ok()) FUZZ_CHECK(program.error().find("offset 0x") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const corvella::DetokenizedProgram variable = corvella::DetokenizeVariable(bytes, 0x56);
  Check(variable, size);
  CheckNamesAnOffset(variable);

  // The same bytes as the statements of a tokenized program, so that most
  // inputs reach the body.
  const std::string content = "\xE9" + std::string(bytes.substr(0, 0xFFF0)) +
                              std::string("\x19\xE4\xE5\x00\x00\x00\xDC", 7);
  const std::string wrapped =
      std::string{static_cast<char>(content.size() >> 8), static_cast<char>(content.size())} +
      content;
  const corvella::DetokenizedProgram body = corvella::DetokenizeVariable(wrapped);
  Check(body, size);
  CheckNamesAnOffset(body);

  Check(corvella::ProgramTextOfFile(bytes), size);
  const corvella::ImportedProgram imported = corvella::ImportProgramFile(bytes);
  FUZZ_CHECK(imported.ok() || !imported.error().empty());
  return 0;
}
