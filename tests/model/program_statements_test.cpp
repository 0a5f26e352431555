// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/program_file.h"
#include "model/program_builder.h"
#include "sample_bars.h"

namespace corvella {
namespace {

using Statements = std::vector<std::string>;

// ProgramStatements cuts at colons outside double-quoted strings, and at CR LF, LF or a lone CR.
// Each quote opens or closes a string, and a line end also closes one. Empty statements between
// others are kept; those at the start and end are dropped.
TEST(ProgramStatements, CutAtColonsOutsideStringsAndAtLineEnds) {
  struct Case {
    std::string name, text;
    Statements statements;
  };
  const Case cases[] = {
      {"one line", ":():Prgm:Disp \"a:b\":EndPrgm", {"()", "Prgm", "Disp \"a:b\"", "EndPrgm"}},
      {"a line per statement, CR LF",
       ":()\r\n:Prgm\r\n:Disp \"a:b\"\r\n:EndPrgm\r\n",
       {"()", "Prgm", "Disp \"a:b\"", "EndPrgm"}},
      {"LF and a lone CR, lines without their mark",
       "()\nPrgm\rDisp 1:Disp 2\nEndPrgm",
       {"()", "Prgm", "Disp 1", "Disp 2", "EndPrgm"}},
      {"two strings on a line", "Item\"a:b\",\"c:d\":x", {"Item\"a:b\",\"c:d\"", "x"}},
      {"a quote inside a text ends the string early",
       "Title\"a\"b:c\":d",
       {"Title\"a\"b", "c\":d"}},
      {"a string ends with its line", "Disp \"a\nb:c\"", {"Disp \"a", "b", "c\""}},
      {"empty statements inside are kept, at the ends dropped",
       "::():Prgm::EndPrgm::\r\n",
       {"()", "Prgm", "", "EndPrgm"}},
      {"nothing", "", {}},
  };
  // The case name is printed on failure to show which split went wrong.
  for (const Case& c : cases) EXPECT_EQ(ProgramStatements(c.text), c.statements) << c.name;
}

// The lines shown are the lines the program file carries to the calculator,
// and the one-line form comes back byte for byte.
TEST(ProgramStatements, LinesOfEveryFormAreTheCalculatorsLinesAndJoinBack) {
  // This copy puts colons and quotes inside the texts, so a split that ignored strings would cut
  // it in the wrong places.
  MenuBar tricky = testing_bars::WorkedExample();
  tricky.Menus(1).Title = "a:b";
  tricky.Menus(1).Item(1) = "x:=1";
  tricky.Menus(2).Description(1, 1) = "d:(\"1:2\")";
  for (const MenuBar& bar : {testing_bars::WorkedExample(), tricky}) {
    for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw}) {
      const std::string program = BuildProgram(bar, form);
      // SplitProgramLines gives the lines the program file carries, and the statements are checked
      // against these.
      const ProgramLines calculator = SplitProgramLines(program);
      ASSERT_TRUE(calculator.ok()) << calculator.error();
      EXPECT_EQ(ProgramStatements(program), *calculator);
      // StatementLines puts each statement on a line of its own, ending with the given mark.
      const std::string lines = StatementLines(program, "\r\n");
      EXPECT_EQ(ProgramStatements(lines), *calculator);
      // What is copied or exported from the lines makes the same program.
      const ProgramLines fromLines = SplitProgramLines(lines);
      ASSERT_TRUE(fromLines.ok()) << fromLines.error();
      EXPECT_EQ(*fromLines, *calculator);
      // OneLineProgram must join the lines back into exactly the original one-line text.
      EXPECT_EQ(OneLineProgram(lines), program);
    }
  }
}

// Each statement starts with a colon, and there is no line end after the last one.
TEST(ProgramStatements, TheStandardFormOfTheWorkedExample) {
  EXPECT_EQ(
      StatementLines(BuildProgram(testing_bars::WorkedExample(), ProgramForm::Standard), "\n"),
      ":()\n:Prgm\n:Custom\n:Title\"Alg\"\n:Item\"Solve\"\n:Item\"Factor\"\n:Title\"Calc\"\n"
      ":Item\"Deriv\"\n:EndCustm\n:CustmOn\n:EndPrgm");
}

}  // namespace
}  // namespace corvella
