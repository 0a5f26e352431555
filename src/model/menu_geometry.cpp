// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/menu_geometry.h"

#include <array>

#include "model/calculator_characters.h"

namespace corvella {

namespace {

// The small font's advance width of every calculator code, as the calculator
// spaces its characters (tab titles, F-key labels, the status line).
// clang-format off
constexpr std::array<std::uint8_t, 256> kSmallWidths = {
    4, 7, 7, 7, 7, 6, 6, 6, 5, 7, 6, 6, 6, 6, 5, 6,  // 00
    4, 4, 4, 6, 6, 5, 5, 4, 4, 4, 4, 6, 5, 5, 5, 5,  // 10
    2, 2, 4, 6, 6, 4, 5, 2, 3, 3, 6, 4, 3, 4, 2, 4,  // 20
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 4, 4, 4, 4,  // 30
    6, 4, 4, 4, 4, 4, 4, 4, 4, 2, 4, 5, 4, 6, 5, 4,  // 40
    4, 5, 4, 4, 4, 4, 4, 6, 4, 4, 4, 3, 4, 3, 4, 4,  // 50
    3, 4, 4, 4, 4, 4, 3, 4, 4, 2, 4, 4, 3, 6, 4, 4,  // 60
    4, 4, 4, 3, 3, 4, 4, 6, 4, 4, 5, 4, 2, 4, 5, 6,  // 70
    5, 4, 4, 5, 6, 4, 4, 5, 4, 4, 6, 6, 6, 5, 5, 5,  // 80
    5, 6, 6, 6, 6, 4, 5, 3, 5, 4, 4, 4, 4, 6, 4, 4,  // 90
    6, 2, 5, 5, 6, 4, 3, 4, 4, 6, 4, 6, 4, 3, 8, 4,  // A0
    5, 4, 4, 4, 6, 5, 5, 2, 4, 3, 4, 6, 5, 4, 6, 4,  // B0
    4, 4, 4, 4, 4, 4, 6, 4, 4, 4, 4, 4, 2, 2, 2, 2,  // C0
    6, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5,  // D0
    4, 4, 4, 4, 4, 4, 6, 4, 4, 4, 4, 4, 2, 2, 2, 2,  // E0
    6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4,  // F0
};
// clang-format on

struct ByteMeasures {
  std::array<std::uint8_t, 256> code{};
  std::array<std::uint8_t, 256> smallWidth{};
};

// Built once from the core's character table: one lookup per byte measured.
const ByteMeasures& Measures() {
  static const ByteMeasures measures = [] {
    ByteMeasures m;
    for (int b = 0; b < 256; ++b) {
      m.code[b] = CalculatorCode(static_cast<unsigned char>(b)).value_or(0);
      m.smallWidth[b] = kSmallWidths[m.code[b]];
    }
    return m;
  }();
  return measures;
}

}  // namespace

std::uint8_t MenuCode(char byte) { return Measures().code[static_cast<unsigned char>(byte)]; }

int SmallFontWidth(std::uint8_t code) { return kSmallWidths[code]; }

int TabWidth(const CalculatorFacts& calculator, std::string_view title) {
  // Medium titles: measured on two tabs only (the calculator's row says so).
  if (calculator.titleFont == MenuFont::Medium)
    return kMediumCellWidth * static_cast<int>(title.size()) + 3;
  // The separator and the pixel before the title, then the title.
  int pixels = 2;
  const ByteMeasures& measures = Measures();
  for (char c : title) pixels += measures.smallWidth[static_cast<unsigned char>(c)];
  return pixels;
}

}  // namespace corvella
