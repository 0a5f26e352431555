// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages for a link step that failed: what went wrong in the user's
// words and what to do, with the library's own words after them.

#include <string>

#include "link/calculator_link.h"

namespace corvella {

// The link library's codes the messages tell apart.
namespace link_code {
inline constexpr int kReadError = 3;
inline constexpr int kReadTimeout = 4;
inline constexpr int kWriteError = 5;
inline constexpr int kWriteTimeout = 6;
inline constexpr int kNoCable = 50;
inline constexpr int kAborted = 256;
inline constexpr int kNotReady = 257;
inline constexpr int kInvalidCommand = 261;
inline constexpr int kRefused = 263;
inline constexpr int kNack = 265;
inline constexpr int kOutOfMemory = 273;
// Not the library's: no handle for the cable, no temporary file to send from.
inline constexpr int kNoCableHandle = -1;
inline constexpr int kCannotWriteFile = -2;
}  // namespace link_code

enum class LinkStep {
  Open,     // taking the cable
  Answer,   // asking whether a calculator answers, listing its variables
  Send,     // sending the program
  Receive,  // reading a variable back
};

// Empty when the settings can reach a calculator, else why not: DirectLink
// fits only the TI-89 Titanium, and the port is 1 to 4.
std::string LinkSettingsProblem(const LinkSettings& settings);

// "SilverLink port 1".
std::string LinkPlace(const LinkSettings& settings);

// The message for a step that failed. `program` names what was being sent
// or received (folder\name). The library's "no cable" is the cable's
// message whatever the step.
std::string LinkFailureMessage(LinkStep step, const LinkStatus& status,
                               const LinkSettings& settings, const std::string& program);

// The udev rule Debian's libticables2 package installs for the cables.
inline constexpr const char* kCableUdevRule = "/lib/udev/rules.d/69-libticables2-8.rules";

}  // namespace corvella
