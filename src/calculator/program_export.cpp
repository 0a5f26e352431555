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

Result CheckProgramForExport(const ProgramToExport& program, CalculatorModel model) {
  // A text with no menu behind it (a bar taken back to empty) is no program.
  if (!program.text || program.bar.MenuCount <= 0) return Result::Fail(kNoProgramYet);
  if (Result errors = CheckBarForExport(program.bar, program.form, model); !errors.ok())
    return errors;
  // Any valid names do here: only the text is being checked.
  const ProgramFile text = BuildProgramFile(*program.text, kEqwProgramName, kDefaultFolder, model);
  return text.ok() ? Result::Ok() : Result::Fail(text.error());
}

ProgramFile MakeProgramFile(const ProgramToExport& program, std::string_view name,
                            std::string_view folder, CalculatorModel model) {
  if (!program.text || program.bar.MenuCount <= 0) return ProgramFile::Fail(kNoProgramYet);
  if (Result errors = CheckBarForExport(program.bar, program.form, model); !errors.ok())
    return ProgramFile::Fail(errors.error());
  return BuildProgramFile(*program.text, name, folder, model);
}

Result ExportProgram(const std::filesystem::path& file, const ProgramToExport& program,
                     std::string_view name, std::string_view folder) {
  const std::string fileName = file.filename().string();
  const std::optional<CalculatorModel> model = ModelOfFileName(fileName);
  if (!model) return Result::Fail(CheckProgramFileName(fileName));
  const ProgramFile bytes = MakeProgramFile(program, name, folder, *model);
  if (!bytes.ok()) return Result::Fail(bytes.error());
  const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
  return WriteFileReplacing(folderPath, fileName, *bytes);
}

}  // namespace corvella
