// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two fonts of the calculator's menus, drawn for the preview: a small
// proportional font five rows high (tab titles, F-key labels, the status line)
// and a medium font in a fixed 6 x 8 cell (pull-down entries; the tab titles
// of the larger screens). The shapes are this program's own; the advance widths and the
// cell are the calculator's (model/menu_geometry), since they decide where
// everything stands.

#include <array>
#include <cstdint>

#include "model/menu_geometry.h"

namespace corvella {

// One glyph: row r holds its pixels as bits, bit c for column c (0 = left).
// `drawn` is false for the generic box shown where no shape was drawn.
struct PreviewGlyph {
  std::array<std::uint8_t, kMediumCellHeight> rows{};
  bool drawn = false;
};

// The small font's glyph, rows 0-4: its columns of ink, at most advance - 1,
// which stand one pixel after the character's place (its first column is blank).
PreviewGlyph SmallGlyph(std::uint8_t code);
// The medium font's glyph: columns 0-4 and rows 0-6 of the 6 x 8 cell.
PreviewGlyph MediumGlyph(std::uint8_t code);

}  // namespace corvella
