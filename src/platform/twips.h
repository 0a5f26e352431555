// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places and sizes are given in twips (1/1440 inch). Qt works in logical
// pixels of 1/96 inch and scales them for HiDPI screens itself, so one
// logical pixel is 15 twips.

namespace corvella {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel.
constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace corvella
