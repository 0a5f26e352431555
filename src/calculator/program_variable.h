// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one program or function variable of a calculator file (.89p, .89f,
// .9xp, .9xf, .v2p, .v2f), written by any tool: found in the file's table,
// its checksum checked, and read as the lines its editor shows.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/variable_types.h"
#include "model/result.h"
#include "tokens/detokenizer.h"

namespace corvella {

// The function type, by the name the importer reads it with.
inline constexpr std::uint8_t kFunctionType = variable_type::kFunction;

struct VariableInFile {
  std::string name;        // as stored: calculator codes, without the padding
  std::uint8_t type = 0;   // 0x12 program, 0x13 function
  std::string_view data;   // the variable: its size word and what follows (into the file)
  std::size_t offset = 0;  // where data starts in the file
};
using FoundVariable = ResultOf<VariableInFile>;

// The file's program or function, or why there is none: a file for another
// calculator, cut short, of several variables or of another type, or one
// whose checksum does not match (named with its offset).
FoundVariable FindProgramVariable(std::string_view file);

// The lines of the program or function in the file (see DetokenizeVariable);
// offsets in its messages are counted in the file.
DetokenizedProgram ProgramTextOfFile(std::string_view file);

// The extensions of the program and function files read here, each model's
// program extension then its function one (the program's with f for its
// last letter), lower case: .89p .89f .9xp .9xf .v2p .v2f.
std::vector<std::string> ProgramVariableExtensions();

// Far beyond any program file (65,520 bytes at most) or program text: a file
// picked by mistake is refused before it is read whole.
inline constexpr std::uintmax_t kMaxProgramFileBytes = 4 << 20;

// The whole file, or why it cannot be read (missing, unreadable, or larger
// than kMaxProgramFileBytes, which is refused unread).
ResultOf<std::string> ReadProgramFileBytes(const std::filesystem::path& file);

}  // namespace corvella
