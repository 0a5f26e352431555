// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/builtin_names.h"

namespace corvella {
namespace {

TEST(CalculatorNames, BuiltInNamesComeFromTheShippedCommands) {
  const auto names = BuiltInNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_GT(names.size(), 250u);
  // "abs(" and "d(" name functions; "Custom" and "EndPrgm" commands.
  for (const char* name : {"abs", "d", "custom", "endprgm", "getconfg", "xor", "zoomtrig"})
    EXPECT_TRUE(IsBuiltInName(name)) << name;
  for (const char* name : {"alg", "abs(", "main", "eqwprgm1", "templib", "Custom"})
    EXPECT_FALSE(IsBuiltInName(name)) << name;
}

TEST(CalculatorNames, ValidNamesAreFoldedToLowerCase) {
  for (const auto& [typed, name] :
       {std::pair{"Alg", "alg"}, std::pair{"x", "x"}, std::pair{"A_1b2C3d", "a_1b2c3d"}}) {
    const CalculatorName checked = CheckCalculatorName(typed, "program name");
    EXPECT_TRUE(checked.ok()) << checked.error();
    EXPECT_EQ(*checked, name);
  }
}

TEST(CalculatorNames, DefaultProgramName) {
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Matrix), "alg");
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Standard), "alg");
  EXPECT_EQ(DefaultProgramName("Alg", ProgramForm::Eqw), "eqwprgm1");
  for (const char* field : {"", "my bar", "Custom", "9lives", "caf\xC3\xA9"})
    EXPECT_EQ(DefaultProgramName(field, ProgramForm::Matrix), "") << field;
}

}  // namespace
}  // namespace corvella
