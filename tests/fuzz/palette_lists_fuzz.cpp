// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a palette list file, read as lines (symbols, custom) and as
// fields (commands): the custom list comes out sorted and saves and loads
// back unchanged, and every click has a text or safely none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/list_order.h"
#include "storage/palette_lists.h"

namespace {

using Rows = std::vector<std::string>;

bool Sorted(const Rows& rows) {
  return std::is_sorted(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
    return corvella::ListLess(a, b);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  Rows lines;
  corvella::AddLines(bytes, lines);
  FUZZ_CHECK(lines.size() <= size);

  Rows custom = {"left over"};
  corvella::ReadCustomList(bytes, custom);
  FUZZ_CHECK(Sorted(custom));
  FUZZ_CHECK(custom.size() == lines.size());

  Rows reloaded;
  corvella::ReadCustomList(corvella::CustomListText(custom), reloaded);
  FUZZ_CHECK(reloaded == custom);

  // Adding the lines one by one ends where one sort does (kept short: it is quadratic).
  if (lines.size() <= 64) {
    Rows inserted;
    for (const std::string& line : lines) corvella::InsertSorted(inserted, line);
    FUZZ_CHECK(inserted == custom);
  }

  Rows commands = {"kept"};
  corvella::AddFields(bytes, commands);
  FUZZ_CHECK(commands.front() == "kept");
  FUZZ_CHECK(commands.size() <= size + 1);

  const int rows = static_cast<int>(lines.size());
  for (int row : {-1, 0, rows / 2, rows - 1, rows}) {
    std::optional<std::string> main_symbol =
        corvella::ClickText(corvella::PaletteList::MainSymbols, lines, row);
    FUZZ_CHECK(main_symbol.has_value() == (row >= 0 && row < rows && row + 33 <= 255));
    if (main_symbol) FUZZ_CHECK(main_symbol->size() == 1);
    std::optional<std::string> text =
        corvella::ClickText(corvella::PaletteList::Custom, custom, row);
    FUZZ_CHECK(text.has_value() == (row >= 0 && row < rows));
  }
  return 0;
}
