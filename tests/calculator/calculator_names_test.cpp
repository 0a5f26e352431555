// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/builtin_names.h"
#include "calculator/program_file.h"

namespace corvella {
namespace {

// The list is sorted and has over 250 names, and a name matches only in the bare lower-case form
// the list keeps: "abs" passes, while "abs(" with its parenthesis and "Custom" with a capital do
// not.
TEST(CalculatorNames, BuiltInNamesComeFromTheShippedCommands) {
  const auto names = BuiltInNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_GT(names.size(), 250u);
  // "abs(" and "d(" name functions; "Custom" and "EndPrgm" commands.
  for (const char* name : {"abs", "d", "custom", "endprgm", "getconfg", "xor", "zoomtrig"})
    EXPECT_TRUE(IsBuiltInName(name)) << name;
  // "main" and "eqwprgm1" are refused elsewhere as program names, yet they are not built-in
  // commands, so the built-in list alone must not catch them.
  for (const char* name : {"alg", "abs(", "main", "eqwprgm1", "templib", "Custom"})
    EXPECT_FALSE(IsBuiltInName(name)) << name;
}

// A valid name comes back folded to lower case, with digits and underscores kept as typed:
// "A_1b2C3d" gives "a_1b2c3d". The second argument names the kind of name for the error text.
TEST(CalculatorNames, ValidNamesAreFoldedToLowerCase) {
  for (const auto& [typed, name] :
       {std::pair{"Alg", "alg"}, std::pair{"x", "x"}, std::pair{"A_1b2C3d", "a_1b2c3d"}}) {
    const CalculatorName checked = CheckCalculatorName(typed, "program name");
    EXPECT_TRUE(checked.ok()) << checked.error();
    EXPECT_EQ(*checked, name);
  }
}

// The matrix and standard forms take the field folded to lower case, and the eqw form always gets
// "eqwprgm1". A field that is empty, holds a space, is a built-in name, starts with a digit or
// holds a non-ASCII byte gives an empty default instead of an invalid name.
TEST(CalculatorNames, DefaultProgramName) {
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Matrix), "alg");
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Standard), "alg");
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Eqw), "eqwprgm1");
  for (const char* field : {"", "my bar", "Custom", "9lives", "caf\xC3\xA9"})
    EXPECT_EQ(DefaultProgramName(field, ProgramForm::Matrix), "") << field;
}

}  // namespace
}  // namespace corvella

namespace corvella {
namespace {

// The check ignores case ("XMin", "Y99"), and the numbered families have exact bounds: y1 to y99
// are kept, while y0, y01, y100 and y1a pass.
TEST(CalculatorNames, NamesTheCalculatorKeepsAreRefusedSayingWhy) {
  struct Case {
    const char* typed;
    const char* use;  // empty: the name is free
  };
  for (const Case& c : {
           Case{"xmin", "graph window"},
           Case{"XMin", "graph window"},
           Case{"regEq", "regression equation"},
           Case{"plotstrt", "sequence window"},
           Case{"zplstrt", "zoom memory"},
           Case{"zpltstrt", "zoom memory"},
           Case{"ok", "dialog result"},
           Case{"y1", "the functions y1(x) to y99(x)"},
           Case{"Y99", "the functions y1(x) to y99(x)"},
           Case{"yi7", "initial conditions of differential equations"},
           Case{"xt12", "parametric x functions"},
           Case{"c5", "columns of the Data/Matrix editor"},
           Case{"y100", ""},
           Case{"y0", ""},
           Case{"y01", ""},
           Case{"y1a", ""},
           Case{"xmins", ""},
           Case{"ytt", ""},
           Case{"alg", ""},
       }) {
    SCOPED_TRACE(c.typed);
    const CalculatorName checked = CheckProgramName(c.typed);
    if (*c.use == '\0') {
      EXPECT_TRUE(checked.ok()) << checked.error();
      continue;
    }
    // A reserved name gets the same reason as a program name and as a folder name; only the noun
    // at the start of the message changes.
    EXPECT_EQ(checked.error(), "The program name \"" + std::string(c.typed) +
                                   "\" is a name the calculator keeps for itself (" + c.use + ").");
    EXPECT_EQ(CheckFolderName(c.typed).error(),
              "The folder name \"" + std::string(c.typed) +
                  "\" is a name the calculator keeps for itself (" + c.use + ").");
  }
  // ReservedNameUse returns the use by itself, without the message around it.
  EXPECT_EQ(ReservedNameUse("_kg"), "units and constants");
}

// main is the folder every calculator has: the default folder of an export,
// and no program's name.
TEST(CalculatorNames, MainIsAFolderOnly) {
  // "Main" folds to "main" and is accepted as a folder, yet it is refused as a program name and
  // gives no default.
  EXPECT_EQ(*CheckFolderName("Main"), "main");
  EXPECT_EQ(CheckProgramName("main").error(),
            "The program name \"main\" is a name the calculator keeps for itself (the folder "
            "every calculator has).");
  EXPECT_EQ(DefaultProgramName("main", ProgramForm::Matrix), "");
  // The file builder applies the same checks: folder "main" passes, while program name "main" or
  // folder "xmin" makes it fail.
  const ProgramFile folderMain =
      BuildProgramFile(":():Prgm:EndPrgm", "alg", "main", CalculatorModel::Ti89);
  EXPECT_TRUE(folderMain.ok()) << folderMain.error();
  EXPECT_FALSE(BuildProgramFile(":():Prgm:EndPrgm", "main", "main", CalculatorModel::Ti89).ok());
  EXPECT_FALSE(BuildProgramFile(":():Prgm:EndPrgm", "alg", "xmin", CalculatorModel::Ti89).ok());
}

}  // namespace
}  // namespace corvella
