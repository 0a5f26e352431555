// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grammar of the three program forms, written once: each form's names,
// the texts it carries, the calculator's keywords and the characters that
// frame the texts. The builders write programs with it, the importer reads
// them back with it, and the check, the quote finder and the preview ask it
// what a form carries.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/menu_bar.h"

namespace corvella {

enum class ProgramForm {
  Matrix,    // one string matrix handed to Tavlo's convlib
  Standard,  // the calculator's own Custom ... EndCustm menu
  Eqw,       // Toolbar ... EndTBar with labels, for EQW
};

struct FormGrammar {
  ProgramForm form;
  std::string_view word;          // on the command line: matrix, std, eqw
  std::string_view caption;       // the window's option
  std::string_view mnemonic;      // the option's caption with its Alt key
  std::string_view name;          // how messages and notes name it
  int carriedDescriptions;        // of each entry: all 8, the equation (1) or none
  std::size_t carriedItemLength;  // the characters of an entry it keeps
};

// The standard menu keeps this many characters of an entry.
inline constexpr std::size_t kStandardItemLength = 18;

namespace grammar {

inline constexpr char kQuote = '"';
// Between an entry and its descriptions inside one matrix cell.
inline constexpr char kMatrixSeparator = '\xA8';
inline constexpr std::string_view kProgramHead = ":():Prgm:";
inline constexpr std::string_view kEndPrgm = "EndPrgm";
inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kItem = "Item";
inline constexpr std::string_view kCustom = "Custom";
inline constexpr std::string_view kEndCustom = "EndCustm";
inline constexpr std::string_view kCustomOn = "CustmOn";
inline constexpr std::string_view kToolbar = "Toolbar";
inline constexpr std::string_view kEndToolbar = "EndTBar";
inline constexpr std::string_view kLabel = "Lbl ";
inline constexpr std::string_view kInsertCall = "ins(";  // EQW's routine, taking the equation
inline constexpr std::string_view kMatrixOpen = "[[";
inline constexpr std::string_view kMatrixVariable = "templib";

// Joins constant pieces into one constant text at compile time, so that a
// frame is written from the keywords above and still costs one copy.
template <const std::string_view&... Pieces>
struct Joined {
  static constexpr std::size_t kSize = (Pieces.size() + ...);
  static constexpr std::array<char, kSize> kChars = [] {
    std::array<char, kSize> out{};
    std::size_t at = 0;
    ((std::copy(Pieces.begin(), Pieces.end(), out.begin() + static_cast<std::ptrdiff_t>(at)),
      at += Pieces.size()),
     ...);
    return out;
  }();
  static constexpr std::string_view kText{kChars.data(), kSize};
};

namespace piece {
inline constexpr std::string_view kColon = ":";
inline constexpr std::string_view kClose = "]";
inline constexpr std::string_view kStore = "\xBB";  // the calculator's store arrow
inline constexpr std::string_view kCallConvlib = ":convlib(";
inline constexpr std::string_view kDelVar = "):DelVar ";
inline constexpr std::string_view kDispHome = ":DispHome:";
inline constexpr std::string_view kDefineInsert =
    "Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:";
inline constexpr std::string_view kReturn = "Return:";
inline constexpr std::string_view kReturnFromLabel = "):return:";
}  // namespace piece

inline constexpr std::string_view kStoreToMatrixVariable =
    Joined<piece::kStore, kMatrixVariable>::kText;

// The frames each builder writes around the menus' texts.
inline constexpr std::string_view kMatrixStart = Joined<kProgramHead, kMatrixOpen>::kText;
inline constexpr std::string_view kMatrixEnd =
    Joined<piece::kClose, piece::kStore, kMatrixVariable, piece::kCallConvlib, kMatrixVariable,
           piece::kDelVar, kMatrixVariable, piece::kDispHome, kEndPrgm>::kText;
inline constexpr std::string_view kCustomStart =
    Joined<kProgramHead, kCustom, piece::kColon>::kText;
inline constexpr std::string_view kCustomEnd =
    Joined<kEndCustom, piece::kColon, kCustomOn, piece::kColon, kEndPrgm>::kText;
inline constexpr std::string_view kToolbarStart =
    Joined<kProgramHead, piece::kDefineInsert, kToolbar, piece::kColon>::kText;
inline constexpr std::string_view kToolbarEnd =
    Joined<kEndToolbar, piece::kColon, piece::kReturn>::kText;
// Between a label and the equation it sends: ":ins(".
inline constexpr std::string_view kLabelToInsert = Joined<piece::kColon, kInsertCall>::kText;
inline constexpr std::string_view kAfterInsert = piece::kReturnFromLabel;

}  // namespace grammar

inline constexpr std::size_t kWholeItem = std::string_view::npos;

inline constexpr std::array<FormGrammar, 3> kProgramForms = {{
    {ProgramForm::Matrix, "matrix", "Tavlo Toolbar", "Ta&vlo Toolbar", "Tavlo form", kDescriptions,
     kWholeItem},
    {ProgramForm::Standard, "std", "Std Toolbar", "Std Toolba&r", "standard form", 0,
     kStandardItemLength},
    {ProgramForm::Eqw, "eqw", "EQW Toolbar", "E&QW Toolbar", "EQW form", 1, kWholeItem},
}};

constexpr const FormGrammar& GrammarOf(ProgramForm form) {
  for (const FormGrammar& grammar : kProgramForms)
    if (grammar.form == form) return grammar;
  return kProgramForms[0];
}

constexpr std::optional<ProgramForm> ProgramFormOfWord(std::string_view word) {
  for (const FormGrammar& grammar : kProgramForms)
    if (grammar.word == word) return grammar.form;
  return std::nullopt;
}

// An entry as the program of the form carries it.
constexpr std::string_view CarriedItem(ProgramForm form, std::string_view item) {
  return item.substr(0, GrammarOf(form).carriedItemLength);
}

// How many descriptions of each entry the program of the form carries.
constexpr int CarriedDescriptions(ProgramForm form) { return GrammarOf(form).carriedDescriptions; }

}  // namespace corvella
