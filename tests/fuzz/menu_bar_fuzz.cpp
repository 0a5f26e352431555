// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a menu bar file: the load keeps to its 9 places, and the bar
// it gives saves and loads back unchanged, as a whole file with nothing to say.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "model/menu_bar.h"
#include "storage/menu_bar_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  corvella::MenuBar bar;
  bar.NewMenuBar();
  corvella::ReadMenuBar(bytes, bar);
  FUZZ_CHECK(bar.MenuCount >= 0 && bar.MenuCount <= corvella::kMenuPlaces);

  const std::string saved = corvella::MenuBarFileText(bar);
  corvella::MenuBar again;
  again.NewMenuBar();
  const corvella::LoadNotes notes = corvella::ReadMenuBar(saved, again);
  FUZZ_CHECK(notes.empty() == (bar.MenuCount > 0));
  FUZZ_CHECK(again.MenuCount == bar.MenuCount);
  for (int m = 1; m <= bar.MenuCount; ++m) FUZZ_CHECK(again.Menus(m) == bar.Menus(m));
  FUZZ_CHECK(corvella::MenuBarFileText(again) == saved);
  return 0;
}
