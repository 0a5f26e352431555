// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_variable.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "calculator/program_file_layout.h"
#include "calculator/variable_types.h"
#include "model/ascii_text.h"
#include "model/calculator_model.h"
#include "storage/file_io.h"

namespace corvella {

using namespace file_layout;

namespace {

unsigned Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
unsigned Little16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}
std::size_t Little32(std::string_view bytes, std::size_t at) {
  return Little16(bytes, at) | (std::size_t{Little16(bytes, at + 2)} << 16);
}

std::string KindOfVariable(unsigned type) {
  if (const VariableTypeWords* row = VariableTypeRow(static_cast<int>(type));
      row && !row->phrase.empty())
    return std::string(row->phrase);
  return "a variable of type " + Hex(type, 2);
}

}  // namespace

// Checks the header, the variable table and the data block's checksum, in that order, and returns
// the single program or function variable. Each failure returns a message instead.
FoundVariable FindProgramVariable(std::string_view file) {
  const auto fail = [](std::string message) { return FoundVariable::Fail(std::move(message)); };
  const std::string damaged = "This calculator file is cut short or damaged.";
  // The count word at 0x3A ends right before kTableAt, so this is the least size at which the
  // count can be read.
  if (file.size() < kTableAt) return fail(damaged);
  const std::string_view signature = file.substr(0, kSignatureLength);
  // The plain TI-92 signature is accepted for reading, besides each model's own signature.
  const bool known =
      signature == kTi92Signature ||
      std::any_of(kCalculatorModels.begin(), kCalculatorModels.end(),
                  [&](const CalculatorFacts& c) { return c.signature == signature; });
  if (!known) {
    std::string shown;
    // Bytes outside printable ASCII are shown as '?', so the message stays readable text.
    for (char c : signature) shown += c >= 0x20 && c < 0x7F ? c : '?';
    return fail("This file is for another calculator (" + shown + "): only " +
                CalculatorModelNames("and") + " files can be read.");
  }
  const std::size_t count = Little16(file, kVariableCountAt);
  const std::size_t tableEnd = kTableAt + kEntryLength * count;
  // The table and 6 more bytes must fit. For example, one entry gives tableEnd 0x3C+16 = 0x4C, so
  // the file needs at least 0x52 bytes.
  if (tableEnd + 6 > file.size()) return fail(damaged);
  std::vector<std::size_t> variables;  // entries of the table that are not folders
  for (std::size_t entry = kTableAt; entry < tableEnd; entry += kEntryLength)
    if (Byte(file, entry + kEntryTypeAt) != variable_type::kFolder) variables.push_back(entry);
  if (variables.empty()) return fail("This calculator file holds no variable.");
  if (variables.size() > 1) {
    return fail("This calculator file holds " + std::to_string(variables.size()) +
                " variables (a group file); only a file of one program can be read.");
  }
  const std::size_t entry = variables.front();
  const unsigned type = Byte(file, entry + kEntryTypeAt);
  // Functions pass this check; ImportProgramFile refuses them later by their type.
  if (type != variable_type::kProgram && type != variable_type::kFunction)
    return fail("This calculator file holds " + KindOfVariable(type) + ", not a program.");

  // The data block: 4 bytes, then the variable (its size word first), then
  // the checksum of the variable's bytes.
  const std::size_t offset = Little32(file, entry);
  // Offset is compared before the subtraction, so the unsigned difference cannot wrap.
  if (offset > file.size() || file.size() - offset < 6) return fail(damaged);
  // The data length is big-endian, unlike the little-endian header fields.
  const std::size_t length = (Byte(file, offset + 4) << 8) | Byte(file, offset + 5);
  // Room is needed for the codes plus the 2-byte checksum. Writing it as a subtraction keeps a
  // huge length from overflowing the sum.
  if (file.size() - offset - 6 < length + 2) return fail(damaged);
  unsigned sum = 0;
  // The sum covers the length word and the codes. For example, length 3 sums 5 bytes, and only the
  // low 16 bits are compared.
  for (std::size_t i = offset + 4; i < offset + 6 + length; ++i) sum += Byte(file, i);
  const std::size_t checksumAt = offset + 6 + length;
  if ((sum & 0xFFFF) != Little16(file, checksumAt)) {
    return fail(
        "This calculator file is damaged: its checksum does not match its contents (the checksum "
        "at offset " +
        Hex(static_cast<unsigned>(checksumAt), 4) + ").");
  }
  VariableInFile variable;
  variable.type = static_cast<std::uint8_t>(type);
  // The data starts at the length word and spans it plus the codes, leaving out the checksum.
  variable.offset = offset + 4;
  variable.data = file.substr(variable.offset, length + 2);
  const std::string_view name = file.substr(entry + kEntryNameAt, kNameLength);
  // The 8-byte name field ends at its first NUL, or uses all 8 bytes when it has none.
  variable.name = std::string(name.substr(0, name.find('\0')));
  return variable;
}

// For each model, lists its program extension and a second one whose last letter is replaced by f.
// For example, 89p gives 89f.
std::vector<std::string> ProgramVariableExtensions() {
  std::vector<std::string> extensions;
  for (const CalculatorFacts& calculator : kCalculatorModels) {
    const std::string program(calculator.extension);
    extensions.push_back(program);
    extensions.push_back(program.substr(0, program.size() - 1) + "f");
  }
  return extensions;
}

DetokenizedProgram ProgramTextOfFile(std::string_view file) {
  const FoundVariable variable = FindProgramVariable(file);
  if (!variable.ok()) return DetokenizedProgram::Fail(variable.error());
  return DetokenizeVariable(variable->data, variable->offset);
}

ResultOf<std::string> ReadProgramFileBytes(const std::filesystem::path& file) {
  std::error_code sizeError;
  // A size that cannot be read does not refuse the file; the read below then decides.
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  if (!sizeError && size > kMaxProgramFileBytes)
    return ResultOf<std::string>::Fail(
        "It is far too large to be a calculator program or a program's text.");
  std::optional<std::string> contents = ReadFile(FolderOf(file), file.filename().string());
  if (!contents)
    return ResultOf<std::string>::Fail("Could not read \"" + file.filename().string() + "\".");
  return std::move(*contents);
}

}  // namespace corvella
