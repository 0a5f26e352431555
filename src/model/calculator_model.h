// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace corvella {

// The calculators a menu bar is made for: the TI-89 (160 x 100 screen) and
// the TI-92 Plus and Voyage 200 (240 x 128).
enum class CalculatorModel { Ti89, Ti92Plus, Voyage200 };

}  // namespace corvella
