// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quoted_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

// Menu 1 "A"B" has entry 2 (ending in a store arrow) with a quote in
// description 1 and in description 3, and entry 4 whose quote stands after
// the 18 characters the standard form keeps; entry 5 is empty but keeps a
// quoted description; menu 2 is clean.
MenuBar BarWithQuotes() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "A\"B";
  bar.Menus(1).Item(2) = "Solve\xBB";
  bar.Menus(1).Description(2, 1) = "solve(\"x\")";
  bar.Menus(1).Description(2, 3) = "say \"hi\"";
  bar.Menus(1).Item(4) = std::string(18, 'x') + "\"";
  bar.Menus(1).Description(5, 1) = "\"";
  bar.Menus(2).Title = "Calc";
  bar.Menus(2).Item(1) = "Deriv";
  bar.Menus(3).Title = "\"unused\"";  // beyond MenuCount
  return bar;
}

struct Case {
  ProgramForm form;
  std::vector<QuotedText> expected;
};

class QuotedTextsByForm : public ::testing::TestWithParam<Case> {};

TEST_P(QuotedTextsByForm, FindsOnlyWhatTheFormCarries) {
  EXPECT_EQ(FindQuotedTexts(BarWithQuotes(), GetParam().form), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, QuotedTextsByForm,
    ::testing::Values(Case{ProgramForm::Matrix, {{1, 0, 0}, {1, 2, 1}, {1, 2, 3}, {1, 4, 0}}},
                      Case{ProgramForm::Standard, {{1, 0, 0}}},
                      Case{ProgramForm::Eqw, {{1, 0, 0}, {1, 2, 1}, {1, 4, 0}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(info.param.form == ProgramForm::Matrix     ? "Matrix"
                         : info.param.form == ProgramForm::Standard ? "Standard"
                                                                    : "Eqw");
    });

TEST(QuotedTexts, CleanBarHasNone) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "it's";
  EXPECT_TRUE(FindQuotedTexts(bar, ProgramForm::Matrix).empty());
}

TEST(QuotedTexts, DescribesEachPlaceOnItsLine) {
  const MenuBar bar = BarWithQuotes();
  EXPECT_EQ(DescribeQuotedTexts(bar, FindQuotedTexts(bar, ProgramForm::Eqw)),
            "menu 1 (A\"B)\n"
            "menu 1 (A\"B), entry 2 (Solve→), description 1\n"
            "menu 1 (A\"B), entry 4 (" +
                std::string(18, 'x') + "\")");
}

}  // namespace
}  // namespace corvella
