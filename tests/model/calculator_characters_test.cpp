// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calculator_characters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvella {
namespace {

// One row of the published table: the byte, its character code or -1, and the UTF-16 character
// shown for it.
struct Row {
  int byte;
  int code;  // -1 for none
  char16_t shown;
};

// calculator-characters.tsv: the published table the core's table was taken from.
std::vector<Row> PublishedTable() {
  // A missing file gives no rows, and the 256-row check in the test below fails.
  std::ifstream in(std::string(CORVELLA_TEST_DATA) + "/calculator-characters.tsv");
  std::vector<Row> rows;
  std::string line;
  // The first line holds the column names and is skipped.
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string byte, code, shown;
    std::getline(fields, byte, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, shown, '\t');
    // Each field is hexadecimal; a code of "-" means none, and the shown field drops its first two
    // characters before parsing; stoi throws on a malformed field.
    rows.push_back({std::stoi(byte, nullptr, 16), code == "-" ? -1 : std::stoi(code, nullptr, 16),
                    static_cast<char16_t>(std::stoi(shown.substr(2), nullptr, 16))});
  }
  return rows;
}

TEST(CalculatorCharacters, AgreesWithThePublishedTable) {
  const std::vector<Row> rows = PublishedTable();
  ASSERT_EQ(rows.size(), 256u);
  for (const Row& row : rows) {
    // A failed expectation reports the byte it was checking.
    SCOPED_TRACE(row.byte);
    const auto byte = static_cast<unsigned char>(row.byte);
    EXPECT_EQ(ShownCharacter(byte), row.shown);
    if (row.code < 0)
      EXPECT_FALSE(CalculatorCode(byte).has_value());
    else
      EXPECT_EQ(CalculatorCode(byte), row.code);
  }
}

// Every byte must come back from its shown character, and from its code when it has one; each code
// may belong to only one byte.
TEST(CalculatorCharacters, EveryByteGoesBackToItself) {
  std::set<char16_t> shown;
  std::set<int> codes;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    shown.insert(ShownCharacter(byte));
    EXPECT_EQ(ByteOfShownCharacter(ShownCharacter(byte)), byte) << b;
    if (const auto code = CalculatorCode(byte)) {
      EXPECT_TRUE(codes.insert(*code).second) << "code of byte " << b << " taken twice";
      EXPECT_EQ(ByteOfCalculatorCode(*code), byte) << b;
    }
  }
  // 256 distinct shown characters for 256 bytes: the shown mapping is one-to-one.
  EXPECT_EQ(shown.size(), 256u);
  // Every code without a byte has no byte in the other direction either.
  for (int code = 0; code < 256; ++code)
    if (!codes.count(code)) {
      EXPECT_FALSE(ByteOfCalculatorCode(static_cast<std::uint8_t>(code))) << code;
    }
}

TEST(CalculatorCharacters, PrintableAsciiIsItself) {
  // Printable ASCII from 0x20 to 0x7E shows as itself and has itself as its code; tab, line feed,
  // carriage return, the other control bytes listed and 0x7F have no code.
  for (int b = 0x20; b <= 0x7E; ++b) {
    EXPECT_EQ(ShownCharacter(static_cast<unsigned char>(b)), b);
    EXPECT_EQ(CalculatorCode(static_cast<unsigned char>(b)), b);
  }
  for (int b : {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F})
    EXPECT_FALSE(CalculatorCode(static_cast<unsigned char>(b))) << b;
}

TEST(CalculatorCharacters, CharactersThePalettesAndBuildersUse) {
  struct Case {
    unsigned char byte;
    std::uint8_t code;
    char16_t shown;
  };
  // A byte and its code differ for several characters: byte 0xBB has code 0x16 and shows as →,
  // while 0x8E and 0xFF keep their own values.
  for (const Case& c : {Case{0xBB, 0x16, u'→'}, Case{0xA8, 0xA9, u'©'}, Case{0xB6, 0xBC, u'∂'},
                        Case{0xB7, 0xBD, u'∫'}, Case{0x8E, 0x8E, u'Σ'}, Case{0xFF, 0xFF, u'ÿ'},
                        Case{0xDE, 0xBB, u'»'}, Case{0x80, 0x80, u'α'}}) {
    EXPECT_EQ(CalculatorCode(c.byte), c.code) << int(c.byte);
    EXPECT_EQ(ShownCharacter(c.byte), c.shown) << int(c.byte);
  }
}

TEST(CalculatorCharacters, ShownUtf8) {
  EXPECT_EQ(ShownUtf8("Solve\xA8solve(x=1,x)\xA8"), "Solve©solve(x=1,x)©");
  EXPECT_EQ(ShownUtf8("]\xBBtemplib \xB6(\xFF,\xFF)"), "]→templib ∂(ÿ,ÿ)");
  // Built with its length, since a literal would end at the NUL; the NUL byte passes through
  // unchanged.
  EXPECT_EQ(ShownUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(ShownUtf8(""), "");
}

TEST(CalculatorCharacters, ShownUtf8ReadsBackToEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // All 256 bytes must survive the trip to UTF-8 and back unchanged.
  const ShownTextBytes back = BytesOfShownUtf8(ShownUtf8(all));
  EXPECT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back, all);
}

TEST(CalculatorCharacters, BytesOfShownUtf8Refuses) {
  struct Case {
    std::string utf8;
    std::string error;
  };
  for (const Case& c : {
           // A character the table lacks is refused with its code point, and invalid UTF-8 with
           // the 1-based position of the bad sequence: "ab\xBB" fails at byte 3.
           Case{"a€b", "the character \"€\" (U+20AC) is not a calculator character"},
           Case{"x😀", "the character \"😀\" (U+1F600) is not a calculator character"},
           Case{"ab\xBB", "the text is not UTF-8 (at byte 3)"},
           Case{"\xC0\xAF", "the text is not UTF-8 (at byte 1)"},      // overlong "/"
           Case{"\xED\xA0\x80", "the text is not UTF-8 (at byte 1)"},  // a surrogate
           Case{"\xE2\x86", "the text is not UTF-8 (at byte 1)"},      // cut short
       }) {
    const ShownTextBytes result = BytesOfShownUtf8(c.utf8);
    EXPECT_FALSE(result.ok()) << c.utf8;
    EXPECT_EQ(result.error(), c.error);
  }
  // → and » map back to 0xBB and 0xDE, the bytes the table gives them.
  EXPECT_EQ(BytesOfShownUtf8("→»").value(), "\xBB\xDE");
  EXPECT_TRUE(IsUtf8("→»a"));
  for (const char* notUtf8 : {"]\xBBtemplib", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x86"})
    EXPECT_FALSE(IsUtf8(notUtf8)) << notUtf8;
}

}  // namespace
}  // namespace corvella
