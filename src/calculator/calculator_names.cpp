// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator_names.h"

#include <algorithm>

#include "calculator/builtin_names.h"
#include "calculator/reserved_names.h"
#include "model/ascii_text.h"

namespace corvella {

namespace {

// Checks a typed calculator variable or folder name step by step, turning it into lower case or
// into a message that quotes the typed text and says what is wrong. Refuse and CharacterAt build
// the failures. The lower-cased name is then looked up in the sorted built-in list and among the
// reserved names: first as an exact row, then against prefix families whose number ranges
// IsNumberIn checks.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The whole UTF-8 character starting at `at`, so a message quotes it whole.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

CalculatorName Refuse(std::string_view what, std::string_view typed, const std::string& why) {
  return CalculatorName::Fail("The " + std::string(what) + " \"" + std::string(typed) + "\" " +
                              why);
}

// Whether the text is a number from first to last, written without leading zeros.
bool IsNumberIn(std::string_view digits, int first, int last) {
  // At most four digits keeps value within int, and a leading zero fails, so "0" and "01" never
  // match.
  if (digits.empty() || digits.size() > 4 || digits[0] == '0') return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= first && value <= last;
}

}  // namespace

CalculatorName CheckCalculatorName(std::string_view typed, std::string_view what, NameUse use) {
  if (typed.empty()) {
    return CalculatorName::Fail("The " + std::string(what) +
                                " is empty: it takes 1 to 8 characters, a letter first.");
  }
  // Characters are checked first, so any non-ASCII byte is refused here and the length test below
  // can count bytes as characters.
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (!IsNameCharacter(typed[i])) {
      return Refuse(what, typed,
                    "may hold only letters a-z, digits and _, not \"" +
                        std::string(CharacterAt(typed, i)) + "\".");
    }
  }
  if (!IsAsciiLetter(typed[0])) return Refuse(what, typed, "must start with a letter.");
  if (typed.size() > kMaxCalculatorNameLength)
    return Refuse(what, typed, "is too long: it takes at most 8 characters.");
  std::string name;
  for (char c : typed) name += AsciiLower(c);
  if (IsBuiltInName(name))
    return Refuse(what, typed, "is taken by a command or function of the calculator.");
  // The folder exemption comes after the built-in test, so it waives only the reserved-name check.
  if (use == NameUse::Folder && name == kDefaultFolder) return name;
  if (const std::string_view kept = ReservedNameUse(name); !kept.empty())
    return Refuse(what, typed,
                  "is a name the calculator keeps for itself (" + std::string(kept) + ").");
  return name;
}

CalculatorName CheckProgramName(std::string_view typed) {
  return CheckCalculatorName(typed, "program name");
}

CalculatorName CheckFolderName(std::string_view typed) {
  return CheckCalculatorName(typed, "folder name", NameUse::Folder);
}

bool IsBuiltInName(std::string_view lowerCaseName) {
  const auto names = BuiltInNames();
  // binary_search needs BuiltInNames sorted by bytes and the name already in lower case.
  return std::binary_search(names.begin(), names.end(), lowerCaseName);
}

std::string_view ReservedNameUse(std::string_view lowerCaseName) {
  const auto names = ReservedNames();
  // ReservedNames must be sorted by name for lower_bound; the comparator takes a row first and the
  // name second.
  const auto found = std::lower_bound(
      names.begin(), names.end(), lowerCaseName,
      [](const ReservedName& row, std::string_view name) { return row.name < name; });
  if (found != names.end() && found->name == lowerCaseName) return found->use;
  for (const ReservedPattern& family : ReservedPatterns()) {
    if (!lowerCaseName.starts_with(family.prefix)) continue;
    const std::string_view rest = lowerCaseName.substr(family.prefix.size());
    // last == 0 lets any rest match, even an empty one. Otherwise a family with prefix y and range
    // 1 to 99 takes y12 but not y0, y012 or yx.
    if (family.last == 0 || IsNumberIn(rest, family.first, family.last)) return family.use;
  }
  return {};
}

std::string DefaultProgramName(std::string_view fileNameField, ProgramForm form) {
  // The EQW form always proposes kEqwProgramName whatever the field holds. On failure the message
  // is dropped and an empty string is returned.
  const CalculatorName checked =
      CheckCalculatorName(form == ProgramForm::Eqw ? kEqwProgramName : fileNameField, "name");
  return checked.ok() ? *checked : std::string();
}

}  // namespace corvella
