// SPDX-License-Identifier: GPL-3.0-or-later
// The character table against the calculator's character set as libticonv
// converts it.

#include <charset.h>
#include <gtest/gtest.h>

#include <set>

#include "model/calculator_characters.h"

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

}  // namespace
}  // namespace corvella
