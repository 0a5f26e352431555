// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator_names.h"

#include <algorithm>

#include "calculator/builtin_names.h"

namespace corvella {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

}  // namespace

CalculatorName CheckCalculatorName(std::string_view typed, std::string_view what) {
  if (typed.empty()) {
    return CalculatorName::Fail("The " + std::string(what) +
                                " is empty: it takes 1 to 8 characters, a letter first.");
  }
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
  for (char c : typed) name += Lower(c);
  if (IsBuiltInName(name))
    return Refuse(what, typed, "is taken by a command or function of the calculator.");
  return name;
}

bool IsBuiltInName(std::string_view lowerCaseName) {
  const auto names = BuiltInNames();
  return std::binary_search(names.begin(), names.end(), lowerCaseName);
}

std::string DefaultProgramName(std::string_view fileNameField, ProgramForm form) {
  const CalculatorName checked =
      CheckCalculatorName(form == ProgramForm::Eqw ? kEqwProgramName : fileNameField, "name");
  return checked.ok() ? *checked : std::string();
}

}  // namespace corvella
