// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a program file or a program text to import: no crash, at most
// 8 menus, and a bar that comes back builds its program again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/program_import.h"
#include "fuzz_check.h"
#include "model/program_builder.h"

namespace {

void Check(const corvella::ImportedProgram& imported) {
  if (!imported.ok()) {
    FUZZ_CHECK(!imported.error().empty());
    return;
  }
  FUZZ_CHECK(imported->bar.MenuCount >= 0 && imported->bar.MenuCount <= corvella::kMaxMenus);
  const std::string text = corvella::BuildProgram(imported->bar, imported->form);
  const corvella::ImportedProgram again = corvella::ImportProgramText(text);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again->form == imported->form);
  FUZZ_CHECK(corvella::BuildProgram(again->bar, again->form) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(corvella::ImportFileContents(bytes));
  Check(corvella::ImportProgramText(bytes));
  Check(corvella::ImportProgramFile(bytes));
  return 0;
}
