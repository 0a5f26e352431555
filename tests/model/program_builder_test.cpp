// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "sample_bars.h"

namespace corvella {
namespace {

using testing_bars::WorkedExample;

// Joins n copies of s; n of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The matrix form has one column per menu and 12 rows. Row 1 holds the titles. Each later row
// holds, for each menu, one cell with the entry name followed by its eight descriptions, each
// introduced by "\xA8". So "Solve" with one description gives the name, one separator, the text,
// then seven more separators. "Factor" with none gives the name and eight separators. A missing
// entry gives a bare "". After the two entry rows come 9 rows of two empty cells.
TEST(ProgramBuilder, WorkedExampleAllThreeForms) {
  MenuBar bar = WorkedExample();
  const std::string sep = "\xA8";
  EXPECT_EQ(BuildMatrixProgram(bar),
            ":():Prgm:[[\"Alg\",\"Calc\"][\"Solve" + sep + "solve(x=1,x)" + Repeat(sep, 7) +
                "\",\"Deriv" + sep + "d(x^2,x)" + Repeat(sep, 7) + "\"][\"Factor" + Repeat(sep, 8) +
                "\",\"\"]" + Repeat("[\"\",\"\"]", 9) +
                "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm");
  // The standard form lists each title and its non-empty entries and carries no descriptions.
  EXPECT_EQ(BuildCustomProgram(bar),
            ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":Item\"Factor\":Title\"Calc\":"
            "Item\"Deriv\":EndCustm:CustmOn:EndPrgm");
  // The toolbar form labels each entry with a letter for its menu (a, b) and its entry number.
  // Each label sends description 1; Factor has none and sends "".
  EXPECT_EQ(BuildToolbarProgram(bar),
            ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
            "Title\"Alg\":Item\"Solve\",a1:Item\"Factor\",a2:Title\"Calc\":Item\"Deriv\",b1:"
            "EndTBar:Return:Lbl a1:ins(\"solve(x=1,x)\"):return:Lbl a2:ins(\"\"):return:"
            "Lbl b1:ins(\"d(x^2,x)\"):return:EndPrgm");
  // BuildProgram picks the builder by form: Matrix, Standard maps to the custom builder, and Eqw
  // maps to the toolbar builder.
  EXPECT_EQ(BuildProgram(bar, ProgramForm::Matrix), BuildMatrixProgram(bar));
  EXPECT_EQ(BuildProgram(bar, ProgramForm::Standard), BuildCustomProgram(bar));
  EXPECT_EQ(BuildProgram(bar, ProgramForm::Eqw), BuildToolbarProgram(bar));
}

// With no menus, each form still writes its opening and closing statements. The matrix keeps all
// 12 rows, with no cells in them.
TEST(ProgramBuilder, EmptyBarKeepsTheFrame) {
  MenuBar bar;
  EXPECT_EQ(BuildMatrixProgram(bar), ":():Prgm:[[]" + Repeat("[]", 11) +
                                         "]\xBBtemplib:convlib(templib):DelVar templib:"
                                         "DispHome:EndPrgm");
  EXPECT_EQ(BuildCustomProgram(bar), ":():Prgm:Custom:EndCustm:CustmOn:EndPrgm");
  EXPECT_EQ(BuildToolbarProgram(bar),
            ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
            "EndTBar:Return:EndPrgm");
}

// Every row gets a cell for each counted menu, even one without entries. Here that gives ["M"]
// followed by 11 rows of [""].
TEST(ProgramBuilder, MatrixOneMenuWithoutEntries) {
  MenuBar bar;
  bar.MenuCount = 1;
  bar.Menus(1).Title = "M";
  EXPECT_EQ(BuildMatrixProgram(bar), ":():Prgm:[[\"M\"]" + Repeat("[\"\"]", 11) +
                                         "]\xBBtemplib:convlib(templib):DelVar templib:"
                                         "DispHome:EndPrgm");
}

// The standard form cuts entries to 18 characters (20 in, 18 out) but keeps the 20-character
// title. The toolbar form keeps both whole. Both skip the empty entries 1, 2 and 4 to 6, and pass
// high bytes and a quote through unchanged. Labels keep the entry number, so the entries become a3
// and a7.
TEST(ProgramBuilder, StandardCutsEntriesNotNamesAndSkipsGaps) {
  MenuBar bar;
  bar.MenuCount = 1;
  bar.Menus(1).Title = "ABCDEFGHIJKLMNOPQRST";
  bar.Menus(1).Item(3) = "abcdefghijklmnopqrst";
  bar.Menus(1).Item(7) = "x\x80\xFF\"";
  bar.Menus(1).Description(7, 1) = "eq\xBB";
  EXPECT_EQ(BuildCustomProgram(bar),
            ":():Prgm:Custom:Title\"ABCDEFGHIJKLMNOPQRST\":Item\"abcdefghijklmnopqr\":"
            "Item\"x\x80\xFF\"\":EndCustm:CustmOn:EndPrgm");
  EXPECT_EQ(BuildToolbarProgram(bar),
            ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
            "Title\"ABCDEFGHIJKLMNOPQRST\":Item\"abcdefghijklmnopqrst\",a3:"
            "Item\"x\x80\xFF\"\",a7:EndTBar:Return:Lbl a3:ins(\"\"):return:"
            "Lbl a7:ins(\"eq\xBB\"):return:EndPrgm");
}

// Menu 8 gets the letter h and menu 9 the letter i, since MenuCount 9 counts place 9. Entry 10
// gives a two-digit label, h10.
TEST(ProgramBuilder, EqwLettersFollowMenusAndTwoDigitLabels) {
  MenuBar bar;
  bar.MenuCount = 9;
  for (int m = 1; m <= 9; ++m) bar.Menus(m).Title = "M";
  bar.Menus(8).Item(10) = "X";
  bar.Menus(9).Item(1) = "Y";
  std::string text = BuildToolbarProgram(bar);
  EXPECT_NE(text.find("Item\"X\",h10:"), std::string::npos);
  EXPECT_NE(text.find("Item\"Y\",i1:"), std::string::npos);
  EXPECT_NE(text.find("Lbl h10:ins(\"\"):return:Lbl i1:"), std::string::npos);
}

// A full bar at every typing limit gives the longest texts of each form.
TEST(ProgramBuilder, FullBarLengths) {
  // Every title, entry and description is set to its longest allowed length across 8 menus and all
  // entries.
  MenuBar bar;
  bar.MenuCount = 8;
  for (int m = 1; m <= 8; ++m) {
    bar.Menus(m).Title = std::string(kTitleMaxLength, 'T');
    for (int e = 1; e <= kEntries; ++e) {
      bar.Menus(m).Item(e) = std::string(kItemMaxLength, 'I');
      for (int n = 1; n <= kDescriptions; ++n)
        bar.Menus(m).Description(e, n) = std::string(kDescriptionMaxLength, 'D');
    }
  }
  // These lengths are fixed numbers. Any change to the text a form writes around the menus will
  // change them.
  EXPECT_EQ(BuildMatrixProgram(bar).size(), 34728u);
  EXPECT_EQ(BuildCustomProgram(bar).size(), 2304u);
  EXPECT_EQ(BuildToolbarProgram(bar).size(), 9577u);
}

}  // namespace
}  // namespace corvella

namespace corvella {
namespace {

// Texts of every length up to past the copy's largest fixed move come out
// byte for byte, wherever they stand.
TEST(ProgramBuilder, TextsOfEveryLengthAreCopiedWhole) {
  // The texts are printable characters counting up from '!'. From length 2 on they include a
  // double quote, which the toolbar form copies as it is.
  for (std::size_t length = 0; length <= 80; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('!' + i % 90);
    MenuBar bar;
    bar.NewMenuBar();
    // On a new bar, AddMenu places its menu at 1, and the next line relies on that.
    bar.Menus(bar.AddMenu("M")).Item(1) = "e";
    bar.Menus(1).Description(1, 1) = text;
    EXPECT_EQ(BuildToolbarProgram(bar),
              ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
              "Title\"M\":Item\"e\",a1:EndTBar:Return:Lbl a1:ins(\"" +
                  text + "\"):return:EndPrgm")
        << length;
  }
}

}  // namespace
}  // namespace corvella
