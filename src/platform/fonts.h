// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two fonts of the program, with fallbacks that are present on a Debian
// desktop.

#include <QFont>

namespace corvella {

// The font of calculator text: DejaVu Sans Mono, which draws every shown
// calculator character but three that DejaVu Sans has. (The calculator's own
// PC font puts its glyphs at Windows-1252 places, so it would draw the shown
// characters wrong.)
QFont MakeCalculatorFont(double points, bool bold = false);

// "MS Sans Serif", falling back to a narrow sans serif of similar width.
QFont MakeInterfaceFont(double points, bool bold = false);

}  // namespace corvella
