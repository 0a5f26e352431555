// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's screen as PNG bytes: one image pixel per calculator pixel,
// dark pixels dark and the rest the screen's pale colour. The only piece of
// corvella-build that uses Qt (its image classes).

#include <optional>
#include <string>

#include "preview/screen_preview.h"

namespace corvella {

// Nothing when the image cannot be encoded.
std::optional<std::string> PngOfScreen(const CalculatorScreen& screen);

}  // namespace corvella
