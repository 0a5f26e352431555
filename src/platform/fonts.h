#pragma once

// The two fonts of the program. Each is asked for by its own name, so it is
// used where installed, with fallbacks that are present on a Debian desktop.

#include <QFont>

namespace corvella {

// "Ti92Pluspc" draws the calculator's characters at 0x80-0xFF; DejaVu Sans
// Mono draws every defined Windows-1252 character in its place.
QFont MakeCalculatorFont(double points, bool bold = false);

// "MS Sans Serif", falling back to a narrow sans serif of similar width.
QFont MakeInterfaceFont(double points, bool bold = false);

}  // namespace corvella
