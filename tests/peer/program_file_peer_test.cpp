// SPDX-License-Identifier: GPL-3.0-or-later
// Program files written by corvella-build --export, read back with libtifiles
// and libticonv as TiLP reads them before sending.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../cli/tool_run.h"
#include "../storage/temp_folder.h"
#include "calculator/program_file.h"
#include "model/calculator_characters.h"
#include "model/program_builder.h"
#include "storage/menu_bar_file.h"
#include "tifiles_reader.h"

namespace corvella {
namespace {

using testing_cli::RunBuildTool;
using testing_files::TempFolder;
using testing_peer::ReadBack;
using testing_peer::ReadWithTifiles;

// The worked example's menu bar data file, given to the build tool by every test here that exports
// the worked example.
const std::string kExample = std::string(CORVELLA_CLI_DATA) + "/worked_example.dat";

// Wraps a path in single quotes so a folder path with spaces stays one argument in the tool's
// command line.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The worked example's lines as the calculator shows them, written out by hand.
std::vector<std::string> WorkedExampleLines(const std::string& form) {
  // In the matrix form each cell is an entry followed by eight description slots, each slot
  // introduced by ©. Solve has one description and seven empty slots, and Factor has eight empty
  // ones. The nine all-empty rows fill the matrix after the two used rows.
  if (form == "matrix") {
    return {"()",
            "Prgm",
            "[[\"Alg\",\"Calc\"][\"Solve©solve(x=1,x)" + Repeat("©", 7) + "\",\"Deriv©d(x^2,x)" +
                Repeat("©", 7) + "\"][\"Factor" + Repeat("©", 8) + "\",\"\"]" +
                Repeat("[\"\",\"\"]", 9) + "]→templib",
            "convlib(templib)",
            "DelVar templib",
            "DispHome",
            "EndPrgm"};
  }
  // The standard form lists titles and entries in a Custom block and carries no descriptions.
  if (form == "std") {
    return {"()",
            "Prgm",
            "Custom",
            "Title\"Alg\"",
            "Item\"Solve\"",
            "Item\"Factor\"",
            "Title\"Calc\"",
            "Item\"Deriv\"",
            "EndCustm",
            "CustmOn",
            "EndPrgm"};
  }
  // Any other form string gets the eqw lines. Each Item jumps to a label, and that label passes
  // its first description to ins, or an empty string where there is none.
  return {"()",
          "Prgm",
          "Local ins",
          "Define ins(txt)=Prgm",
          "main\\sendtext(txt)",
          "EndPrgm",
          "Toolbar",
          "Title\"Alg\"",
          "Item\"Solve\",a1",
          "Item\"Factor\",a2",
          "Title\"Calc\"",
          "Item\"Deriv\",b1",
          "EndTBar",
          "Return",
          "Lbl a1",
          "ins(\"solve(x=1,x)\")",
          "return",
          "Lbl a2",
          "ins(\"\")",
          "return",
          "Lbl b1",
          "ins(\"d(x^2,x)\")",
          "return",
          "EndPrgm"};
}

// Requires one program variable (type 0x12) with attribute 0 and a matching checksum. Its text
// must equal `lines` exactly, and the libraries must log no warning or error while reading it.
void ExpectProgramFile(const ReadBack& back, CalcModel model, const std::string& name,
                       const std::string& folder, const std::vector<std::string>& lines) {
  ASSERT_TRUE(back.read);
  EXPECT_EQ(back.model, model);
  EXPECT_EQ(back.entries, 1u);
  EXPECT_EQ(back.type, 0x12);
  EXPECT_EQ(back.name, name);
  EXPECT_EQ(back.folder, folder);
  EXPECT_EQ(back.attr, 0);
  EXPECT_EQ(back.checksum, back.storedChecksum);
  EXPECT_EQ(back.lines, lines);
  EXPECT_EQ(back.messages, std::vector<std::string>{});
}

// Loops over three forms and three file extensions. Each extension must make libtifiles report the
// matching calculator model.
TEST(ProgramFilePeer, WorkedExampleInEachFormAndForEachCalculator) {
  TempFolder folder;
  struct Model {
    const char* extension;
    CalcModel model;
  };
  for (const char* form : {"matrix", "std", "eqw"}) {
    for (const Model& m :
         {Model{".89p", CALC_TI89}, Model{".9xp", CALC_TI92P}, Model{".V2P", CALC_V200}}) {
      SCOPED_TRACE(std::string(form) + m.extension);
      const auto file = folder.path() / (std::string(form) + m.extension);
      const auto run = RunBuildTool(std::string("--form ") + form + " --export " + Quoted(file) +
                                    " --name Alg --folder Tools " + kExample);
      ASSERT_EQ(run.exit_code, 0) << run.err;
      // The tool was given Alg and Tools, but the file must read back as alg and tools.
      ExpectProgramFile(ReadWithTifiles(file.string()), m.model, "alg", "tools",
                        WorkedExampleLines(form));
    }
  }
}

// Every menu and entry in use, every description set, with calculator
// characters beyond ASCII (none of them a stand-in).
MenuBar FullBar() {
  // Fills every menu, entry and description slot, so the export reaches its largest size in each
  // form.
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = kMaxMenus;
  for (int m = 1; m <= kMaxMenus; ++m) {
    const std::string ms = std::to_string(m);
    bar.Menus(m).Title = "Men\xFC " + ms + " \x80\x8C";
    for (int e = 1; e <= kEntries; ++e) {
      const std::string es = ms + "." + std::to_string(e);
      // Each entry is built longer than the standard form keeps, so that form's cut is exercised.
      bar.Menus(m).Item(e) = "Entry " + es + " \xBB\xB7\xDE\xA7 long enough to cut";
      for (int n = 1; n <= kDescriptions; ++n)
        bar.Menus(m).Description(e, n) = "d" + std::to_string(n) + "(x)\x9C\xB6:" + es;
    }
  }
  return bar;
}

TEST(ProgramFilePeer, FullBarInEachForm) {
  TempFolder folder;
  const MenuBar bar = FullBar();
  // Stores the bar as a data file, because the build tool reads its input only from a file.
  folder.Write("full.dat", MenuBarFileText(bar));
  for (const auto& [name, form] :
       {std::pair{"matrix", ProgramForm::Matrix}, std::pair{"std", ProgramForm::Standard},
        std::pair{"eqw", ProgramForm::Eqw}}) {
    SCOPED_TRACE(name);
    const auto file = folder.path() / (std::string(name) + ".89p");
    const auto run = RunBuildTool(std::string("--form ") + name + " --export " + Quoted(file) +
                                  " " + Quoted(folder.path() / "full.dat"));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> expected;
    // The expected lines come from the in-process builder rather than from hand-written text.
    // ShownUtf8 turns them into the UTF-8 that libticonv should produce. The test therefore checks
    // the export path against the builder.
    for (const std::string& line : SplitProgramLines(BuildProgram(bar, form)).value())
      expected.push_back(ShownUtf8(line));
    ASSERT_GT(expected.size(), 3u);
    // Without --name or --folder, the variable reads back named after the data file's stem, in
    // folder main.
    ExpectProgramFile(ReadWithTifiles(file.string()), CALC_TI89, "full", "main", expected);
  }
}

TEST(ProgramFilePeer, StandardFormOfTheWorkedExampleReadsWithoutAWarning) {
  TempFolder folder;
  const auto file = folder.path() / "alg.89p";
  const auto run = RunBuildTool("--form std --export " + Quoted(file) + " --name alg " + kExample);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const ReadBack back = ReadWithTifiles(file.string());
  EXPECT_TRUE(back.read);
  EXPECT_EQ(back.messages, std::vector<std::string>{});

  // The same file with one text byte changed: libtifiles warns, and the
  // warning is caught, so the check above can fail.
  std::string bytes = folder.Read("alg.89p");
  // Flips one bit of a byte in the program text. libtifiles must then compute a checksum that
  // differs from the stored one and log a warning, which shows that Collect really captures
  // warnings.
  bytes[0x5A] ^= 1;
  folder.Write("bad.89p", bytes);
  const ReadBack bad = ReadWithTifiles((folder.path() / "bad.89p").string());
  EXPECT_NE(bad.checksum, bad.storedChecksum);
  EXPECT_FALSE(bad.messages.empty());
}

}  // namespace
}  // namespace corvella
