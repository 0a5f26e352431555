// SPDX-License-Identifier: GPL-3.0-or-later
// corvella-build --preview: the PNG holds the calculator's screen at its own
// size, with the bar, the pull-down and the status line where the calculator
// draws them, for the worked example and on each model.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <string>

#include "../storage/temp_folder.h"
#include "model/menu_bar.h"
#include "storage/menu_bar_file.h"
#include "tool_run.h"

namespace {

using corvella::testing_cli::RunBuildTool;
using corvella::testing_cli::ToolRun;
using corvella::testing_files::TempFolder;

const std::string kExample = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";

struct Shot {
  ToolRun run;
  QImage image;
};

Shot Preview(const TempFolder& folder, const std::string& args) {
  const std::string out = (folder.path() / "screen.png").string();
  std::filesystem::remove(out);
  Shot shot{RunBuildTool("--preview " + out + " " + args), QImage()};
  shot.image.load(QString::fromStdString(out));
  return shot;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

std::set<int> DarkColumns(const QImage& image, int y) {
  std::set<int> columns;
  for (int x = 0; x < image.width(); ++x)
    if (Dark(image, x, y)) columns.insert(x);
  return columns;
}

bool RowIs(const QImage& image, int y, int from, int to, bool dark) {
  for (int x = from; x <= to; ++x)
    if (Dark(image, x, y) != dark) return false;
  return true;
}

// The worked example (Alg: Solve, Factor; Calc: Deriv) in the standard form,
// Alg's pull-down open: tabs of 11 + 2 and 15 + 2 pixels, an empty box to 159;
// "2:Factor" is the longest line (8 characters): a box 6 x 8 + 15 wide at
// x = 0, two entries down to row 17 + 16.
TEST(CorvellaBuildPreview, WorkedExampleOnTheTi89) {
  TempFolder folder;
  const Shot shot = Preview(folder, "--form std --menu 1 " + kExample);
  ASSERT_EQ(shot.run.exit_code, 0) << shot.run.err;
  EXPECT_EQ(shot.run.out, "");
  ASSERT_EQ(shot.image.size(), QSize(160, 100));
  EXPECT_EQ(DarkColumns(shot.image, 14),
            (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 159}));  // Alg open
  EXPECT_TRUE(RowIs(shot.image, 15, 0, 159, true));
  for (int y = 16; y <= 33; ++y) {
    EXPECT_TRUE(Dark(shot.image, 0, y)) << y;
    EXPECT_TRUE(Dark(shot.image, 62, y)) << y;
    EXPECT_FALSE(Dark(shot.image, 63, y)) << y;
  }
  EXPECT_TRUE(RowIs(shot.image, 16, 0, 62, true));  // the first entry highlighted
  EXPECT_TRUE(RowIs(shot.image, 32, 1, 61, false));
  EXPECT_TRUE(RowIs(shot.image, 33, 0, 62, true));
  EXPECT_TRUE(RowIs(shot.image, 34, 0, 159, false));
  EXPECT_TRUE(RowIs(shot.image, 93, 0, 159, true));
  EXPECT_FALSE(RowIs(shot.image, 97, 0, 159, false));  // the status line's text

  // Closed: separators only in row 13, nothing under the bar, no status text.
  const Shot closed = Preview(folder, kExample);
  ASSERT_EQ(closed.run.exit_code, 0) << closed.run.err;
  EXPECT_EQ(DarkColumns(closed.image, 13), (std::set<int>{0, 13, 30, 159}));
  for (int y = 16; y < 93; ++y) EXPECT_TRUE(RowIs(closed.image, y, 0, 159, false)) << y;
  for (int y = 95; y < 100; ++y) EXPECT_TRUE(RowIs(closed.image, y, 0, 159, false)) << y;
}

TEST(CorvellaBuildPreview, Ti92PlusAndVoyage200ScreensWithMediumFontTabs) {
  TempFolder folder;
  for (const std::string model : {"ti92p", "v200"}) {
    const Shot shot = Preview(folder, "--model " + model + " --form eqw --menu 2 " + kExample);
    ASSERT_EQ(shot.run.exit_code, 0) << shot.run.err;
    ASSERT_EQ(shot.image.size(), QSize(240, 128));
    EXPECT_TRUE(RowIs(shot.image, 17, 0, 239, true));
    EXPECT_TRUE(RowIs(shot.image, 121, 0, 239, true));
    // Tabs of 6 x characters + 3: Alg 21, Calc 27; Calc's pull-down at 21.
    EXPECT_EQ(DarkColumns(shot.image, 7).count(21), 1u);
    EXPECT_TRUE(RowIs(shot.image, 16, 22, 47, true));  // Calc open, inverted
    EXPECT_TRUE(Dark(shot.image, 21, 22));
    EXPECT_TRUE(Dark(shot.image, 21 + 6 * 7 + 14, 22));  // "1:Deriv"
    EXPECT_TRUE(RowIs(shot.image, 19 + 8, 21, 21 + 6 * 7 + 14, true));
    EXPECT_NE(shot.run.err.find("approximate"), std::string::npos);
  }
}

TEST(CorvellaBuildPreview, ABarWiderThanTheScreenIsNoted) {
  TempFolder folder;
  corvella::MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 8;
  for (int m = 1; m <= 8; ++m) bar.Menus(m).Title = "Menu " + std::to_string(m);
  folder.Write("wide.dat", corvella::MenuBarFileText(bar));
  const Shot shot = Preview(folder, (folder.path() / "wide.dat").string());
  ASSERT_EQ(shot.run.exit_code, 0);
  EXPECT_NE(shot.run.err.find("note: The bar is"), std::string::npos) << shot.run.err;
  EXPECT_NE(Dark(shot.image, 159, 0), Dark(shot.image, 159, 1));
}

TEST(CorvellaBuildPreview, RefusalsWriteNoImage) {
  TempFolder folder;
  const std::string out = (folder.path() / "screen.png").string();
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--preview " + out + " --menu 3 " + kExample, 1, "there is no menu 3"},
      {"--preview " + out + " --menu 9 " + kExample, 2, "--menu takes"},
      {"--preview " + out + " --model ti83 " + kExample, 2, "unknown calculator \"ti83\""},
      {"--menu 1 " + kExample, 2, "--menu goes with --preview"},
      {"--preview " + out + " --export x.89p " + kExample, 2,
       "--preview goes apart from --export and --send"},
      {"--preview " + out + " " + (folder.path() / "missing.dat").string(), 1, "cannot read"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunBuildTool(c.args);
    EXPECT_EQ(run.exit_code, c.status) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
  }
  const ToolRun help = RunBuildTool("--help");
  EXPECT_NE(help.out.find("--preview OUT.png"), std::string::npos);
  EXPECT_NE(help.out.find("--menu N"), std::string::npos);
}

}  // namespace
