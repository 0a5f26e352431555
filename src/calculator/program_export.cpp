// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_export.h"

#include <string>

#include "calculator/calculator_names.h"
#include "calculator/problems.h"

namespace corvella {

std::optional<std::string> ProgramOf(const MenuBar& bar, ProgramForm form) {
  if (bar.MenuCount <= 0) return std::nullopt;
  return BuildProgram(bar, form);
}

namespace {

// A program that may go out: there is one (a text with no menu behind it, a
// bar taken back to empty, is none), and its bar passes the check.
Result ProgramReady(const ProgramToExport& program, CalculatorModel model) {
  if (!program.text || program.bar.MenuCount <= 0) return Result::Fail(kNoProgramYet);
  return CheckBarForExport(program.bar, program.form, model);
}

}  // namespace

Result CheckProgramForExport(const ProgramToExport& program, CalculatorModel model) {
  if (Result ready = ProgramReady(program, model); !ready.ok()) return ready;
  // Any valid names do here: only the text is being checked.
  const ProgramFile text = BuildProgramFile(*program.text, kEqwProgramName, kDefaultFolder, model);
  return text.ok() ? Result::Ok() : Result::Fail(text.error());
}

ProgramFile MakeProgramFile(const ProgramToExport& program, std::string_view name,
                            std::string_view folder, CalculatorModel model) {
  if (Result ready = ProgramReady(program, model); !ready.ok())
    return ProgramFile::Fail(ready.error());
  return BuildProgramFile(*program.text, name, folder, model);
}

// The file's name gives the calculator; the program is checked for it, then
// written as that calculator's file.
Result ExportProgram(const std::filesystem::path& file, const ProgramToExport& program,
                     std::string_view name, std::string_view folder) {
  const std::string fileName = file.filename().string();
  const std::optional<CalculatorModel> model = ModelOfFileName(fileName);
  if (!model) return Result::Fail(CheckProgramFileName(fileName));
  if (Result ready = ProgramReady(program, *model); !ready.ok()) return ready;
  return ExportProgramFile(file, *program.text, name, folder);
}

}  // namespace corvella
