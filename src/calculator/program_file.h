// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calculator program files (each model's own extension, kCalculatorModels):
// one program variable holding the program text in
// calculator codes, in text form, which the calculator turns into its own
// tokenized form the first time the program runs. The link program sends such
// a file as it is.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculator_model.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "model/result.h"
#include "storage/file_io.h"

namespace corvella {

// What a program file is made with: the program's name on the calculator,
// the calculator folder it goes to and the calculator it is for.
struct ExportChoices {
  std::string name;  // UTF-8; lower case once checked
  std::string folder = "main";
  CalculatorModel model = kDefaultCalculatorModel;
};

// The model a file name's extension stands for (in any case); nothing for
// any other name.
std::optional<CalculatorModel> ModelOfFileName(std::string_view fileName);
// Empty when the file name's extension picks a model, else the message
// refusing the name.
std::string CheckProgramFileName(std::string_view fileName);

// The program text's size in the file with its 10 bytes of framing (L) may
// be at most this: a calculator memory block holds 65,520 bytes with its
// 2-byte length.
inline constexpr std::size_t kMaxProgramDataLength = 65518;

// Empty when a program whose lines take `codeBytes` calculator codes, with
// one separator byte between lines, fits the calculator; else the message
// saying it is too long.
std::string ProgramLengthProblem(std::size_t codeBytes);

// How a message names a byte the calculator has no character for: as the
// window shows it ("•"), or by its name and value where it shows as nothing
// or a blank ("the control character 0x7F", "the no-break space 0xA0").
std::string DescribeCalculatorByte(unsigned char byte);

// The program's lines as the calculator keeps them, or why the text is not a
// program. CR LF, a lone CR and a lone LF end a line; one leading ":" of a
// line is dropped, and the line is cut at every ":" outside a string (one with
// an even number of quotes before it on the line). Empty lines before the
// first and after the last line are dropped. The first line must be an
// argument list in parentheses, the second Prgm and the last EndPrgm.
using ProgramLines = ResultOf<std::vector<std::string>>;
ProgramLines SplitProgramLines(std::string_view text);

// The bytes of a program file, or why there are none.
using ProgramFile = ResultOf<std::string>;

// The file for the program text (the bytes Copy to Clipboard copies) under the
// variable name and folder name as typed (UTF-8; case folded to lower case),
// for the model. Refuses a text that is not a program, a byte with no
// calculator character, a program too long for the calculator and an invalid
// name or folder.
ProgramFile BuildProgramFile(std::string_view programText, std::string_view name,
                             std::string_view folder, CalculatorModel model);

// Writes the program file as Save writes: to a temporary file beside the
// target, renamed over it once complete. The file name's extension picks the
// model; another extension is refused. Nothing is written on any refusal and
// nothing is left behind on a failure.
Result ExportProgramFile(const std::filesystem::path& file, std::string_view programText,
                         std::string_view name, std::string_view folder = "main");

// Refuses to export the program of the form when a text it carries holds a
// double quote, which would end the calculator's string early; the message
// names each such text.
Result CheckQuotesForExport(const MenuBar& bar, ProgramForm form);

}  // namespace corvella
