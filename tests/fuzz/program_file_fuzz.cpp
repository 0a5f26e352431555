// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a program text to export: the line splitter never keeps a line
// end in a line and refuses what lacks the frame of a program; the file it
// gives holds the lines in calculator codes, framed, sized and summed as the
// calculator expects, and a refusal gives no bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/program_file.h"
#include "fuzz_check.h"
#include "model/calculator_characters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const corvella::ProgramLines split = corvella::SplitProgramLines(text);
  if (split.ok()) {
    FUZZ_CHECK(split.value().size() >= 3);
    for (const std::string& line : split.value())
      FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
  } else {
    FUZZ_CHECK(!split.error().empty());
  }

  const corvella::ProgramFile file =
      corvella::BuildProgramFile(text, "prog", "main", corvella::CalculatorModel::Ti92Plus);
  if (!file.ok()) {
    FUZZ_CHECK(!file.error().empty());
    return 0;
  }
  FUZZ_CHECK(split.ok());
  const std::string& bytes = *file;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  FUZZ_CHECK(bytes.size() >= 0x5A + 10);
  const std::size_t length = (std::size_t{at(0x56)} << 8) | at(0x57);
  FUZZ_CHECK(length <= corvella::kMaxProgramDataLength);
  FUZZ_CHECK(bytes.size() == 0x5A + length);
  const std::size_t fileSize = at(0x4C) | (std::size_t{at(0x4D)} << 8) |
                               (std::size_t{at(0x4E)} << 16) | (std::size_t{at(0x4F)} << 24);
  FUZZ_CHECK(fileSize == bytes.size());
  unsigned sum = 0;
  for (std::size_t i = 0x56; i < bytes.size() - 2; ++i) sum += at(i);
  FUZZ_CHECK((sum & 0xFFFF) == (at(bytes.size() - 2) | (unsigned{at(bytes.size() - 1)} << 8)));
  FUZZ_CHECK(bytes.compare(bytes.size() - 12, 10,
                           std::string("\x00\x00\x01\x19\xE4\xE5\x00\x00\x08\xDC", 10)) == 0);

  // The text goes back, code by code, to the lines joined by 0x0D.
  std::string joined;
  for (std::size_t i = 0; i < split.value().size(); ++i)
    joined += (i ? "\r" : "") + split.value()[i];
  std::string back;
  for (std::size_t i = 0x58; i < bytes.size() - 12; ++i) {
    if (at(i) == 0x0D) {
      back += '\r';
      continue;
    }
    const auto byte = corvella::ByteOfCalculatorCode(at(i));
    FUZZ_CHECK(byte.has_value());
    back += static_cast<char>(*byte);
  }
  FUZZ_CHECK(back == joined);
  return 0;
}
