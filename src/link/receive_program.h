// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bringing programs back from a calculator over a CalculatorLink: the
// directory list, the programs on it told apart (text or tokenized, a menu
// bar Import can read or not), and one variable received as the calculator
// file the link library writes. Each function opens the link, checks that a
// calculator answers, and closes the link however it ends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/calculator_link.h"

namespace corvella {

struct LinkOutcome {
  enum class Kind {
    Done,
    Refused,    // the request itself cannot be served; the link was not used
    NotFound,   // the calculator holds no such variable
    Failed,     // the link or the calculator failed
    Cancelled,  // the user stopped the transfer
  };
  Kind kind = Kind::Failed;
  std::string message;  // what went wrong, for the user; empty when done

  bool ok() const { return kind == Kind::Done; }
};

// What a program variable holds, told by its last bytes: the text the
// calculator parses when the program first runs, or its tokenized form
// (the program has run). Unknown until the variable is read.
enum class ProgramState { Unknown, Text, Tokenized };
ProgramState ProgramStateOfFile(std::string_view fileBytes);
// "text", "tokenized" or "" for Unknown.
const char* ProgramStateName(ProgramState state);

// The word for a directory list's type: "program", "function", "list"...,
// or the number in hex ("0x1f") for a type without one.
std::string VariableTypeName(int type);

struct VariableListing {
  LinkOutcome outcome;
  std::vector<CalculatorVariable> variables;  // in the calculator's order
};

// Opens the link, checks that a calculator answers and lists its variables,
// all folders; a failure's message names `program` (folder\name, or "the
// list"). The caller closes the link.
VariableListing OpenAndList(CalculatorLink& link, const LinkSettings& settings,
                            const std::string& program);

// The variable folder\name in the list, ignoring case; nullptr when none.
const CalculatorVariable* FindVariable(const std::vector<CalculatorVariable>& variables,
                                       const std::string& folder, const std::string& name);

// The calculator's variables, all folders.
VariableListing ListCalculatorVariables(CalculatorLink& link, const LinkSettings& settings);

struct ListedProgram {
  CalculatorVariable variable;
  ProgramState state = ProgramState::Unknown;
  bool menu = false;  // Import reads a menu bar from it
};

struct ProgramListing {
  LinkOutcome outcome;                  // Cancelled keeps the programs read so far
  std::vector<ListedProgram> programs;  // menu programs first, then by folder\name
};

// The calculator's programs, each read once to tell its state and whether
// it holds a menu bar. `progress` counts the programs read; a cancel stops
// the reading and keeps the list, the rest Unknown.
ProgramListing ListCalculatorPrograms(CalculatorLink& link, const LinkSettings& settings,
                                      const SendProgress& progress = {});

struct ReceivedVariable {
  LinkOutcome outcome;
  CalculatorVariable variable;  // as the directory list gave it
  std::string fileBytes;        // the calculator file, as the library wrote it
};

// The variable folder\name (any case), asked for with the type the directory
// list gives it.
ReceivedVariable ReceiveVariable(CalculatorLink& link, const LinkSettings& settings,
                                 const std::string& folder, const std::string& name,
                                 const SendProgress& progress = {});

// Splits FOLDER\NAME; a name alone is in main. Nothing when either part is
// empty or there is more than one backslash.
struct VariablePath {
  std::string folder;
  std::string name;
};
std::optional<VariablePath> ParseVariablePath(std::string_view path);

}  // namespace corvella
