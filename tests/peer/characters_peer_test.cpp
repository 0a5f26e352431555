// SPDX-License-Identifier: GPL-3.0-or-later
// The character table against the calculator's character set as libticonv
// converts it.

#include <charset.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/calculator_characters.h"
#include "tokens/detokenizer.h"

namespace corvella {
namespace {

// Bytes whose calculator glyph has no single Unicode character, or whose
// libticonv character differs from what the calculator draws: the table shows
// a stand-in for them.
const std::set<int> kStandIns = {0x96, 0x9A, 0x9B, 0xB0, 0xB3, 0xC6};

TEST(CharactersPeer, ShownCharacterIsLibticonvsForEveryCode) {
  int checked = 0;
  for (int b = 0; b < 256; ++b) {
    const auto code = CalculatorCode(static_cast<unsigned char>(b));
    if (!code) continue;
    const char ti[2] = {static_cast<char>(*code), 0};
    unsigned short utf16[8] = {};
    ASSERT_NE(ticonv_ti9x_to_utf16(ti, utf16), nullptr);
    const bool same = utf16[0] == ShownCharacter(static_cast<unsigned char>(b)) && utf16[1] == 0;
    if (kStandIns.count(b)) {
      EXPECT_FALSE(same) << "byte " << b << " needs no stand-in";
    } else {
      EXPECT_TRUE(same) << "byte " << b << ", code " << int(*code) << ": libticonv gives U+"
                        << std::hex << utf16[0];
      ++checked;
    }
  }
  EXPECT_EQ(checked, 256 - 37 - 6);  // 37 bytes have no calculator code
}

// The calculator characters Corvella has no byte for, as a program's text in
// UTF-8 shows them: libticonv's character, or U+FFFD where none is known.
TEST(CharactersPeer, CodesWithoutAByteShowAsLibticonvsCharacter) {
  const auto utf8 = [](unsigned short c) {
    std::string text;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    return text + static_cast<char>(0x80 | (c & 0x3F));
  };
  int shown = 0;
  for (int code = 1; code < 256; ++code) {
    if (ByteOfCalculatorCode(static_cast<std::uint8_t>(code))) continue;
    const std::string text = Utf8OfCalculatorText(std::string(1, static_cast<char>(code)));
    if (text == "\uFFFD") continue;
    const char ti[2] = {static_cast<char>(code), 0};
    unsigned short utf16[8] = {};
    ASSERT_NE(ticonv_ti9x_to_utf16(ti, utf16), nullptr);
    EXPECT_EQ(text, utf8(utf16[0])) << "code " << code;
    ++shown;
  }
  EXPECT_EQ(shown, 13);  // the three arrows and ten Latin-1 signs
}

}  // namespace
}  // namespace corvella
