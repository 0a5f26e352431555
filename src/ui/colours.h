// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours are given as 0x00BBGGRR values; values with the top bit set name
// a colour of the desktop's palette instead.

#include <QColor>
#include <cstdint>

class QWidget;

namespace corvella {

inline constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
inline constexpr std::uint32_t kPanelYellow = 0x0080FFFF;
inline constexpr std::uint32_t kLoadGreen = 0x00C0FFC0;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kEquationBlue = 0x00FFF0E0;
inline constexpr std::uint32_t kWindowText = 0x80000008;
inline constexpr std::uint32_t kMenuBarColour = 0x80000004;
inline constexpr std::uint32_t kActiveBorder = 0x8000000A;

QColor ColourOf(std::uint32_t value);

// Text colour of labels, text boxes and buttons alike.
void SetForeColour(QWidget* widget, std::uint32_t value);
// Background of a frame, label or option button, the face of a button, or
// the inside of a text box or list.
void SetBackColour(QWidget* widget, std::uint32_t value);

}  // namespace corvella
