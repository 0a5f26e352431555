// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the calculator's built-in commands and functions, which no
// variable or folder may take: the shipped commands.txt built into the
// program, lower case ("abs(" gives abs), sorted by bytes.

#include <span>
#include <string_view>

namespace corvella {

std::span<const std::string_view> BuiltInNames();

}  // namespace corvella
