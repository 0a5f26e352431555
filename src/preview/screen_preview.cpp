// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/screen_preview.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "model/calculator_characters.h"
#include "model/menu_geometry.h"
#include "preview/preview_fonts.h"

namespace corvella {

namespace {

// Top row of the F-key label inside a tab.
constexpr int kLabelRow = 2;
// Top row of the tab titles.
constexpr int kTitleRow = 8;
// The pull-down shows at most this many entry rows and scrolls past that.
constexpr int kMaxInView = 8;
// The status separator line stands this many rows above the screen's bottom.
constexpr int kStatusRows = 7;
// These codes replace the ":" mark on the first or last visible row of a scrolled pull-down.
constexpr std::uint8_t kUpArrow = 0x17;
constexpr std::uint8_t kDownArrow = 0x18;

// Draws onto a CalculatorScreen whose Set and Invert ignore pixels outside it, so shapes may run
// past the edges. It also remembers whether any glyph without a drawn shape was used.
class Painter {
 public:
  explicit Painter(CalculatorScreen& screen) : screen_(screen) {}

  // Both ends are inclusive; when from > to, nothing is drawn.
  void Row(int y, int from, int to) {
    for (int x = from; x <= to; ++x) screen_.Set(x, y, true);
  }
  void Column(int x, int from, int to) {
    for (int y = from; y <= to; ++y) screen_.Set(x, y, true);
  }
  void Clear(int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) screen_.Set(x, y, false);
  }
  // Flipping rather than setting means a second inversion restores the pixels.
  void InvertRow(int y, int from, int to) {
    for (int x = from; x <= to; ++x) screen_.Invert(x, y);
  }

  // Glyph pixels, cut to the columns [clipLeft, clipRight].
  void Glyph(const PreviewGlyph& glyph, int x, int y, int clipLeft, int clipRight) {
    // The set bits are walked from lowest to highest: countr_zero gives the column of the lowest
    // one, and bits &= bits - 1 clears it. For example, 0b10100 sets columns x+2 and x+4.
    for (int r = 0; r < kMediumCellHeight; ++r)
      for (unsigned bits = glyph.rows[static_cast<std::size_t>(r)]; bits != 0; bits &= bits - 1) {
        const int column = x + std::countr_zero(bits);
        if (column >= clipLeft && column <= clipRight) screen_.Set(column, y + r, true);
      }
    // A single flag is enough; DrawPreview adds the note about boxes once.
    if (!glyph.drawn) boxes_ = true;
  }

  // Small-font codes from x; returns the x after them.
  int Small(std::string_view codes, int x, int y, int clipRight) {
    for (char c : codes) {
      const auto code = static_cast<std::uint8_t>(c);
      // The glyph is drawn one pixel in, because the small font's first column is blank. The pen
      // advances by the calculator's width, not by the glyph's ink.
      Glyph(SmallGlyph(code), x + 1, y, 0, clipRight);
      x += SmallFontWidth(code);
    }
    return x;
  }
  // The medium font uses a fixed cell width. clipLeft is also applied, so text cannot cross a
  // border on its left.
  int Medium(std::string_view codes, int x, int y, int clipLeft, int clipRight) {
    for (char c : codes) {
      Glyph(MediumGlyph(static_cast<std::uint8_t>(c)), x, y, clipLeft, clipRight);
      x += kMediumCellWidth;
    }
    return x;
  }

  bool boxes() const { return boxes_; }

 private:
  CalculatorScreen& screen_;
  bool boxes_ = false;
};

// Maps each byte through MenuCode to the fonts' codes; the output keeps the input's length.
std::string Codes(std::string_view bytes) {
  std::string codes(bytes.size(), '\0');
  std::transform(bytes.begin(), bytes.end(), codes.begin(),
                 [](char b) { return static_cast<char>(MenuCode(b)); });
  return codes;
}

// The entries of a menu as the program of the form carries them: the empty
// ones left out (the forms list only entries that hold a text), each with
// its place in the document.
std::vector<std::pair<int, std::string>> ShownEntries(const MenuRecord& menu, ProgramForm form) {
  // The document's entry number is kept next to the text, so a highlight can still match
  // request.entry after empty entries are skipped. For example, with entries 1 and 3 filled, the
  // list indexes 0 and 1 hold numbers 1 and 3.
  std::vector<std::pair<int, std::string>> entries;
  for (int e = 1; e <= kEntries; ++e) {
    const std::string& item = menu.Item(e);
    if (item.empty()) continue;
    entries.emplace_back(e, CarriedItem(form, item));
  }
  return entries;
}

// The rows of a tab's top corner: how far in from its separator the outline
// stands in rows 0, 1 and 2. At the screen's edges the corner is one step deeper.
int CornerInset(int row, bool atEdge) {
  // Row 0 is inset 2, row 1 is inset 1, and later rows 0. At an edge, rows 0 to 2 go one deeper:
  // 3, 2, 1.
  const int inset = row == 0 ? 2 : row == 1 ? 1 : 0;
  return atEdge && row <= 2 ? inset + 1 : inset;
}

// Draws the top line between the corners, then one pixel on each side per row down to the row
// above barLine.
void TabOutline(Painter& paint, const CalculatorFacts& g, int left, int right) {
  const bool leftEdge = left == 0;
  const bool rightEdge = right == g.screenWidth - 1;
  paint.Row(0, left + CornerInset(0, leftEdge), right - CornerInset(0, rightEdge));
  for (int row = 1; row < g.barLine; ++row) {
    // A Row whose from equals to draws the single side pixel of that row.
    paint.Row(row, left + CornerInset(row, leftEdge), left + CornerInset(row, leftEdge));
    paint.Row(row, right - CornerInset(row, rightEdge), right - CornerInset(row, rightEdge));
  }
}

// Inverts the tab's inside, one pixel within each side of the outline, in rows 1 to barLine - 1.
void InvertTab(Painter& paint, const CalculatorFacts& g, int left, int right) {
  const bool leftEdge = left == 0;
  const bool rightEdge = right == g.screenWidth - 1;
  for (int row = 1; row < g.barLine; ++row)
    paint.InvertRow(row, left + CornerInset(row, leftEdge) + 1,
                    right - CornerInset(row, rightEdge) - 1);
}

// Whether the label fits the tab; where the calculator puts one that does not
// is not known.
bool FKeyLabel(Painter& paint, const CalculatorFacts& g, int menu, int left, int right,
               bool hasPullDown) {
  // Width between the two separator columns, which are excluded.
  const int inside = right - left - 1;
  // Centred as if the triangle were always there, rounding up.
  const int offset =
      inside >= g.labelWidth ? (inside - g.labelWidth + 1) / 2 : -((g.labelWidth - inside) / 2);
  // For example, inside 20 and labelWidth 9 give offset (20 - 9 + 1) / 2 = 6. Inside 7 gives -(2 /
  // 2) = -1, so the label starts one pixel left of the inside.
  const int x = left + 1 + offset;
  // A one-digit label; the callers pass only menus up to kFunctionKeys.
  const char label[] = {'F', static_cast<char>('0' + menu)};
  // Clipped at right - 1 so the label never draws over the right separator.
  const int after = paint.Small(std::string_view(label, 2), x, kLabelRow, right - 1);
  // The triangle points down: rows of width, width - 2, ... pixels.
  if (hasPullDown)
    for (int row = 0; row * 2 < g.triangleWidth; ++row)
      paint.Row(kLabelRow + 2 + row, after + 1 + row, after + g.triangleWidth - row);
  // The label is drawn either way; the result tells the caller whether it fitted.
  return inside >= g.labelWidth;
}

}  // namespace

// Drawn in the status line only while a pull-down is shown.
const std::string_view kPullDownStatusCodes = "TYPE OR USE \x15\x16\x17\x18 + [ENTER] OR [ESC]";

// One byte per pixel, with 0 meaning light; the screen starts all light.
CalculatorScreen::CalculatorScreen(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {}

void CalculatorScreen::Set(int x, int y, bool dark) {
  // Out-of-range pixels are dropped, so painters need not clip against the screen.
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = dark ? 1 : 0;
}

void CalculatorScreen::Invert(int x, int y) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] ^= 1;
}

Preview DrawPreview(const MenuBar& bar, const PreviewRequest& request) {
  const CalculatorFacts& g = FactsOf(request.model);
  Preview preview{CalculatorScreen(g.screenWidth, g.screenHeight), {}, 0, false, std::nullopt, {}};
  Painter paint(preview.screen);
  // A file may hold a menu in the ninth place, after the F-keys' eight.
  const int count = std::clamp<int>(bar.MenuCount, 0, kMenuPlaces);

  if (!g.widthsMeasured)
    preview.notes.push_back(std::string(g.name) +
                            ": the tab widths and the pull-down are approximate.");
  if (request.form == ProgramForm::Matrix)
    preview.notes.push_back(std::string(GrammarOf(request.form).name) +
                            ": drawn as the calculator's own menu, assuming convlib leaves "
                            "out empty entries.");

  // Separators from the titles' widths.
  std::vector<std::string> titles;
  int x = 0;
  // Tabs share their separators: each tab's right is the next tab's left. For example, widths 20
  // and 25 give tabs [0,20] and [20,45].
  for (int m = 1; m <= count; ++m) {
    titles.push_back(Codes(bar.Menus(m).Title));
    const int width = TabWidth(g, bar.Menus(m).Title);
    preview.tabs.push_back({m, x, x + width});
    x += width;
  }
  preview.barWidth = x;
  const int last = g.screenWidth - 1;
  // A bar ending one pixel short of the last column gives that pixel to the last tab instead of
  // leaving a one-pixel gap. For example, width 160 gives last 159, and x = 158 makes the last
  // right 159.
  if (!preview.tabs.empty() && x == last - 1)
    preview.tabs.back().right = last;  // the leftover pixel
  preview.barCut = x > last;

  bool narrowTab = false;
  for (const PreviewTab& tab : preview.tabs) {
    // Tabs that start at or past the last column are skipped, and the outline is clipped to the
    // screen.
    if (tab.left >= last) break;
    TabOutline(paint, g, tab.left, std::min(tab.right, last));
    const std::string& title = titles[static_cast<std::size_t>(tab.menu - 1)];
    // The medium title starts 2 pixels in and the small one 1 pixel in. Small adds its own pixel,
    // so both have ink starting at left + 2.
    if (g.titleFont == MenuFont::Medium)
      paint.Medium(title, tab.left + 2, kTitleRow, 0, tab.right - 1);
    else
      paint.Small(title, tab.left + 1, kTitleRow, tab.right - 1);
    const MenuRecord& menu = bar.Menus(tab.menu);
    bool hasEntries = false;
    // Whether any entry holds text decides the triangle; it is only used for tabs that have an
    // F-key.
    for (int e = 1; e <= kEntries; ++e) hasEntries = hasEntries || !menu.Item(e).empty();
    // Menus past the F-keys get an outline and a title but no label.
    if (tab.menu > kFunctionKeys) continue;  // no F-key, so no label
    // FKeyLabel stands first so || cannot skip drawing it once a narrow tab has been seen.
    narrowTab = !FKeyLabel(paint, g, tab.menu, tab.left, tab.right, hasEntries) || narrowTab;
  }
  for (int m = kFunctionKeys + 1; m <= count; ++m)
    preview.notes.push_back(
        "Menu " + std::to_string(m) + " has no F-key: the calculator's F-keys stop at F" +
        std::to_string(kFunctionKeys) + "; its tab is drawn without a label, as a guess.");
  if (narrowTab)
    preview.notes.push_back(
        "A tab narrower than its F-key label: where the calculator puts the label is assumed.");
  // The rest of the bar, from the last tab to the screen edge, is outlined as an empty tab. With
  // no tabs at all, it spans the whole bar.
  if (preview.tabs.empty() || preview.tabs.back().right < last)
    TabOutline(paint, g, preview.tabs.empty() ? 0 : preview.tabs.back().right, last);
  if (preview.barCut) {
    // A dotted pair of columns at the right edge marks where the bar is cut.
    paint.Clear(last - 1, 0, last, g.barLine - 1);
    // After clearing the last two columns, even rows set the last column and odd rows the one
    // before, giving a dotted pair.
    for (int row = 0; row < g.barLine; ++row) preview.screen.Set(last - row % 2, row, true);
    // The pixel count is x + 1 because the tabs include their right separator column at x.
    preview.notes.push_back("The bar is " + std::to_string(x + 1) +
                            " pixels wide and does not fit the screen's " +
                            std::to_string(g.screenWidth) +
                            ": it is cut at the right edge (the calculator scrolls it; not "
                            "shown).");
  }
  // The line under the bar and the status separator are drawn after the tabs, so they stay across
  // the whole width.
  paint.Row(g.barLine, 0, last);
  paint.Row(g.screenHeight - kStatusRows, 0, last);

  // The open pull-down.
  const bool opened = request.openMenu >= 1 && request.openMenu <= count;
  const auto entries = opened ? ShownEntries(bar.Menus(request.openMenu), request.form)
                              : std::vector<std::pair<int, std::string>>{};
  if (opened && entries.empty())
    preview.notes.push_back("Menu " + std::to_string(request.openMenu) +
                            " has no entries: no pull-down opens.");
  if (!entries.empty()) {
    // The index is valid because tabs holds one entry per menu from 1 to count.
    const PreviewTab& tab = preview.tabs[static_cast<std::size_t>(request.openMenu - 1)];
    // The tab is inverted only when it is on the screen.
    if (tab.left < last) InvertTab(paint, g, tab.left, std::min(tab.right, last));

    std::size_t longest = 0;
    for (const auto& entry : entries) longest = std::max(longest, entry.second.size());
    // L is the length of the longest "n:text"; seven blank pixels stand on
    // either side of the texts.
    const int span = PullDownRight(0, longest + kEntryNumberLength);
    PreviewPullDown box;
    box.left = tab.left;
    box.right = box.left + span;
    // A box running past the right edge is moved left to end there. If it is still too wide, its
    // left is pinned at 0 while its right stays at last.
    if (box.right > last) {
      box.right = last;
      box.left = last - span;
    }
    if (box.left < 0) {
      box.left = 0;
      preview.notes.push_back(
          "The pull-down is wider than the screen; where the calculator cuts its texts is "
          "assumed.");
    }
    box.entries = static_cast<int>(entries.size());
    box.inView = std::min(box.entries, kMaxInView);

    // Entry 0 highlights the first row. An entry that is not listed leaves -1, so no row is
    // highlighted.
    int highlighted = request.entry == 0 ? 0 : -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].first == request.entry) highlighted = static_cast<int>(i);
    // Scrolls just far enough that the highlighted row is the last one in view. For example, with
    // 10 entries and index 9 highlighted, first is 2 and rows 2 to 9 show.
    const int first = std::max(0, highlighted - (kMaxInView - 1));
    if (first > 0)
      preview.notes.push_back("Scrolled pull-down: the up arrow on its first line is assumed.");
    if (box.entries == kEntries)
      preview.notes.push_back("The tenth entry's number \"A:\" is assumed.");

    // One blank row separates the bar line from the first entry.
    const int top = g.barLine + 2;
    box.bottom = top + kMediumCellHeight * box.inView;
    // The area under the box is cleared from just below the bar line, so tab pixels do not show
    // through; the bar line itself stays.
    paint.Clear(box.left, g.barLine + 1, box.right, box.bottom);
    paint.Column(box.left, g.barLine + 1, box.bottom);
    paint.Column(box.right, g.barLine + 1, box.bottom);
    paint.Row(box.bottom, box.left, box.right);
    for (int row = 0; row < box.inView; ++row) {
      const int i = first + row;
      const int y = top + kMediumCellHeight * row;
      char mark = ':';
      // The down arrow marks the last visible row when entries follow. The up arrow, set after it,
      // takes the first row when the list is scrolled.
      if (row == kMaxInView - 1 && i + 1 < box.entries) mark = static_cast<char>(kDownArrow);
      if (row == 0 && first > 0) mark = static_cast<char>(kUpArrow);
      // Index 0 to 8 gives '1' to '9'; index 9 gives 'A'.
      const char number = i < 9 ? static_cast<char>('1' + i) : static_cast<char>('A' + i - 9);
      const std::string line =
          std::string{number, mark} + Codes(entries[static_cast<std::size_t>(i)].second);
      // The text starts 8 pixels in and is clipped inside the box's two borders.
      paint.Medium(line, box.left + 8, y, box.left + 1, box.right - 1);
      if (i == highlighted)
        for (int r = row == 0 ? y - 1 : y; r < y + kMediumCellHeight; ++r)
          paint.InvertRow(r, box.left + 1, box.right - 1);
    }
    preview.pullDown = box;
    // The status text sits on the bottom rows, its top kSmallFontHeight above the screen's bottom.
    paint.Small(kPullDownStatusCodes, 0, g.screenHeight - kSmallFontHeight, last);
  }
  if (paint.boxes())
    preview.notes.push_back(
        "Characters drawn as boxes have no shape here; their widths are the calculator's.");
  return preview;
}

std::optional<int> MenuAtPixel(const Preview& preview, int x, int y) {
  // The preview does not keep its model, so the bar line is found by matching the screen height.
  // If several models share a height, the last one wins; if none matches, bar stays 0 and no pixel
  // matches.
  int bar = 0;
  for (const CalculatorFacts& calculator : kCalculatorModels)
    if (calculator.screenHeight == preview.screen.height()) bar = calculator.barLine;
  if (y < 0 || y >= bar) return std::nullopt;
  for (const PreviewTab& tab : preview.tabs)
    if (x > tab.left && x < tab.right) return tab.menu;
  return std::nullopt;
}

}  // namespace corvella
