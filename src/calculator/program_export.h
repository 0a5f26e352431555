// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one export sequence, for the window, corvella-build and Send alike: a
// bar with no menu has no program and is refused; then the check of the bar
// for the calculator, then the file for the program text; the caller writes
// the file or hands it to the link.

#include <filesystem>
#include <optional>
#include <string_view>

#include "calculator/program_file.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "model/result.h"

namespace corvella {

inline constexpr const char* kNoProgramYet = "There is no program yet: type a menu name first.";

// What an export starts from: the bar and the form the program was built in,
// and the program's text (built, or edited by hand; none when there is no
// program yet). The bar must outlive it.
struct ProgramToExport {
  const MenuBar& bar;
  ProgramForm form;
  std::optional<std::string_view> text;
};

// The program of the bar in the form: none for a bar with no menu.
std::optional<std::string> ProgramOf(const MenuBar& bar, ProgramForm form);

// Everything the program itself rules out, before any name is asked for: no
// program, an error of the bar for the model (CheckBarForExport) and a text
// that is not a program or cannot go to the calculator.
Result CheckProgramForExport(const ProgramToExport& program, CalculatorModel model);

// The check, then the file's bytes under the names (as typed) for the model.
ProgramFile MakeProgramFile(const ProgramToExport& program, std::string_view name,
                            std::string_view folder, CalculatorModel model);

// The whole export to a file: its extension picks the calculator; the file
// is written as Save writes, and nothing is written on any refusal.
Result ExportProgram(const std::filesystem::path& file, const ProgramToExport& program,
                     std::string_view name, std::string_view folder);

}  // namespace corvella
