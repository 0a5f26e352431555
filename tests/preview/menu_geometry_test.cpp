// SPDX-License-Identifier: GPL-3.0-or-later
// The check and the preview measure the bar and the pull-downs alike, for
// every calculator: where one says a tab or an entry does not fit, the other
// draws it so. And what each form puts into a pull-down, as both see it.

#include "model/menu_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/problems.h"
#include "preview/screen_preview.h"

namespace corvella {
namespace {

bool Has(const std::vector<Problem>& problems, ProblemKind kind) {
  for (const Problem& problem : problems)
    if (problem.kind == kind) return true;
  return false;
}

bool HasNote(const Preview& p, const std::string& part) {
  for (const std::string& note : p.notes)
    if (note.find(part) != std::string::npos) return true;
  return false;
}

TEST(MenuGeometry, CheckAndPreviewAgreeWhereTheBarStopsFitting) {
  for (const CalculatorFacts& calculator : kCalculatorModels) {
    bool sawBoth = false;
    for (std::size_t k = 0; k <= 30; ++k) {
      MenuBar bar;
      bar.NewMenuBar();
      for (const char* title : {"Tools", "Zoom", "Trace", "ReGraph", "Math", "Draw"})
        bar.Menus(bar.AddMenu(title)).Item(1) = "x";
      bar.Menus(bar.AddMenu(std::string(k, 'a') + "G")).Item(1) = "x";
      const bool tooWide =
          Has(CheckBar(bar, ProgramForm::Standard, calculator.model), ProblemKind::BarTooWide);
      const Preview preview = DrawPreview(bar, {calculator.model, ProgramForm::Standard, 0, 0});
      EXPECT_EQ(tooWide, preview.barCut) << calculator.name << " " << k;
      EXPECT_EQ(preview.barWidth, [&] {
        int width = 0;
        for (int m = 1; m <= bar.MenuCount; ++m) width += TabWidth(calculator, bar.Menus(m).Title);
        return width;
      }());
      sawBoth = sawBoth || tooWide;
    }
    EXPECT_TRUE(sawBoth) << calculator.name;
  }
}

TEST(MenuGeometry, CheckAndPreviewAgreeWhereAnEntryStopsFitting) {
  for (const CalculatorFacts& calculator : kCalculatorModels) {
    for (std::size_t length = 1; length <= kItemMaxLength; ++length) {
      MenuBar bar;
      bar.NewMenuBar();
      bar.Menus(bar.AddMenu("M")).Item(1) = std::string(length, 'w');
      const bool tooWide =
          Has(CheckBar(bar, ProgramForm::Eqw, calculator.model), ProblemKind::EntryTooWide);
      const Preview preview = DrawPreview(bar, {calculator.model, ProgramForm::Eqw, 1, 0});
      ASSERT_TRUE(preview.pullDown);
      EXPECT_EQ(tooWide, HasNote(preview, "wider than the screen"))
          << calculator.name << " " << length;
      // The right border: left + 6 x L + 14, L the length of "1:text".
      if (!tooWide) {
        EXPECT_EQ(preview.pullDown->right - preview.pullDown->left,
                  6 * (static_cast<int>(length) + 2) + 14);
      }
    }
  }
}

TEST(MenuGeometry, TheSmallFontsGIsFourPixelsWide) {
  EXPECT_EQ(SmallFontWidth('G'), 4);
  EXPECT_EQ(TabWidth(FactsOf(CalculatorModel::Ti89), "ReGraph"), 30);
}

TEST(MenuGeometry, ANinthMenuHasNoFKeyInTheCheckAndThePreview) {
  MenuBar bar;
  bar.NewMenuBar();
  for (const char* title : {"A", "B", "C", "D", "E", "F", "G", "H"}) bar.AddMenu(title);
  // A file may hold a ninth menu; the window cannot add one.
  bar.MenuCount = 9;
  bar.Menus(9).Title = "I";
  bar.Menus(9).Item(1) = "x";
  for (ProgramForm form : {ProgramForm::Matrix, ProgramForm::Standard, ProgramForm::Eqw}) {
    const std::vector<Problem> problems = CheckBar(bar, form, CalculatorModel::Ti89);
    ASSERT_TRUE(Has(problems, ProblemKind::NoFunctionKey));
    for (const Problem& problem : problems) {
      if (problem.kind != ProblemKind::NoFunctionKey) continue;
      EXPECT_EQ(problem.menu, 9);
      EXPECT_EQ(problem.weight, ProblemWeight::Warning);
      EXPECT_NE(problem.sentence.find("F8"), std::string::npos) << problem.sentence;
    }
  }
  const Preview preview = DrawPreview(bar, {CalculatorModel::Ti89, ProgramForm::Standard, 0, 0});
  ASSERT_EQ(preview.tabs.size(), 9u);
  EXPECT_TRUE(HasNote(preview, "Menu 9 has no F-key")) << preview.notes.size();
  // Eight menus: no such note and no such problem.
  bar.MenuCount = 8;
  EXPECT_FALSE(HasNote(DrawPreview(bar, {CalculatorModel::Ti89, ProgramForm::Standard, 0, 0}),
                       "has no F-key"));
  EXPECT_FALSE(
      Has(CheckBar(bar, ProgramForm::Standard, CalculatorModel::Ti89), ProblemKind::NoFunctionKey));
}

// Only the standard form cuts an entry to 18 characters; the EQW and Tavlo
// forms carry it whole, and the pull-down is as wide as the whole entry.
TEST(MenuGeometry, ThePullDownShowsEqwAndTavloEntriesWhole) {
  const std::string entry = "Twenty-one character";  // 20 characters
  MenuBar bar;
  bar.NewMenuBar();
  bar.Menus(bar.AddMenu("M")).Item(1) = entry + "s";
  struct Case {
    ProgramForm form;
    int shown;
  };
  for (const Case& c : {Case{ProgramForm::Standard, 18}, Case{ProgramForm::Eqw, 21},
                        Case{ProgramForm::Matrix, 21}}) {
    const Preview preview = DrawPreview(bar, {CalculatorModel::Ti89, c.form, 1, 0});
    ASSERT_TRUE(preview.pullDown);
    EXPECT_EQ(preview.pullDown->right - preview.pullDown->left, 6 * (c.shown + 2) + 14)
        << static_cast<int>(c.form);
    if (c.shown < 21) continue;
    // The last character's cell holds ink (light on the highlighted row).
    const int lastCell = preview.pullDown->left + 8 + 6 * (2 + 20);
    bool ink = false;
    for (int y = 17; y < 17 + 8; ++y)
      for (int x = lastCell; x < lastCell + 5; ++x) ink = ink || !preview.screen.Dark(x, y);
    EXPECT_TRUE(ink) << static_cast<int>(c.form);
  }
}

}  // namespace
}  // namespace corvella
