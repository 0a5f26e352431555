// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real program's editor text (tokens/data/sgscas) in the calculator's codes.

#include <string>
#include <utility>
#include <vector>

namespace corvella::testing_tokens {

// The calculator's editor text of a real program, as the archive's author
// turned it into UTF-8: Windows-1252 for every byte, then eight calculator
// characters replaced by hand. Undone here to get the calculator's codes.
inline std::string CalculatorCodesOfArchiveText(const std::string& utf8) {
  const std::vector<std::pair<char32_t, unsigned char>> byHand = {
      {U'▶', 0x12}, {U'←', 0x15}, {U'→', 0x16}, {U'↑', 0x17},
      {U'↓', 0x18}, {U'≠', 0x9D}, {U'ϴ', 0x88}, {U'√', 0xA8}};
  const std::vector<std::pair<char32_t, unsigned char>> windows1252 = {
      {U'€', 0x80}, {U'‚', 0x82}, {U'ƒ', 0x83}, {U'„', 0x84}, {U'…', 0x85}, {U'†', 0x86},
      {U'‡', 0x87}, {U'ˆ', 0x88}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'‹', 0x8B}, {U'Œ', 0x8C},
      {U'Ž', 0x8E}, {U'‘', 0x91}, {U'’', 0x92}, {U'“', 0x93}, {U'”', 0x94}, {U'•', 0x95},
      {U'–', 0x96}, {U'—', 0x97}, {U'˜', 0x98}, {U'™', 0x99}, {U'š', 0x9A}, {U'›', 0x9B},
      {U'œ', 0x9C}, {U'ž', 0x9E}, {U'Ÿ', 0x9F}};
  std::string codes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += length;
    unsigned char code = static_cast<unsigned char>(c);
    for (const auto& table : {byHand, windows1252})
      for (const auto& [from, to] : table)
        if (c == from) code = to;
    codes += static_cast<char>(code);
  }
  return codes;
}

}  // namespace corvella::testing_tokens
