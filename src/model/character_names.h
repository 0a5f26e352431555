// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each byte's shown character is called, for a tooltip that tells the
// user which character a click inserts.

#include <string_view>

namespace corvella {

// The Unicode name of the byte's shown character, in sentence case
// ("Greek small letter alpha"); "Control character" for bytes 0x00-0x1F.
std::string_view CharacterName(unsigned char byte);

}  // namespace corvella
