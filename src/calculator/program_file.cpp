// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_file.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "calculator/calculator_names.h"
#include "calculator/program_file_layout.h"
#include "calculator/variable_types.h"
#include "model/ascii_text.h"
#include "model/calculator_characters.h"
#include "model/character_names.h"
#include "model/program_statements.h"
#include "model/quoted_texts.h"

namespace corvella {

using namespace file_layout;

namespace {

// Written into the header's comment field, cut or padded with NULs to kCommentLength.
constexpr const char* kComment = "Program made by Corvella";

// Strips spaces only, at both ends; tabs and other blanks stay.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsArgumentList(std::string_view line) {
  line = Trimmed(line);
  // Checked after trimming; "()" is the shortest line that passes, while "(x" or a lone ")" fail.
  return line.size() >= 2 && line.front() == '(' && line.back() == ')';
}

// For 65518 the digits are "65518"; a comma goes before index 2, where three digits remain, giving
// "65,518".
std::string WithThousands(std::size_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Cuts the text to the width, then fills with NULs: "main" in 8 bytes becomes "main" and four
// NULs, and a 10-byte text keeps its first 8.
void PutPadded(std::string& out, std::string_view text, std::size_t width) {
  out.append(text.substr(0, width));
  out.append(width - std::min(width, text.size()), '\0');
}

// Low byte first; only the low 16 bits of value are written.
void PutLittle16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Four bytes, low first; bits above the 32nd are dropped.
void PutLittle32(std::string& out, std::size_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// High byte first, as the data block's length and cursor are stored, unlike the little-endian
// header fields.
void PutBig16(std::string& out, unsigned value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

}  // namespace

std::string DescribeCalculatorByte(unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  // Control bytes show as nothing, so they are named by value alone.
  if (byte < 0x20 || byte == 0x7F) return std::string("the control character ") + hex;
  // Both show as nothing, or as a blank: their name says what to look for.
  if (byte == 0xA0 || byte == 0xAD) {
    std::string name(CharacterName(byte));
    // Turns an initial capital into lower case so the name reads mid-sentence.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return "the " + name + " " + hex;
  }
  // Any other byte is shown in quotes as the window shows it.
  std::string shown(1, '"');
  shown += ShownUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  shown += '"';
  return shown;
}

std::string ProgramLengthProblem(std::size_t codeBytes) {
  // Callers pass only the code bytes; the framing is added here, so Checker::CheckLength and
  // BuildProgramFile apply one and the same limit.
  const std::size_t length = codeBytes + kFraming;
  if (length <= kMaxProgramDataLength) return {};
  return "The program is too long for the calculator: it takes " + WithThousands(length) +
         " bytes, and a program may take at most " + WithThousands(kMaxProgramDataLength) + ".";
}

std::optional<CalculatorModel> ModelOfFileName(std::string_view fileName) {
  // A name shorter than four characters cannot hold an extension and gets no model.
  if (fileName.size() < 4) return std::nullopt;
  // The last four characters, lowered, are compared with each model's extension; the first match
  // wins.
  const std::string extension = AsciiLower(fileName.substr(fileName.size() - 4));
  for (const CalculatorFacts& calculator : kCalculatorModels)
    if (extension == calculator.extension) return calculator.model;
  return std::nullopt;
}

std::string CheckProgramFileName(std::string_view fileName) {
  if (ModelOfFileName(fileName)) return {};
  std::string endings;
  for (std::size_t i = 0; i < kCalculatorModels.size(); ++i) {
    const CalculatorFacts& calculator = kCalculatorModels[i];
    // Commas go between the endings and " or " before the last, so three models read "A (a), B (b)
    // or C (c)".
    if (i > 0) endings += i + 1 == kCalculatorModels.size() ? " or " : ", ";
    endings += std::string(calculator.extension) + " (" + std::string(calculator.name) + ")";
  }
  return "Could not export \"" + std::string(fileName) + "\": the file name must end in " +
         endings + ".";
}

ProgramLines SplitProgramLines(std::string_view text) {
  // The program's lines are its statements, as the calculator's editor shows them.
  std::vector<std::string> lines = ProgramStatements(text);

  const std::string notProgram = "This text is not a calculator program: ";
  // The rules are checked in order, and the first that fails is the one reported.
  if (lines.empty() || !IsArgumentList(lines.front())) {
    return ProgramLines::Fail(
        notProgram + "its first line must be an argument list in parentheses, such as ().");
  }
  if (lines.size() < 2 || Trimmed(lines[1]) != "Prgm")
    return ProgramLines::Fail(notProgram + "its second line must be Prgm.");
  // At least three lines are needed, so the Prgm line cannot also count as EndPrgm.
  if (lines.size() < 3 || Trimmed(lines.back()) != "EndPrgm")
    return ProgramLines::Fail(notProgram + "its last line must be EndPrgm.");
  return lines;
}

ProgramFile BuildProgramFile(std::string_view programText, std::string_view name,
                             std::string_view folder, CalculatorModel model) {
  // The names are checked before the text, so a bad name is reported first even when the text is
  // also wrong.
  const CalculatorName variable = CheckProgramName(name);
  if (!variable.ok()) return ProgramFile::Fail(variable.error());
  const CalculatorName folderName = CheckFolderName(folder);
  if (!folderName.ok()) return ProgramFile::Fail(folderName.error());
  const ProgramLines program = SplitProgramLines(programText);
  if (!program.ok()) return ProgramFile::Fail(program.error());

  std::string codes;
  for (std::size_t i = 0; i < program.value().size(); ++i) {
    // kLineSeparator goes only between lines, none after the last, which is the count
    // ProgramLengthProblem expects.
    if (i > 0) codes += kLineSeparator;
    for (char c : program.value()[i]) {
      const auto byte = static_cast<unsigned char>(c);
      const std::optional<std::uint8_t> code = CalculatorCode(byte);
      // Stops at the first byte with no code, naming it with its 1-based line and the whole line.
      if (!code) {
        return ProgramFile::Fail(
            "The calculator has no character for " + DescribeCalculatorByte(byte) + ", in line " +
            std::to_string(i + 1) + " of the program: " + ShownUtf8(program.value()[i]));
      }
      codes += static_cast<char>(*code);
    }
  }
  if (std::string tooLong = ProgramLengthProblem(codes.size()); !tooLong.empty())
    return ProgramFile::Fail(std::move(tooLong));
  // length counts the codes and the framing written after them, not the 2-byte length field
  // itself.
  const std::size_t length = codes.size() + kFraming;

  std::string out;
  // Header, 2-byte length, data, then 2-byte checksum: exactly the file's final size.
  out.reserve(kHeaderSize + 2 + length + 2);
  out += FactsOf(model).signature;
  // Built with an explicit length, since a plain literal would stop at its NUL byte.
  out += std::string("\x01\x00", 2);
  PutPadded(out, *folderName, kNameLength);
  PutPadded(out, kComment, kCommentLength);
  PutLittle16(out, 1);                // one variable
  PutLittle32(out, kHeaderSize - 4);  // where its data starts: the 4 zero bytes at 0x52
  PutPadded(out, *variable, kNameLength);
  out += static_cast<char>(variable_type::kProgram);
  out += '\x00';  // attribute: neither locked nor archived
  out += std::string(2, '\0');
  PutLittle32(out, 0x5A + length);  // the whole file, checksum included
  out += "\xA5\x5A";
  out += std::string(4, '\0');

  // The checksum covers everything from the data length on, never the header.
  const std::size_t summed = out.size();
  PutBig16(out, static_cast<unsigned>(length));
  out += codes;
  out += '\0';       // end of the text
  PutBig16(out, 1);  // the editor's cursor position
  for (const std::uint8_t tag : kTags) out += static_cast<char>(tag);
  out += std::string(2, '\0');
  out += static_cast<char>(kTextFormFlag);  // text form: parsed on the first run
  out += static_cast<char>(kDataEnd);
  unsigned sum = 0;
  for (std::size_t i = summed; i < out.size(); ++i) sum += static_cast<unsigned char>(out[i]);
  // Only the low 16 bits of the sum are kept, low byte first: a sum of 70000 (0x11170) stores
  // 0x70, then 0x11.
  PutLittle16(out, sum & 0xFFFF);
  return out;
}

Result ExportProgramFile(const std::filesystem::path& file, std::string_view programText,
                         std::string_view name, std::string_view folder) {
  const std::string fileName = file.filename().string();
  const std::optional<CalculatorModel> model = ModelOfFileName(fileName);
  if (!model) return Result::Fail(CheckProgramFileName(fileName));
  const ProgramFile program = BuildProgramFile(programText, name, folder, *model);
  if (!program.ok()) return Result::Fail(program.error());
  // Reached only once the whole file is built; every refusal above returns before anything is
  // written.
  return WriteFileReplacing(file, *program);
}

Result CheckQuotesForExport(const MenuBar& bar, ProgramForm form) {
  // QuoteProblem's message is empty when no carried text holds a quote.
  std::string problem = QuoteProblem(bar, form);
  return problem.empty() ? Result::Ok() : Result::Fail(std::move(problem));
}

}  // namespace corvella
