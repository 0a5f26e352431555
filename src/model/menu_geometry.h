// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the calculator's menu bar and pull-downs stand, for the check and the
// preview alike: the fonts' widths, the tabs' widths and the pull-down's box.
// Positions are calculator pixels; texts are Corvella's bytes, each measured
// as the calculator character it stands for.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/calculator_model.h"

namespace corvella {

inline constexpr int kSmallFontHeight = 5;
inline constexpr int kMediumCellWidth = 6;
inline constexpr int kMediumCellHeight = 8;

// The calculator's F-keys open menus 1 to 8; a further menu has no key.
inline constexpr int kFunctionKeys = 8;

// "n:" stands before each entry's text in a pull-down.
inline constexpr int kEntryNumberLength = 2;

// The calculator code a byte is drawn and measured as: 0 (a box) for a byte
// the calculator has no character for.
std::uint8_t MenuCode(char byte);

// The small font's advance width of a calculator code.
int SmallFontWidth(std::uint8_t code);

// A tab's width: from its left separator to its right one.
int TabWidth(const CalculatorFacts& calculator, std::string_view title);

// The column of a pull-down's right border standing at `left`, whose longest
// "n:text" is `longestLine` characters long.
constexpr int PullDownRight(int left, std::size_t longestLine) {
  return left + kMediumCellWidth * static_cast<int>(longestLine) + 14;
}

// The longest "n:text" whose pull-down fits the screen.
constexpr std::size_t PullDownLongestLine(const CalculatorFacts& calculator) {
  return static_cast<std::size_t>((calculator.screenWidth - 1 - PullDownRight(0, 0)) /
                                  kMediumCellWidth);
}

}  // namespace corvella
