// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The link over TiLP's libraries (libticables2, libticalcs2): the only code
// of the program that calls them.

#include <memory>

#include "link/calculator_link.h"

namespace corvella {

// A link to a real cable, or to the TiEmu emulator's virtual cable.
std::unique_ptr<CalculatorLink> MakeTilpLink();

}  // namespace corvella
