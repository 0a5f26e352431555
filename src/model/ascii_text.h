// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small text helpers for bytes that are not all letters: ASCII case folding,
// which leaves every other byte (a calculator code, a UTF-8 byte) as it is,
// and numbers in hex for messages.

#include <cstdio>
#include <string>
#include <string_view>

namespace corvella {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

// "0x005A" for (0x5A, 4): upper-case digits, at least `digits` of them.
inline std::string Hex(unsigned value, int digits = 2) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

}  // namespace corvella
