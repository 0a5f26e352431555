// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's geometry against what the calculator draws: separators from
// the small font's widths, the tabs' corners, the inverted open tab, the
// pull-down's borders from its longest entry and its entry count, the
// 8-entry limit, the flush-right box, the status line; and against the TI-89
// frames measured on a real calculator (tests/preview/data), with the glyph
// shapes masked out, since the shapes are this program's own.

#include "preview/screen_preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "preview/preview_fonts.h"

namespace corvella {
namespace {

using Menus = std::vector<std::pair<std::string, std::vector<std::string>>>;

MenuBar Bar(const Menus& menus) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = static_cast<std::int16_t>(menus.size());
  for (std::size_t m = 0; m < menus.size(); ++m) {
    MenuRecord& record = bar.Menus(static_cast<int>(m) + 1);
    record.Title = menus[m].first;
    for (std::size_t e = 0; e < menus[m].second.size(); ++e)
      record.Item(static_cast<int>(e) + 1) = menus[m].second[e];
  }
  return bar;
}

Preview Draw(const MenuBar& bar, int openMenu = 0, int entry = 0,
             ProgramForm form = ProgramForm::Standard,
             CalculatorModel model = CalculatorModel::Ti89) {
  return DrawPreview(bar, PreviewRequest{model, form, openMenu, entry});
}

std::set<int> DarkColumns(const Preview& p, int y) {
  std::set<int> columns;
  for (int x = 0; x < p.screen.width(); ++x)
    if (p.screen.Dark(x, y)) columns.insert(x);
  return columns;
}

bool RowDark(const Preview& p, int y, int from, int to) {
  for (int x = from; x <= to; ++x)
    if (!p.screen.Dark(x, y)) return false;
  return true;
}

bool RowLight(const Preview& p, int y, int from, int to) {
  for (int x = from; x <= to; ++x)
    if (p.screen.Dark(x, y)) return false;
  return true;
}

bool HasNote(const Preview& p, const std::string& part) {
  for (const std::string& note : p.notes)
    if (note.find(part) != std::string::npos) return true;
  return false;
}

// A measured frame: row number, then one character per pixel ('#' dark).
class Frame {
 public:
  explicit Frame(const std::string& name) {
    std::ifstream in(std::string(CORVELLA_TEST_DATA) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      int y = 0;
      std::string pixels;
      if (fields >> y >> pixels) rows_[y] = pixels;
    }
  }
  bool Dark(int x, int y) const { return rows_.at(y).at(static_cast<std::size_t>(x)) == '#'; }
  bool empty() const { return rows_.empty(); }

 private:
  std::map<int, std::string> rows_;
};

struct Rect {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The pixels of `area` where the drawing differs from the frame, skipping
// the masked rectangles (where glyphs stand).
std::vector<std::string> Differences(const Preview& p, const Frame& frame, Rect area,
                                     const std::vector<Rect>& masks) {
  std::vector<std::string> differences;
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x) {
      bool masked = false;
      for (const Rect& mask : masks) masked = masked || mask.Holds(x, y);
      if (!masked && p.screen.Dark(x, y) != frame.Dark(x, y))
        differences.push_back(std::to_string(x) + "," + std::to_string(y));
    }
  return differences;
}

// The glyphs of a TI-89 tab: its F-key label (8 pixels, centred with the
// triangle) and its title.
void MaskTabTexts(const PreviewTab& tab, int titleWidth, std::vector<Rect>& masks) {
  const int label = tab.left + 1 + (tab.right - tab.left - 1 - 12 + 1) / 2;
  masks.push_back({label, 2, label + 7, 6});
  masks.push_back({tab.left + 1, 8, tab.left + titleWidth, 12});
}

TEST(ScreenPreview, SeparatorsStandAfterEachTitlesWidthPlusTwo) {
  const Preview p = Draw(Bar({{"Tools", {"a"}},
                              {"Zoom", {"a"}},
                              {"Trace", {}},
                              {"ReGraph", {}},
                              {"Math", {"a"}},
                              {"Draw", {"a"}},
                              {"Pen", {"a"}}}));
  std::vector<int> separators;
  for (const PreviewTab& tab : p.tabs) separators.push_back(tab.left);
  separators.push_back(p.tabs.back().right);
  // The measured frame: G is 4 pixels wide, so ReGraph's tab ends at 92.
  EXPECT_EQ(separators, (std::vector<int>{0, 20, 40, 62, 92, 111, 131, 145}));
  // Row 13 shows only the separators, and the empty box's right edge at 159.
  EXPECT_EQ(DarkColumns(p, 13), (std::set<int>{0, 20, 40, 62, 92, 111, 131, 145, 159}));
  EXPECT_TRUE(RowDark(p, 15, 0, 159));
  EXPECT_FALSE(p.barCut);
  // Blanks count two pixels each.
  const Preview spaced = Draw(Bar({{"A B", {}}, {"C", {}}}));
  EXPECT_EQ(spaced.tabs[1].left, 4 + 2 + 4 + 2);
}

TEST(ScreenPreview, ClosedBarMatchesTheMeasuredFrame) {
  const Frame frame("ti89_bar_closed.txt");
  ASSERT_FALSE(frame.empty());
  const std::vector<std::pair<std::string, bool>> tabs = {
      {"Tools", true}, {"Zoom", true}, {"Trace", false}, {"Regraph", false},
      {"Math", true},  {"Draw", true}, {"Pen", true}};
  Menus menus;
  for (const auto& [title, pullDown] : tabs)
    menus.push_back({title, pullDown ? std::vector<std::string>{"x"} : std::vector<std::string>{}});
  const Preview p = Draw(Bar(menus));
  ASSERT_EQ(p.tabs.size(), 7u);
  EXPECT_EQ(p.tabs.back().right, 145);
  std::vector<Rect> masks;
  for (const PreviewTab& tab : p.tabs) MaskTabTexts(tab, tab.right - tab.left - 2, masks);
  masks.push_back({147, 2, 157, 12});  // what the measured program drew inside the empty box
  EXPECT_EQ(Differences(p, frame, {0, 0, 159, 15}, masks), std::vector<std::string>{});
}

// Titles of the measured frame's widths (27, 31, 40, 27, 24 pixels) and a
// second menu of six entries, the longest 11 characters.
MenuBar MeasuredPullDownBar() {
  return Bar({{"aaaaaaf", {"x"}},
              {"aaaaaaaf", {"Aaaaa", "Bbbbbbb", "Ccccc", "Dd", "Eeeeee", "Fffffffffff"}},
              {"aaaaaaaaaa", {"x"}},
              {"aaaaaaf", {"x"}},
              {"aaaaaa", {"x"}}});
}

TEST(ScreenPreview, OpenPullDownMatchesTheMeasuredFrame) {
  const Frame frame("ti89_pull_down_open.txt");
  ASSERT_FALSE(frame.empty());
  const Preview p = Draw(MeasuredPullDownBar(), 2);
  ASSERT_TRUE(p.pullDown);
  EXPECT_EQ(p.pullDown->left, 29);
  // The measured frame's right border: 6 x 13 + 15 pixels wide, borders
  // included, so at 29 + 6 x 13 + 14.
  EXPECT_EQ(p.pullDown->right, 121);
  EXPECT_EQ(p.pullDown->bottom, 65);
  std::vector<Rect> masks;
  for (const PreviewTab& tab : p.tabs) MaskTabTexts(tab, tab.right - tab.left - 2, masks);
  for (int i = 0; i < 6; ++i) masks.push_back({37, 17 + 8 * i, 37 + 6 * 13 - 1, 17 + 8 * i + 7});
  // The bar with the inverted open tab, then everything below it but the
  // frame's own two left columns (the graph behind the pull-down).
  EXPECT_EQ(Differences(p, frame, {0, 0, 159, 15}, masks), std::vector<std::string>{});
  EXPECT_EQ(Differences(p, frame, {2, 16, 159, 66}, masks), std::vector<std::string>{});
}

TEST(ScreenPreview, OpenTabIsInvertedAndClosedTabsKeepRowsThirteenAndFourteenBlank) {
  const Preview p = Draw(MeasuredPullDownBar(), 2);
  EXPECT_TRUE(RowDark(p, 13, 29, 62));
  EXPECT_TRUE(RowDark(p, 14, 29, 62));
  EXPECT_TRUE(RowDark(p, 1, 30, 61));
  EXPECT_TRUE(RowLight(p, 13, 1, 28));
  EXPECT_TRUE(RowLight(p, 14, 63, 103));
  const Preview closed = Draw(MeasuredPullDownBar());
  EXPECT_FALSE(closed.pullDown);
  EXPECT_TRUE(RowLight(closed, 13, 30, 61));
}

TEST(ScreenPreview, StatusLineReadsThePullDownHintWhileOpen) {
  const Frame frame("ti89_status_line.txt");
  ASSERT_FALSE(frame.empty());
  const Preview p = Draw(MeasuredPullDownBar(), 2);
  EXPECT_TRUE(RowDark(p, 93, 0, 159));
  EXPECT_TRUE(RowLight(p, 94, 0, 159));
  // The text's first and last inked columns are the calculator's: its
  // characters stand where the small font's widths put them.
  auto inked = [](auto dark) {
    std::set<int> columns;
    for (int y = 95; y <= 99; ++y)
      for (int x = 0; x < 160; ++x)
        if (dark(x, y)) columns.insert(x);
    return columns;
  };
  const std::set<int> ours = inked([&](int x, int y) { return p.screen.Dark(x, y); });
  const std::set<int> measured = inked([&](int x, int y) { return frame.Dark(x, y); });
  ASSERT_FALSE(ours.empty());
  EXPECT_EQ(*ours.begin(), *measured.begin());
  EXPECT_EQ(*ours.rbegin(), *measured.rbegin());
  const Preview closed = Draw(MeasuredPullDownBar());
  for (int y = 95; y <= 99; ++y) EXPECT_TRUE(RowLight(closed, y, 0, 159)) << y;
}

TEST(ScreenPreview, PullDownWidthComesFromTheLongestNumberedEntry) {
  struct Case {
    ProgramForm form;
    std::vector<std::string> entries;
    int open;
    int left, right, bottom;
  };
  const std::string long25(25, 'w');
  const std::vector<Case> cases = {
      // Open at its tab's left separator, 6 x ("1:" + 3) + 15 pixels wide.
      {ProgramForm::Standard, {"abc"}, 2, 29, 29 + 6 * 5 + 14, 17 + 8},
      // The standard form cuts entries to 18 characters; the others keep them.
      {ProgramForm::Standard, {long25, "b"}, 1, 0, 6 * 20 + 14, 17 + 16},
      {ProgramForm::Eqw, {"abcdefghijklmnopq", "b"}, 1, 0, 6 * 19 + 14, 17 + 16},
      // Too wide to stand at its tab: flush right at 159.
      {ProgramForm::Eqw, {std::string(18, 'w')}, 2, 159 - (6 * 20 + 14), 159, 17 + 8},
      {ProgramForm::Standard, {long25}, 2, 159 - (6 * 20 + 14), 159, 17 + 8},
  };
  for (const Case& c : cases) {
    const Preview p = Draw(Bar({{"Algebra", c.entries}, {"Calc", c.entries}}), c.open, 0, c.form);
    ASSERT_TRUE(p.pullDown);
    EXPECT_EQ(p.pullDown->left, c.left) << c.entries[0];
    EXPECT_EQ(p.pullDown->right, c.right) << c.entries[0];
    EXPECT_EQ(p.pullDown->bottom, c.bottom) << c.entries[0];
    for (int y = 16; y <= c.bottom; ++y) {
      EXPECT_TRUE(p.screen.Dark(c.left, y)) << y;
      EXPECT_TRUE(p.screen.Dark(c.right, y)) << y;
    }
    EXPECT_TRUE(RowDark(p, c.bottom, c.left, c.right));
    EXPECT_TRUE(RowLight(p, c.bottom + 1, c.left, c.right));
  }
}

TEST(ScreenPreview, EmptyEntriesCloseUpAndShortEntriesKeepTheLongestsWidth) {
  MenuBar bar = Bar({{"Alg", {}}});
  bar.Menus(1).Item(3) = "Solve";
  bar.Menus(1).Item(7) = "Factorise";
  for (ProgramForm form : {ProgramForm::Standard, ProgramForm::Eqw, ProgramForm::Matrix}) {
    const Preview p = Draw(bar, 1, 0, form);
    ASSERT_TRUE(p.pullDown);
    EXPECT_EQ(p.pullDown->entries, 2);
    EXPECT_EQ(p.pullDown->bottom, 17 + 16);
    EXPECT_EQ(p.pullDown->right, 6 * 11 + 14);
  }
}

TEST(ScreenPreview, AtMostEightEntriesInViewWithTheDownArrowOnTheEighth) {
  const int markX = 8 + 6;  // the cell of the eighth's ":" in a box at x = 0
  const int markY = 17 + 8 * 7;
  auto cellIs = [&](const Preview& p, std::uint8_t code) {
    const PreviewGlyph glyph = MediumGlyph(code);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 6; ++c)
        if (p.screen.Dark(markX + c, markY + r) != ((glyph.rows[r] >> c) & 1)) return false;
    return true;
  };
  for (int count : {8, 9, 10}) {
    const std::vector<std::string> entries(static_cast<std::size_t>(count), "entry");
    const Preview p = Draw(Bar({{"Alg", entries}}), 1);
    ASSERT_TRUE(p.pullDown);
    EXPECT_EQ(p.pullDown->inView, 8);
    EXPECT_EQ(p.pullDown->entries, count);
    EXPECT_EQ(p.pullDown->bottom, 17 + 64) << count;
    EXPECT_TRUE(cellIs(p, count > 8 ? 0x18 : ':')) << count;
    EXPECT_EQ(HasNote(p, "\"A:\""), count == 10);
  }
}

TEST(ScreenPreview, HighlightedEntryIsInvertedAcrossTheBoxsInnerWidth) {
  MenuBar bar = Bar({{"Alg", {"one", "two", "three"}}});
  // The first (as the pull-down opens) also takes row 16.
  const Preview first = Draw(bar, 1);
  EXPECT_TRUE(RowDark(first, 16, 1, first.pullDown->right - 1));
  EXPECT_TRUE(RowDark(first, 24, 1, first.pullDown->right - 1));
  EXPECT_TRUE(RowLight(first, 32, 1, first.pullDown->right - 1));
  // The entry being edited: place 3, the third line, rows 33-40.
  const Preview third = Draw(bar, 1, 3);
  EXPECT_TRUE(RowLight(third, 16, 1, third.pullDown->right - 1));
  EXPECT_TRUE(RowDark(third, 33, 1, 7));
  EXPECT_TRUE(RowDark(third, 40, 1, third.pullDown->right - 1));
  EXPECT_TRUE(RowLight(third, 32, 1, third.pullDown->right - 1));
  // An empty place is not in the pull-down: nothing is highlighted.
  const Preview none = Draw(bar, 1, 5);
  EXPECT_TRUE(RowLight(none, 16, 1, none.pullDown->right - 1));
  for (int y = 17; y < none.pullDown->bottom; y += 8) EXPECT_FALSE(none.screen.Dark(1, y)) << y;
  // The tenth entry being edited scrolls it into view.
  const Preview scrolled = Draw(Bar({{"Alg", std::vector<std::string>(10, "entry")}}), 1, 10);
  EXPECT_TRUE(RowDark(scrolled, 17 + 8 * 7 + 7, 1, scrolled.pullDown->right - 1));
  EXPECT_TRUE(RowLight(scrolled, 17 + 8 * 6 + 7, 1, scrolled.pullDown->right - 1));
  EXPECT_TRUE(HasNote(scrolled, "up arrow"));
}

TEST(ScreenPreview, LastTabTakesALeftoverPixelAndABarTooWideIsCut) {
  // Widths 4 x 39 + 2 = 158: one pixel short of 159.
  const Preview leftover = Draw(Bar({{std::string(39, 'a'), {}}}));
  EXPECT_EQ(leftover.tabs.back().right, 159);
  EXPECT_EQ(DarkColumns(leftover, 13), (std::set<int>{0, 159}));
  // Two pixels short: an empty box of its own.
  const Preview box = Draw(Bar({{std::string(38, 'a') + "f", {}}}));
  EXPECT_EQ(DarkColumns(box, 13), (std::set<int>{0, 157, 159}));

  const Preview cut = Draw(Bar({{std::string(25, 'W'), {}}, {std::string(25, 'M'), {}}}));
  EXPECT_TRUE(cut.barCut);
  EXPECT_EQ(cut.barWidth, 2 * (25 * 6 + 2));
  EXPECT_TRUE(HasNote(cut, "does not fit"));
  // The cut is marked by a dotted pair of columns at the right edge.
  for (int y = 0; y < 15; ++y) {
    EXPECT_EQ(cut.screen.Dark(159, y), y % 2 == 0) << y;
    EXPECT_EQ(cut.screen.Dark(158, y), y % 2 == 1) << y;
  }
  EXPECT_FALSE(leftover.barCut);
  EXPECT_FALSE(HasNote(leftover, "does not fit"));
}

TEST(ScreenPreview, Ti92PlusAndVoyage200DrawOnTheirLargerScreen) {
  for (CalculatorModel model : {CalculatorModel::Ti92Plus, CalculatorModel::Voyage200}) {
    const Preview p =
        Draw(Bar({{"Zoom", {"a", "b"}}, {"Trace", {"c"}}}), 1, 0, ProgramForm::Standard, model);
    EXPECT_EQ(p.screen.width(), 240);
    EXPECT_EQ(p.screen.height(), 128);
    EXPECT_EQ(p.screen.pixels().size(), 240u * 128u);
    EXPECT_TRUE(RowDark(p, 17, 0, 239));
    EXPECT_TRUE(RowDark(p, 121, 0, 239));
    // Tabs of 6 x characters + 3: Zoom 27, Trace 33.
    EXPECT_EQ(p.tabs[1].left, 27);
    EXPECT_EQ(p.tabs[1].right, 60);
    const Preview closed =
        Draw(Bar({{"Zoom", {"a", "b"}}, {"Trace", {"c"}}}), 0, 0, ProgramForm::Standard, model);
    EXPECT_EQ(DarkColumns(closed, 16), (std::set<int>{0, 27, 60, 239}));
    ASSERT_TRUE(p.pullDown);
    EXPECT_EQ(p.pullDown->bottom, 19 + 16);
    EXPECT_EQ(p.pullDown->right, 6 * 3 + 14);
    EXPECT_TRUE(HasNote(p, "approximate"));
  }
  EXPECT_FALSE(HasNote(Draw(Bar({{"Zoom", {}}})), "approximate"));
}

TEST(ScreenPreview, GuessesAreNamed) {
  const Preview narrow = Draw(Bar({{"A", {"x"}}, {"Tools", {}}}), 2);
  EXPECT_TRUE(HasNote(narrow, "narrower than its F-key label"));
  EXPECT_TRUE(HasNote(narrow, "Menu 2 has no entries"));
  EXPECT_FALSE(narrow.pullDown);
  EXPECT_TRUE(RowLight(narrow, 13, 7, 19));  // the empty menu's tab is not inverted
  const Preview fits = Draw(Bar({{"Alg", {"x"}}, {"Tools", {}}}), 1);
  EXPECT_FALSE(HasNote(fits, "narrower"));
  EXPECT_FALSE(HasNote(fits, "has no entries"));
  EXPECT_FALSE(HasNote(fits, "Tavlo"));
  EXPECT_TRUE(HasNote(Draw(Bar({{"Alg", {"x"}}}), 1, 0, ProgramForm::Matrix), "Tavlo"));
}

TEST(ScreenPreview, MenuAtPixelFindsTheTabUnderAClick) {
  const Preview p = Draw(MeasuredPullDownBar());
  EXPECT_EQ(MenuAtPixel(p, 10, 8), 1);
  EXPECT_EQ(MenuAtPixel(p, 30, 3), 2);
  EXPECT_EQ(MenuAtPixel(p, 140, 14), 5);
  EXPECT_EQ(MenuAtPixel(p, 29, 8), std::nullopt);   // a separator
  EXPECT_EQ(MenuAtPixel(p, 10, 15), std::nullopt);  // the line under the bar
}

TEST(PreviewFonts, GlyphsStayInsideTheirCells) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const PreviewGlyph small = SmallGlyph(c);
    const PreviewGlyph medium = MediumGlyph(c);
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(small.rows[r] >> (SmallFontWidth(c) - 1), 0) << code << " row " << r;
      if (r >= kSmallFontHeight) {
        EXPECT_EQ(small.rows[r], 0) << code;
      }
      EXPECT_EQ(medium.rows[r] >> 5, 0) << code << " row " << r;
      if (r == 7) {
        EXPECT_EQ(medium.rows[r], 0) << code;
      }
    }
  }
  // Printable ASCII has drawn shapes in both fonts.
  for (int code = 0x21; code < 0x7F; ++code) {
    EXPECT_TRUE(SmallGlyph(static_cast<std::uint8_t>(code)).drawn) << code;
    EXPECT_TRUE(MediumGlyph(static_cast<std::uint8_t>(code)).drawn) << code;
  }
}

}  // namespace
}  // namespace corvella
