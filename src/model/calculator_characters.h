// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's characters: for each of the 256 bytes of Corvella's texts,
// the one Unicode character that stands for it on screen and in the
// clipboard's text, and the calculator's own character code where it has one.
// Texts stay bytes everywhere; this table is used only where they meet
// Unicode text or a calculator file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"

namespace corvella {

// The character shown for the byte. Different for every byte, so the shown
// text goes back to the same bytes.
char16_t ShownCharacter(unsigned char byte);
// The byte a shown character stands for; nothing for a character of no byte.
std::optional<unsigned char> ByteOfShownCharacter(char16_t character);

// The calculator's code of the character the byte stands for; nothing for the
// bytes the calculator has no character for (the control bytes among them).
std::optional<std::uint8_t> CalculatorCode(unsigned char byte);
// The byte whose calculator character has this code; nothing for a code no byte has.
std::optional<unsigned char> ByteOfCalculatorCode(std::uint8_t code);

// The bytes as UTF-8 text of their shown characters: how a user's text is put
// into a message or printed by the command-line tool.
std::string ShownUtf8(std::string_view bytes);

// The bytes that a UTF-8 text of shown characters stands for, as pasted text
// is read. The error says why it cannot be read: a character that no byte
// stands for (named with its code point), or bytes that are not UTF-8.
using ShownTextBytes = ResultOf<std::string>;
ShownTextBytes BytesOfShownUtf8(std::string_view utf8);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace corvella
