// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../storage/file_size_limit.h"
#include "../storage/temp_folder.h"
#include "model/program_builder.h"
#include "test_support.h"

namespace corvella {
namespace {

using testing_calculator::ReadHex;
using testing_calculator::WorkedExample;
using testing_files::TempFolder;

// Builds each of the three program forms of the worked example bar and compares the whole file,
// byte for byte, with a hex fixture written by hand. Each case also uses a different model,
// program name and folder, so the header fields are checked along with the program data.
TEST(ProgramFile, WorkedExampleMatchesBytesWorkedOutByHand) {
  struct Case {
    ProgramForm form;
    const char* name;
    const char* folder;
    CalculatorModel model;
    const char* fixture;
  };
  for (const Case& c : {
           Case{ProgramForm::Matrix, "tavlo", "main", CalculatorModel::Ti89,
                "worked_example_matrix.hex"},
           Case{ProgramForm::Standard, "alg", "main", CalculatorModel::Ti92Plus,
                "worked_example_std.hex"},
           Case{ProgramForm::Eqw, "eqwprgm1", "eqw", CalculatorModel::Voyage200,
                "worked_example_eqw.hex"},
       }) {
    // Failures are tagged with the fixture name, so a mismatch shows which of the three forms went
    // wrong.
    SCOPED_TRACE(c.fixture);
    const std::string expected = ReadHex(c.fixture);
    // ReadHex returns an empty string when the fixture cannot be opened. A built file is always
    // 0x5A bytes longer than the program data (see SizeLimit), so this requires the fixture to
    // hold some program bytes before the comparison means anything.
    ASSERT_GT(expected.size(), 0x5Au);
    // BuildProgram turns the bar into program text in the given form, and BuildProgramFile wraps
    // that text in the calculator file for the model.
    const ProgramFile file =
        BuildProgramFile(BuildProgram(WorkedExample(), c.form), c.name, c.folder, c.model);
    // An ASSERT inside the loop leaves the whole test, so the cases after a refused build are not
    // run. The refusal text is printed.
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file.value(), expected);
  }
}

// One splitting case: the input text, the lines expected from it, and the refusal message. The
// message defaults to empty, which is what an accepted text must report.
struct SplitCase {
  std::string text;
  std::vector<std::string> lines;  // empty when refused
  std::string error = {};
};

TEST(ProgramFile, SplitsTextIntoTheCalculatorsLines) {
  // Every shape refusal starts with this text and then names the rule that failed.
  const std::string notProgram = "This text is not a calculator program: its ";
  const std::string noArguments =
      notProgram + "first line must be an argument list in parentheses, such as ().";
  // Trace of the first case: the leading colon is dropped, and the text is cut at each colon
  // outside quotes. The colon inside "a:b" stays, which gives four lines.
  for (const SplitCase& c : {
           // One line: cut at every colon outside a string.
           SplitCase{":():Prgm:Disp \"a:b\",x:EndPrgm",
                     {"()", "Prgm", "Disp \"a:b\",x", "EndPrgm"}},
           // Each kind of line end, each line with its leading colon.
           SplitCase{":(x,y)\r\n:Prgm\r:Disp x\n:EndPrgm", {"(x,y)", "Prgm", "Disp x", "EndPrgm"}},
           // Only one leading colon goes; an empty statement stays a line.
           SplitCase{"():Prgm\n::x:EndPrgm", {"()", "Prgm", "", "x", "EndPrgm"}},
           // An odd number of quotes leaves the rest of its line uncut.
           SplitCase{"():Prgm:Disp \"a:b:c\nEndPrgm", {"()", "Prgm", "Disp \"a:b:c", "EndPrgm"}},
           // Empty lines around the program, and a final line end, are dropped.
           SplitCase{"\r\n:():Prgm:EndPrgm:\r\n\r\n", {"()", "Prgm", "EndPrgm"}},
           SplitCase{"", {}, noArguments},
           SplitCase{":Prgm:EndPrgm", {}, noArguments},
           SplitCase{"\"():Prgm:EndPrgm", {}, noArguments},
           SplitCase{":():Disp 1:EndPrgm", {}, notProgram + "second line must be Prgm."},
           SplitCase{":()", {}, notProgram + "second line must be Prgm."},
           SplitCase{":():Prgm:Disp 1", {}, notProgram + "last line must be EndPrgm."},
           SplitCase{":():Prgm", {}, notProgram + "last line must be EndPrgm."},
           SplitCase{":():Prgm:Disp \"x:EndPrgm", {}, notProgram + "last line must be EndPrgm."},
       }) {
    const ProgramLines split = SplitProgramLines(c.text);
    // A refused split is compared as an empty vector. Together with the next check, one pass tests
    // both the lines and the message for every case.
    EXPECT_EQ(split.ok() ? *split : std::vector<std::string>{}, c.lines) << c.text;
    EXPECT_EQ(split.error(), c.error) << c.text;
  }
}

// Each way that BuildProgramFile refuses gives its own exact message. The cases cover characters
// the calculator lacks, the program's shape, and the rules for program and folder names.
TEST(ProgramFile, Refusals) {
  const std::string ok = ":():Prgm:Disp 1:EndPrgm";
  struct Case {
    std::string text, name, folder, error;
  };
  for (const Case& c : {
           Case{":():Prgm:Disp \"a\x95z\":EndPrgm", "p", "main",
                "The calculator has no character for \"•\", in line 3 of the program: "
                "Disp \"a•z\""},
           Case{":():Prgm:Disp 1\t:EndPrgm", "p", "main",
                "The calculator has no character for the control character 0x09, in line 3 of "
                "the program: Disp 1\t"},
           Case{":():Prgm", "p", "main",
                "This text is not a calculator program: its last line must be EndPrgm."},
           Case{ok, "", "main",
                "The program name is empty: it takes 1 to 8 characters, a letter first."},
           Case{ok, "2fast", "main", "The program name \"2fast\" must start with a letter."},
           Case{ok, "_x", "main", "The program name \"_x\" must start with a letter."},
           Case{ok, "abcdefghi", "main",
                "The program name \"abcdefghi\" is too long: it takes at most 8 characters."},
           Case{ok, "my-bar", "main",
                "The program name \"my-bar\" may hold only letters a-z, digits and _, not "
                "\"-\"."},
           Case{ok, "caf\xC3\xA9", "main",
                "The program name \"café\" may hold only letters a-z, digits and _, not \"é\"."},
           Case{ok, "EndPrgm", "main",
                "The program name \"EndPrgm\" is taken by a command or function of the "
                "calculator."},
           Case{ok, "abs", "main",
                "The program name \"abs\" is taken by a command or function of the calculator."},
           Case{ok, "p", "my folder",
                "The folder name \"my folder\" may hold only letters a-z, digits and _, not "
                "\" \"."},
           Case{ok, "p", "",
                "The folder name is empty: it takes 1 to 8 characters, a letter first."},
       }) {
    // The model plays no part in these refusals, so every case uses the TI-89.
    const ProgramFile file = BuildProgramFile(c.text, c.name, c.folder, CalculatorModel::Ti89);
    EXPECT_FALSE(file.ok()) << c.text;
    EXPECT_EQ(file.error(), c.error);
  }
}

// Both names are folded to lower case before they are written, and each is zero-padded to 8 bytes.
TEST(ProgramFile, FoldsNamesToLowerCase) {
  const ProgramFile file =
      BuildProgramFile(":():Prgm:EndPrgm", "My_Bar2", "MATH", CalculatorModel::Ti89);
  ASSERT_TRUE(file.ok()) << file.error();
  // The folder name sits at offset 0x0A, right after the 8-byte signature. "MATH" becomes "math"
  // followed by four zero bytes. "My_Bar2", at 7 characters, gets a single zero byte of padding at
  // offset 0x40.
  EXPECT_EQ(file.value().substr(0x0A, 8), std::string("math\0\0\0\0", 8));
  EXPECT_EQ(file.value().substr(0x40, 8), std::string("my_bar2\0", 8));
}

TEST(ProgramFile, SizeLimit) {
  // "()" 0D "Prgm" 0D text 0D "EndPrgm": 16 bytes besides the text, plus 10 of framing.
  const auto program = [](std::size_t length) {
    return "():Prgm:" + std::string(length, 'x') + ":EndPrgm";
  };
  // 65518 − 26 = 65492 x's make the program data exactly 65518 bytes, the largest size accepted.
  const ProgramFile largest =
      BuildProgramFile(program(65518 - 26), "p", "main", CalculatorModel::Ti89);
  ASSERT_TRUE(largest.ok()) << largest.error();
  // The file size is the fixed 0x5A bytes plus the 65518 bytes of program data.
  EXPECT_EQ(largest.value().size(), 0x5Au + 65518);
  // The two bytes at 0x56 hold the data length 65518 = 0xFFEE, high byte first.
  EXPECT_EQ(largest.value().substr(0x56, 2), "\xFF\xEE");

  // One more x brings the data to 65519 bytes, which is refused. The message writes both sizes
  // with thousands separators.
  const ProgramFile tooLong =
      BuildProgramFile(program(65518 - 25), "p", "main", CalculatorModel::Ti89);
  EXPECT_EQ(tooLong.error(),
            "The program is too long for the calculator: it takes 65,519 bytes, and a program "
            "may take at most 65,518.");
}

// The last extension alone picks the model, whatever its case. An unknown extension, a name with
// no dot, or a trailing ".bak" gives no model.
TEST(ProgramFile, ExtensionPicksTheModel) {
  struct Case {
    const char* name;
    std::optional<CalculatorModel> model;
  };
  for (const Case& c :
       {Case{"alg.89p", CalculatorModel::Ti89}, Case{"ALG.89P", CalculatorModel::Ti89},
        Case{"a.b.9xp", CalculatorModel::Ti92Plus}, Case{"x.9Xp", CalculatorModel::Ti92Plus},
        Case{"v.V2P", CalculatorModel::Voyage200}, Case{"alg.89g", std::nullopt},
        Case{"alg.txt", std::nullopt}, Case{"89p", std::nullopt},
        Case{"alg.89p.bak", std::nullopt}}) {
    EXPECT_EQ(ModelOfFileName(c.name), c.model) << c.name;
  }
  // The TI-89 and the Voyage 200 are built from the same text, so the two files can differ only in
  // their header.
  const std::string ti89 =
      BuildProgramFile(":():Prgm:EndPrgm", "p", "main", CalculatorModel::Ti89).value();
  const std::string v200 =
      BuildProgramFile(":():Prgm:EndPrgm", "p", "main", CalculatorModel::Voyage200).value();
  EXPECT_EQ(ti89.substr(0, 8), "**TI89**");
  EXPECT_EQ(v200.substr(0, 8), "**TI92P*");
  // Only the 8-byte signature differs between the two models; every byte after it is the same.
  EXPECT_EQ(ti89.substr(8), v200.substr(8));
}

// ".9XP" makes ExportProgramFile pick the TI-92 Plus. The result must therefore equal the Standard
// fixture that the first test builds for that model.
TEST(ProgramFile, ExportWritesTheFileAndNothingElse) {
  TempFolder folder;
  const std::string text = BuildProgram(WorkedExample(), ProgramForm::Standard);
  const Result written = ExportProgramFile(folder.path() / "Alg.9XP", text, "alg", "main");
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(folder.Read("Alg.9XP"), ReadHex("worked_example_std.hex"));
  // Exactly one file remains in the folder, so the export leaves no other file behind.
  EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(ProgramFile, RefusedOrFailedExportLeavesFilesAsTheyWere) {
  TempFolder folder;
  // The file that already exists must survive every case below unchanged.
  folder.Write("old.89p", "old bytes");
  const std::string text = BuildProgram(WorkedExample(), ProgramForm::Standard);
  struct Case {
    std::string file, text, name, message;
  };
  // The cases in order: an unknown extension is refused with the name as given; a bad program name
  // and a text that is not a program are refused before "old.89p" is touched; a folder that does
  // not exist fails when saving, and that message shows full paths.
  for (const Case& c : {
           Case{"alg.txt", text, "alg",
                "Could not export \"alg.txt\": the file name must end in .89p (TI-89), .9xp (TI-92 "
                "Plus) or .v2p (Voyage 200)."},
           Case{"old.89p", text, "1x", "The program name \"1x\" must start with a letter."},
           Case{"old.89p", "Disp 1", "alg",
                "This text is not a calculator program: its first line must be an argument list "
                "in parentheses, such as ()."},
           Case{"missing/alg.89p", text, "alg",
                "Could not save \"" + (folder.path() / "missing" / "alg.89p").string() +
                    "\": the folder \"" + (folder.path() / "missing").string() +
                    "\" does not exist."},
       }) {
    const Result result = ExportProgramFile(folder.path() / c.file, c.text, c.name, "main");
    EXPECT_EQ(result.error(), c.message);
  }
  // No refused or failed export changes the old file or adds a file.
  EXPECT_EQ(folder.Read("old.89p"), "old bytes");
  EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(ProgramFile, WriteFailureKeepsTheOldFile) {
  TempFolder folder;
  folder.Write("alg.89p", "old bytes");
  Result result;
  {
    // The scope of the limit ends at the closing brace, before the checks read the folder back.
    // The new file is larger than the limit, so the write fails.
    testing_files::FileSizeLimit limit(100);  // the new file is 201 bytes
    result = ExportProgramFile(folder.path() / "alg.89p",
                               BuildProgram(WorkedExample(), ProgramForm::Standard), "alg");
  }
  EXPECT_FALSE(result.ok());
  // The failed write leaves the old contents and no partial file beside them.
  EXPECT_EQ(folder.Read("alg.89p"), "old bytes");
  EXPECT_EQ(folder.FileCount(), 1u);
}

// A double quote in a description matters only for a form that carries descriptions inside a
// string.
TEST(ProgramFile, QuotesInTheCarriedTextsRefuseTheExport) {
  MenuBar bar = WorkedExample();
  // This sets description 2 of entry 1 in menu 1. The error message below names that menu and that
  // entry by their titles.
  bar.Menus(1).Description(1, 2) = "say \"hi\xBB\"";
  // The Standard form carries no descriptions and Eqw carries only description 1, so description 2
  // cannot break either of them.
  EXPECT_TRUE(CheckQuotesForExport(bar, ProgramForm::Standard).ok());
  EXPECT_TRUE(CheckQuotesForExport(bar, ProgramForm::Eqw).ok());
  EXPECT_EQ(CheckQuotesForExport(bar, ProgramForm::Matrix).error(),
            "These texts hold a double quote, which would end the calculator's string early:\n"
            "menu 1 (Alg), entry 1 (Solve), description 2");
}

}  // namespace
}  // namespace corvella
