// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a menu bar back from a calculator program in any of Corvella's
// three forms, or from any program with a menu block (its first Custom ...
// EndCustm, else its first Toolbar ... EndTBar, with what the bar cannot take
// named in notes): from a program file (.89p, .9xp, .v2p, in text form or
// tokenized, written by any tool) or from a program text (the one-line form
// or one statement per line). Each function returns a new bar or a message;
// nothing else is touched, and no input makes it crash.
//
// What comes back is what the form carries: the matrix form every name,
// entry and description at its place; the standard form names and entries
// (entries closed up, as cut to 18 characters); the EQW form names, entries
// at the places their labels give and each entry's first description.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/program_variable.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "model/result.h"

namespace corvella {

struct BarFromProgram {
  MenuBar bar;  // as a Load leaves it: menus 1..MenuCount, menu 1 on the page
  ProgramForm form = ProgramForm::Matrix;
  std::string name;  // the program file's variable name (UTF-8); empty for a text
  // What of the program the bar could not take (UTF-8 sentences): statements
  // other than the menu's, a title's jump, menus beyond 8, entries beyond 10,
  // a second menu block. Empty for a program in one of Corvella's forms.
  std::vector<std::string> notes;
};
// The bar read from a program, or why it cannot be read.
using ImportedProgram = ResultOf<BarFromProgram>;

// A program text in Corvella's bytes (as Copy to Clipboard's windows-1252
// target or corvella-build's output holds it).
ImportedProgram ImportProgramText(std::string_view bytes);
// A program text as UTF-8 of the characters the window shows (the clipboard's
// text, a .txt file saved from an editor); each character goes back to its
// byte through the character table.
ImportedProgram ImportProgramUtf8(std::string_view utf8);
// A program's lines in the calculator's codes, as the detokenizer gives them.
ImportedProgram ImportProgramLines(const std::vector<std::string>& lines);
// The bytes of a calculator program file.
ImportedProgram ImportProgramFile(std::string_view fileBytes);
// A file of either kind, told apart by its content: a calculator file by its
// signature; otherwise a text, read as UTF-8 when it is UTF-8 and as
// Corvella's bytes when not.
ImportedProgram ImportFileContents(std::string_view contents);
inline constexpr std::uintmax_t kMaxImportBytes = kMaxProgramFileBytes;
// Reads the file, then as ImportFileContents; a file larger than
// kMaxImportBytes is refused unread.
ImportedProgram ImportFromFile(const std::filesystem::path& file);

}  // namespace corvella
