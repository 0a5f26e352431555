// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's screen as it shows the menu bar that a program of one form
// sets up: the tabs, the pull-down of one menu with one entry highlighted, and
// the status line while the pull-down is open, drawn pixel by pixel at the
// calculator's resolution. Where the calculator's behaviour is not known for
// sure, the drawing makes its best guess and says so in `notes`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/calculator_model.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"

namespace corvella {

// A 1-bit screen, one byte per pixel (1 dark, 0 light), row by row.
class CalculatorScreen {
 public:
  CalculatorScreen(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool Dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && pixels_[Index(x, y)] != 0;
  }
  // Both clip at the screen's edges.
  void Set(int x, int y, bool dark);
  void Invert(int x, int y);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// What to show: the menu whose pull-down is open (1-based; 0 for none) and
// the entry place of that menu to highlight (0: the first shown, as the
// calculator opens a pull-down; an empty place highlights nothing).
struct PreviewRequest {
  CalculatorModel model = kDefaultCalculatorModel;
  ProgramForm form = ProgramForm::Matrix;
  int openMenu = 0;
  int entry = 0;
};

// One tab: its menu and the columns of its left and right separators (the
// right one may stand beyond the screen when the bar does not fit).
struct PreviewTab {
  int menu;
  int left;
  int right;
};

struct PreviewPullDown {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int entries = 0;  // all the entries the pull-down holds
  int inView = 0;
};

struct Preview {
  CalculatorScreen screen;
  std::vector<PreviewTab> tabs;
  int barWidth = 0;  // the column of the last tab's right separator
  bool barCut = false;
  std::optional<PreviewPullDown> pullDown;
  // Where the drawing guesses or cannot show what the calculator does.
  std::vector<std::string> notes;
};

// The screen's colours as 0xRRGGBB: its pale background and its dark pixels.
inline constexpr std::uint32_t kScreenLight = 0xC8D4BC;
inline constexpr std::uint32_t kScreenDark = 0x182028;

// The text of the status line while a pull-down is open, as calculator codes.
extern const std::string_view kPullDownStatusCodes;

Preview DrawPreview(const MenuBar& bar, const PreviewRequest& request);

// The menu of the tab at this pixel of the bar; nothing outside the tabs.
std::optional<int> MenuAtPixel(const Preview& preview, int x, int y);

}  // namespace corvella
