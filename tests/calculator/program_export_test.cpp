// SPDX-License-Identifier: GPL-3.0-or-later
// The one export sequence: no program, the bar's errors, the text, then the
// file, with nothing written on any refusal.

#include "calculator/program_export.h"

#include <gtest/gtest.h>

#include "../storage/temp_folder.h"
#include "test_support.h"

namespace corvella {
namespace {

using testing_calculator::ReadHex;
using testing_calculator::WorkedExample;
using testing_files::TempFolder;

TEST(ProgramExport, WritesTheFileOfTheBuiltProgram) {
  TempFolder folder;
  const MenuBar bar = WorkedExample();
  const std::optional<std::string> program = ProgramOf(bar, ProgramForm::Standard);
  ASSERT_TRUE(program);
  const Result written = ExportProgram(folder.path() / "Alg.9XP",
                                       {bar, ProgramForm::Standard, program}, "alg", "main");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(folder.Read("Alg.9XP"), ReadHex("worked_example_std.hex"));
}

// Each refusal names its reason, and the check comes before the names.
TEST(ProgramExport, RefusalsWriteNothing) {
  TempFolder folder;
  MenuBar empty;
  empty.NewMenuBar();
  MenuBar quoted = WorkedExample();
  quoted.Menus(1).Title = "Al\"g";
  const std::string built = BuildProgram(WorkedExample(), ProgramForm::Standard);
  // The program an empty bar would build: the frame around nothing.
  const std::string ofEmptyBar = BuildProgram(empty, ProgramForm::Matrix);
  EXPECT_FALSE(ProgramOf(empty, ProgramForm::Matrix));
  struct Case {
    ProgramToExport program;
    std::string name;
    std::string message;
    bool programPasses;  // only the names are at fault
  };
  const MenuBar example = WorkedExample();
  for (const Case& c : {
           Case{{empty, ProgramForm::Matrix, std::nullopt}, "alg", kNoProgramYet, false},
           // A text left in the box after the bar went back to empty.
           Case{{empty, ProgramForm::Matrix, ofEmptyBar}, "alg", kNoProgramYet, false},
           Case{{example, ProgramForm::Standard, std::nullopt}, "alg", kNoProgramYet, false},
           Case{{quoted, ProgramForm::Standard, built},
                "1x",
                "These texts hold a double quote",
                false},
           Case{{example, ProgramForm::Standard, "Disp 1"},
                "alg",
                "This text is not a calculator",
                false},
           Case{{example, ProgramForm::Standard, built}, "1x", "must start with a letter", true},
       }) {
    const Result result = ExportProgram(folder.path() / "alg.89p", c.program, c.name, "main");
    ASSERT_FALSE(result.ok()) << c.message;
    EXPECT_NE(result.error().find(c.message), std::string::npos) << result.error();
    EXPECT_EQ(CheckProgramForExport(c.program, CalculatorModel::Ti89).ok(), c.programPasses)
        << c.message;
  }
  EXPECT_EQ(folder.FileCount(), 0u);
}

}  // namespace
}  // namespace corvella
