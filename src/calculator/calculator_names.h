// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names of calculator variables and folders: 1 to 8 characters, a letter
// first, then letters, digits or _; the calculator ignores case and files
// hold lower case; a built-in command's or function's name is taken, and so
// is a name the calculator keeps for its own variables (xmin, y1, regeq...).

#include <string>
#include <string_view>

#include "model/program_builder.h"
#include "model/result.h"

namespace corvella {

inline constexpr std::size_t kMaxCalculatorNameLength = 8;
inline constexpr const char* kDefaultFolder = "main";
// The name EQW looks for its first toolbar program under.
inline constexpr const char* kEqwProgramName = "eqwprgm1";

// A checked name in lower case, or the message saying why it cannot be one.
using CalculatorName = ResultOf<std::string>;

// What a name is for: a folder may be named main, the folder every
// calculator has, where no variable may.
enum class NameUse { Variable, Folder };

// Checks a name as typed (UTF-8); `what` names it in the message ("program
// name", "folder name").
CalculatorName CheckCalculatorName(std::string_view typed, std::string_view what,
                                   NameUse use = NameUse::Variable);
// The program name and the folder name of an export.
CalculatorName CheckProgramName(std::string_view typed);
CalculatorName CheckFolderName(std::string_view typed);

bool IsBuiltInName(std::string_view lowerCaseName);
// What the calculator keeps under the name ("graph window"), or empty when
// the name is not one of its own.
std::string_view ReservedNameUse(std::string_view lowerCaseName);

// The program name to propose for a bar whose file name field holds the
// text: the text in lower case, or eqwprgm1 for the EQW form; empty when that
// is not a valid name.
std::string DefaultProgramName(std::string_view fileNameField, ProgramForm form);

}  // namespace corvella
