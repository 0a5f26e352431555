// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// corvella-build --list and --receive: the calculator's variables, and one
// program brought back as a menu bar file or kept as the file that came.

#include <optional>

namespace corvella {

// The exit status when the command line asks for --list or --receive;
// nothing when it asks for neither, for main to go on.
std::optional<int> RunLinkCommands(int argc, char** argv);

}  // namespace corvella
