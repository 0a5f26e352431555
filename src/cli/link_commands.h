// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// corvella-build --list and --receive: the calculator's variables, and one
// program brought back as a menu bar file or kept as the file that came.

#include <optional>
#include <span>
#include <string>

namespace corvella {

// The synopsis of each command, as the usage texts show it; a "\n" goes on
// with the same call.
inline constexpr const char* kListSynopsis = "--list [--cable CABLE] [--port N] [--model MODEL]";
inline constexpr const char* kReceiveSynopsis =
    "--receive FOLDER\\NAME [--cable CABLE] [--port N]\n"
    "[--model MODEL] (--save OUT.dat | --text [--utf8] | --keep FILE)";

// "Usage: corvella-build " and the calls, one a line, each line going on
// under the first.
std::string UsageLines(std::span<const char* const> calls);

// The exit status when the command line asks for --list or --receive;
// nothing when it asks for neither, for main to go on.
std::optional<int> RunLinkCommands(int argc, char** argv);

}  // namespace corvella
