// SPDX-License-Identifier: GPL-3.0-or-later
#include "tokens/detokenizer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "token_bytes.h"

namespace corvella {
namespace {

using testing_tokens::Hex;
using testing_tokens::OneStatement;
using testing_tokens::ReadData;
using testing_tokens::Tokenized;

// One statement's case: its name becomes the test's name and its bytes go through Hex and
// OneStatement.
struct Case {
  const char* name;
  const char* bytes;  // one statement, low address first
  std::string text;   // its line, in calculator codes
};

class StatementText : public ::testing::TestWithParam<Case> {};

TEST_P(StatementText, PrintsAsTheEditorShowsIt) {
  // OneStatement frames the bytes as a whole program, so the statement is its third line after the
  // parameter list and Prgm, and only lines[2] is compared.
  const DetokenizedProgram program = DetokenizeVariable(OneStatement(Hex(GetParam().bytes)));
  ASSERT_TRUE(program.ok()) << program.error();
  ASSERT_EQ(program->lines.size(), 3u);
  EXPECT_EQ(program->lines[2], GetParam().text);
}

// Byte layouts as the calculator stores them; texts as its editor shows them.
INSTANTIATE_TEST_SUITE_P(
    Tags, StatementText,
    ::testing::Values(
        Case{"store", "03 01 1F 08 80", "3\x16x"},
        Case{"subtraction_of_a_long_name", "00 74 74 74 00 01 01 1F 8D", "ttt-1"},
        Case{"power_base_on_top", "02 01 1F 08 93", "x^2"},
        Case{"precedence", "05 01 1F 0A 01 1F 00 74 74 74 00 01 01 1F 8D 8F 8B", "5+10*(ttt-1)"},
        Case{"negative_exponent_in_parentheses", "01 01 1F 7A 0C 93",
             "b^(\xAD"
             "1)"},
        Case{"negation_binds_tighter_than_a_relation", "04 01 1F 7A 08 87",
             "x=\xAD"
             "4"},
        Case{"right_nested_concatenation", "00 61 00 2D 00 62 00 2D 00 63 00 2D 14 E3 14 E3",
             "\"a\"&\"b\"&\"c\""},
        Case{"left_nested_concatenation", "00 61 00 2D 00 62 00 2D 14 E3 00 63 00 2D 14 E3",
             "(\"a\"&\"b\")&\"c\""},
        Case{"word_operators", "0D 0C 0B 84 83", "a and b or c"},
        Case{"not_over_a_relation", "0C 0B 87 79", "not a=b"},
        Case{"float", "40 00 57 00 00 00 00 00 00 23", "5.7"},
        Case{"float_below_one", "3F FF 30 00 00 00 00 00 00 23", ".3"},
        Case{"float_whole_keeps_its_point", "40 03 20 00 00 00 00 00 00 23", "2000."},
        Case{"float_small_in_fixed_notation", "3F FC 13 63 25 36 67 67 88 23",
             ".00013632536676788"},
        Case{"float_tiny_in_e_notation", "3F F9 14 87 43 24 97 87 66 23",
             "1.4874324978766\x95\xAD"
             "7"},
        Case{"float_large_in_e_notation", "40 0F 12 00 00 00 00 00 00 23",
             "1.2\x95"
             "15"},
        Case{"float_negative", "C0 00 25 00 00 00 00 00 00 23",
             "\xAD"
             "2.5"},
        Case{"integer_of_several_bytes", "00 01 02 1F", "256"}, Case{"zero", "00 1F", "0"},
        Case{"negative_integer_tag", "05 01 20",
             "\xAD"
             "5"},
        Case{"fraction", "04 01 03 01 21", "3/4"},
        Case{"list", "E5 00 4E 41 46 46 00 2D 00 41 46 46 00 2D D9", "{\"AFF\",\"NAFF\"}"},
        Case{"matrix", "E5 E5 04 01 1F 03 01 1F D9 E5 02 01 1F 01 01 1F D9 D9", "[[1,2][3,4]]"},
        Case{"subscript", "E5 00 6E 62 00 00 70 74 73 65 6C 00 D5", "ptsel[nb]"},
        Case{"subscript_of_two", "E5 13 14 0B D5", "a[j,i]"},
        Case{"user_function", "E5 00 62 75 73 79 3A 33 00 2D 00 6D 61 69 6E 5C 66 6C 69 62 00 DA",
             "main\\flib(\"busy:3\")"},
        Case{"empty_call", "E5 02 E3", "getKey()"},
        Case{"optional_operands", "E5 02 01 1F 00 73 00 2D CE", "left(\"s\",2)"},
        Case{"fixed_operands", "07 01 1F 6E", "newList(7)"},
        Case{"indirection_of_an_expression", "00 63 6F 6C 00 2D 00 74 74 00 09 E3 14 E3 01 E3",
             "#(\"col\"&string(tt))"},
        Case{"indirection_of_a_name", "00 71 00 01 E3", "#q"},
        Case{"local_variable", "00 74 74 00 F0", "tt"}, Case{"system_variable", "26 1C", "xmin"},
        Case{"constants", "24 28 8F", "\x8C*\xBE"},
        Case{"square_root_as_power_base", "02 01 1F 0B 51 93", "\xA8(a)^2"},
        Case{"postfix_over_a_sum", "0B 0C 8B 76", "(a+b)!"},
        Case{"secondary_postfix", "08 16 E3",
             "x\x12"
             "DMS"},
        Case{"if_then_keeps_its_space", "08 3B E4", "If x Then "},
        Case{"else_if_then_as_if_then", "08 39 E4", "ElseIf x Then "},
        Case{"for", "E5 01 01 1F 07 01 1F 01 01 1F 00 74 74 00 74 E4", "For tt,1,7,1"},
        Case{"loop_end_skips_its_jump", "12 34 0E E4", "EndFor"},
        Case{"label", "00 64 62 74 00 30 E4", "Lbl dbt"},
        Case{"title_with_label", "E5 00 73 65 6C 00 00 20 20 4A 6F 75 65 72 20 20 00 2D 56 E4",
             "Title \"  Jouer  \",sel"},
        Case{"return_alone", "E5 52 E4", "Return"},
        Case{"define", "02 01 1F 08 93 E5 08 00 66 00 DA 86 E4", "Define f(x)=x^2"},
        Case{"two_statements_on_a_line", "03 01 1F 08 80 00 E7 09 E4", "DispG:3\x16x"},
        Case{"comment", "00 68 69 00 01 E6", "\xA9 hi"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Tokenized lays the body out low address first, so the last line's bytes come first; the result
// must read as the parameter list, Prgm, then the lines in order, with the indent kept.
TEST(Detokenizer, ReadsTheFrame) {
  // Parameters a and sel, two lines, a line indented by two spaces.
  const std::string body = Hex("12 E4 02 E8 01 E4 00 E8");
  const DetokenizedProgram program = DetokenizeVariable(Tokenized(body, Hex("00 73 65 6C 00 0B")));
  ASSERT_TRUE(program.ok()) << program.error();
  EXPECT_EQ(program->lines, (std::vector<std::string>{"(a,sel)", "Prgm", "ClrDraw", "  EndPrgm"}));
  EXPECT_TRUE(program->tokenized);
  EXPECT_FALSE(program->function);

  // Keyword 0x17 in place of the default 0x19 makes a function, shown with Func and EndFunc and
  // the function flag set; an empty parameter string gives "()".
  const DetokenizedProgram function = DetokenizeVariable(Tokenized(Hex("0F E4 00 E8"), "", 0x17));
  ASSERT_TRUE(function.ok()) << function.error();
  EXPECT_EQ(function->lines, (std::vector<std::string>{"()", "Func", "EndFunc"}));
  EXPECT_TRUE(function->function);
}

// A program kept as text instead of tokens: lines split at CR, and the same lines come out whether
// or not the text ends with its own CR.
TEST(Detokenizer, ReadsTheTextForm) {
  const std::string text = "(a)\rPrgm\rDisp \"\x16\"\rEndPrgm";
  for (const std::string& ending : {std::string(), std::string("\r")}) {
    const std::string content =
        text + ending + std::string("\x00\x00\x01\x19\xE4\xE5\x00\x00\x08\xDC", 10);
    // The size word is written high byte first: content of 0x0123 bytes gives 0x01 then 0x23.
    const std::string variable =
        std::string{static_cast<char>(content.size() >> 8), static_cast<char>(content.size())} +
        content;
    const DetokenizedProgram program = DetokenizeVariable(variable);
    ASSERT_TRUE(program.ok()) << program.error();
    EXPECT_EQ(program->lines,
              (std::vector<std::string>{"(a)", "Prgm", "Disp \"\x16\"", "EndPrgm"}));
    EXPECT_FALSE(program->tokenized);
  }
}

// Each error names where the reading stopped, counted in the file.
TEST(Detokenizer, ErrorsNameTheOffset) {
  struct Error {
    const char* name;
    std::string variable;
    std::string message;
  };
  // Shared by every error raised while reading statements; the size-word error below has its own
  // wording.
  const std::string prefix = "The program cannot be shown as text: ";
  // OneStatement puts the statement's first byte at offset 3 of the variable; 0x56 more in a file.
  for (const Error& e : {
           // The statement's first byte sits at 3, plus the base 0x56: a fault at that byte
           // reports 0x59 and one at the next byte 0x5A.
           Error{"unknown tag", OneStatement(Hex("F5")),
                 prefix + "unknown tag 0xF5 (at offset 0x0059)."},
           Error{"tag with no known print", OneStatement(Hex("08 41")),
                 prefix + "tag 0x41 cannot be shown as text (at offset 0x005A)."},
           Error{"unknown instruction", OneStatement(Hex("A1 E4")),
                 prefix + "unknown instruction 0xA1 under tag 0xE4 (at offset 0x005A)."},
           Error{"string runs past the start", OneStatement(Hex("61 62 00 2D")),
                 prefix + "the data runs past the start of the variable (at offset 0x0058)."},
           Error{"integer runs past the start", OneStatement(Hex("05 1F")),
                 prefix + "the data runs past the start of the variable (at offset 0x0058)."},
           Error{
               "statements without a separator", OneStatement(Hex("08 09")),
               prefix + "two statements stand with no separator between them (at offset 0x0059)."},
           Error{"end tag as an operand", OneStatement(Hex("E5 8B")),
                 prefix + "tag 0xE5 stands where an expression belongs (at offset 0x0059)."},
           Error{"nested too deeply", OneStatement(Hex("08") + std::string(300, '\x7A')),
                 prefix + "expressions are nested too deeply (at offset 0x0084)."},
           Error{"not a program", Hex("00 03 E9 00 E5"),
                 prefix + "the variable is not a program or a function (at offset 0x005A)."},
           Error{"size word past the data", Hex("00 09 E9 12 E4"),
                 "The program's size word at offset 0x0056 gives 9 bytes, which run past its "
                 "data."},
       }) {
    // The second argument is added to every offset within the variable, so messages count from the
    // file's start.
    const DetokenizedProgram program = DetokenizeVariable(e.variable, 0x56);
    ASSERT_FALSE(program.ok()) << e.name;
    EXPECT_EQ(program.error(), e.message) << e.name;
  }
}

// The calculator's editor text of a real program, as the archive's author
// turned it into UTF-8: Windows-1252 for every byte, then eight calculator
// characters replaced by hand. Undone here to get the calculator's codes.
std::string CalculatorCodesOfArchiveText(const std::string& utf8) {
  // Looked up before the Windows-1252 table; both tables are scanned whole and a later match
  // overwrites an earlier one, so a character in both would take the second table's code.
  const std::vector<std::pair<char32_t, unsigned char>> byHand = {
      {U'▶', 0x12}, {U'←', 0x15}, {U'→', 0x16}, {U'↑', 0x17},
      {U'↓', 0x18}, {U'≠', 0x9D}, {U'ϴ', 0x88}, {U'√', 0xA8}};
  // Only the Windows-1252 characters in 0x80 to 0x9F whose code point differs from their byte are
  // listed; for ASCII and 0xA0 to 0xFF the code point equals the byte, so keeping its low eight
  // bits is enough.
  const std::vector<std::pair<char32_t, unsigned char>> windows1252 = {
      {U'€', 0x80}, {U'‚', 0x82}, {U'ƒ', 0x83}, {U'„', 0x84}, {U'…', 0x85}, {U'†', 0x86},
      {U'‡', 0x87}, {U'ˆ', 0x88}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'‹', 0x8B}, {U'Œ', 0x8C},
      {U'Ž', 0x8E}, {U'‘', 0x91}, {U'’', 0x92}, {U'“', 0x93}, {U'”', 0x94}, {U'•', 0x95},
      {U'–', 0x96}, {U'—', 0x97}, {U'˜', 0x98}, {U'™', 0x99}, {U'š', 0x9A}, {U'›', 0x9B},
      {U'œ', 0x9C}, {U'ž', 0x9E}, {U'Ÿ', 0x9F}};
  std::string codes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
    // four; the mask keeps the lead's payload bits, 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // Each continuation byte adds six bits: for "→" (E2 86 92) c goes 0x2, 0x86, 0x2192, which
    // byHand then turns into 0x16.
    for (int k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += length;
    // Used unchanged when no table entry matches.
    unsigned char code = static_cast<unsigned char>(c);
    for (const auto& table : {byHand, windows1252})
      for (const auto& [from, to] : table)
        if (c == from) code = to;
    codes += static_cast<char>(code);
  }
  return codes;
}

TEST(Detokenizer, ReproducesARealProgramByteForByte) {
  // Skipping the file's first 0x56 bytes starts the variable at its size word, and passing 0x56 as
  // the base keeps error offsets counted in the file.
  const std::string file = ReadData("sgscas/sgs.sgscas.89p");
  const DetokenizedProgram program = DetokenizeVariable(std::string_view(file).substr(0x56), 0x56);
  ASSERT_TRUE(program.ok()) << program.error();
  std::string text;
  // Each line gets an LF, so the one LF added to the archive text stands for the one after the
  // last line.
  for (const std::string& line : program->lines) text += line + "\n";
  EXPECT_EQ(text, CalculatorCodesOfArchiveText(ReadData("sgscas/sgs.sgscas.txt")) + "\n");
  // Also checked on its own, so a missing or extra line shows as a count.
  EXPECT_EQ(program->lines.size(), 184u);
}

// A code with no character, such as 0x01 here, comes out as U+FFFD and is not dropped.
TEST(Detokenizer, Utf8ShowsEveryCalculatorCode) {
  EXPECT_EQ(Utf8OfCalculatorText("3\x16x"), "3→x");
  EXPECT_EQ(Utf8OfCalculatorText("\x15\x16\x17\x18"), "←→↑↓");
  EXPECT_EQ(Utf8OfCalculatorText("\xAD\xA9\x8C\xD7\x01"), "−©π×\uFFFD");
}

}  // namespace
}  // namespace corvella
