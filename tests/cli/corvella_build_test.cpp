// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../calculator/test_support.h"
#include "../storage/temp_folder.h"
#include "model/program_builder.h"
#include "storage/menu_bar_file.h"
#include "tool_run.h"

namespace {

using corvella::testing_files::TempFolder;

using corvella::testing_cli::ToolRun;

ToolRun Build(const std::string& args) { return corvella::testing_cli::RunBuildTool(args); }

const std::string kExample = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(CorvellaBuild, ReproducesTheWorkedExampleInAllThreeForms) {
  const std::string sep = "\xA8";
  const std::string matrix = ":():Prgm:[[\"Alg\",\"Calc\"][\"Solve" + sep + "solve(x=1,x)" +
                             Repeat(sep, 7) + "\",\"Deriv" + sep + "d(x^2,x)" + Repeat(sep, 7) +
                             "\"][\"Factor" + Repeat(sep, 8) + "\",\"\"]" +
                             Repeat("[\"\",\"\"]", 9) +
                             "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm";
  const std::string standard =
      ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":Item\"Factor\":Title\"Calc\":Item\"Deriv\":"
      "EndCustm:CustmOn:EndPrgm";
  const std::string eqw =
      ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
      "Title\"Alg\":Item\"Solve\",a1:Item\"Factor\",a2:Title\"Calc\":Item\"Deriv\",b1:"
      "EndTBar:Return:Lbl a1:ins(\"solve(x=1,x)\"):return:Lbl a2:ins(\"\"):return:"
      "Lbl b1:ins(\"d(x^2,x)\"):return:EndPrgm";

  for (const auto& [args, expected] :
       {std::pair{kExample, matrix}, std::pair{"--form matrix " + kExample, matrix},
        std::pair{"--form std " + kExample, standard}, std::pair{"--form=eqw " + kExample, eqw}}) {
    ToolRun run = Build(args);
    EXPECT_EQ(run.exit_code, 0) << args;
    EXPECT_EQ(run.out, expected) << args;
    EXPECT_EQ(run.err, "");
  }
}

TEST(CorvellaBuild, HelpPrintsUsage) {
  ToolRun run = Build("--help");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find("Usage: corvella-build"), std::string::npos);
}

TEST(CorvellaBuild, BadInvocationsFailWithAMessage) {
  struct Case {
    std::string args;
    std::string message;
  };
  for (const Case& c :
       {Case{"/nonexistent/x.dat", "cannot read"}, Case{"--form basic " + kExample, "unknown form"},
        Case{"--verbose " + kExample, "unknown option"}, Case{"", "no file"},
        Case{"--form", "needs a value"}}) {
    ToolRun run = Build(c.args);
    EXPECT_NE(run.exit_code, 0) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The text goes out all the same, as the window copies it; the quotes the
// form carries are named on standard error, as the window names them.
TEST(CorvellaBuild, TextWithQuotesIsWrittenAndTheQuotesNamed) {
  TempFolder folder;
  corvella::MenuBar quoted = corvella::testing_calculator::WorkedExample();
  quoted.Menus(2).Item(1) = "De\"riv";
  quoted.Menus(1).Description(1, 2) = "say \"hi\"";
  folder.Write("quoted.dat", corvella::MenuBarFileText(quoted));
  ToolRun run = Build("--form eqw " + Quoted(folder.path() / "quoted.dat"));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, corvella::BuildToolbarProgram(quoted));
  EXPECT_EQ(run.err,
            "corvella-build: warning: the calculator will not read the program as meant. These "
            "texts hold a double quote, which would end the calculator's string early:\n"
            "menu 2 (Calc), entry 1 (De\"riv)\n");
  EXPECT_EQ(Build(kExample).err, "");
}

TEST(CorvellaBuildExport, WritesTheProgramFileAndNothingToStandardOutput) {
  TempFolder folder;
  ToolRun run =
      Build("--form std --export " + Quoted(folder.path() / "alg.9xp") + " --name alg " + kExample);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder.Read("alg.9xp"),
            corvella::testing_calculator::ReadHex("../../calculator/data/worked_example_std.hex"));
  EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(CorvellaBuildExport, NameFromTheFileAndFolderFoldedToLowerCase) {
  TempFolder folder;
  folder.Write("My_Alg.v1.dat", corvella::testing_cli::Slurp(kExample));
  ToolRun run = Build("--export=" + Quoted(folder.path() / "x.V2P") + " --folder=Math " +
                      Quoted(folder.path() / "My_Alg.v1.dat"));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string file = folder.Read("x.V2P");
  ASSERT_GT(file.size(), 0x48u);
  EXPECT_EQ(file.substr(0, 8), "**TI92P*");
  EXPECT_EQ(file.substr(0x0A, 8), std::string("math\0\0\0\0", 8));
  EXPECT_EQ(file.substr(0x40, 8), std::string("my_alg\0\0", 8));
}

TEST(CorvellaBuildExport, RefusalsExitWithAMessageAndLeaveNoFile) {
  TempFolder folder;
  folder.Write("my bar.dat", corvella::testing_cli::Slurp(kExample));
  corvella::MenuBar quoted = corvella::testing_calculator::WorkedExample();
  quoted.Menus(1).Title = "Al\"g";
  quoted.Menus(1).Description(1, 2) = "say \"hi\"";
  folder.Write("quoted.dat", corvella::MenuBarFileText(quoted));
  const std::string out = Quoted(folder.path() / "out.89p");
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  };
  for (const Case& c : {
           Case{"--export " + Quoted(folder.path() / "out.txt") + " " + kExample, 1,
                "the file name must end in .89p (TI-89), .9xp (TI-92 Plus) or .v2p"},
           Case{"--export " + out + " --name 1st " + kExample, 1,
                "The program name \"1st\" must start with a letter."},
           Case{"--export " + out + " --name alg --folder Prgm " + kExample, 1,
                "The folder name \"Prgm\" is taken by a command or function of the calculator."},
           Case{"--export " + out + " " + Quoted(folder.path() / "my bar.dat"), 1,
                "The program name \"my bar\" may hold only letters a-z, digits and _, not \" \". "
                "It was taken from the file name; give one with --name."},
           Case{"--form std --export " + out + " --name q " + Quoted(folder.path() / "quoted.dat"),
                1,
                "These texts hold a double quote, which would end the calculator's string "
                "early:\nmenu 1 (Al\"g)\n"},
           Case{"--form matrix --export " + out + " --name q " +
                    Quoted(folder.path() / "quoted.dat"),
                1, "menu 1 (Al\"g)\nmenu 1 (Al\"g), entry 1 (Solve), description 2\n"},
           Case{"--export " + Quoted(folder.path() / "none" / "out.89p") + " --name a " + kExample,
                1, "Could not save \"out.89p\": No such file or directory."},
           Case{"--name alg " + kExample, 2, "--name and --folder go with --export"},
           Case{"--export", 2, "--export needs a value"},
       }) {
    ToolRun run = Build(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  EXPECT_EQ(folder.FileCount(), 2u);  // the two .dat files
}

// Sends that end before the cable is used: the command line's mistakes and
// the export's refusals. The sends themselves are tested against the emulator.
TEST(CorvellaBuildSend, MistakesAndRefusalsExitBeforeTheCableIsUsed) {
  TempFolder folder;
  corvella::MenuBar quoted = corvella::testing_calculator::WorkedExample();
  quoted.Menus(1).Title = "Al\"g";
  folder.Write("quoted.dat", corvella::MenuBarFileText(quoted));
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  };
  for (const Case& c : {
           Case{"--send --cable usb " + kExample, 2, "unknown cable \"usb\""},
           Case{"--send --model ti83 " + kExample, 2, "unknown calculator \"ti83\""},
           Case{"--send --port 5 " + kExample, 2, "the port must be 1 to 4, not \"5\""},
           Case{"--send --port=0 " + kExample, 2, "the port must be 1 to 4, not \"0\""},
           Case{"--cable tiemu " + kExample, 2, "--cable, --port and --replace go with --send"},
           Case{"--replace " + kExample, 2, "--cable, --port and --replace go with --send"},
           Case{"--send --export " + Quoted(folder.path() / "a.89p") + " " + kExample, 2,
                "--send and --export go apart"},
           Case{"--send --import x --save y.dat", 2, "--import takes only --save"},
           Case{"--send --cable tiemu --name 1st " + kExample, 1,
                "The program name \"1st\" must start with a letter."},
           Case{"--send --cable tiemu --name a --folder Prgm " + kExample, 1,
                "The folder name \"Prgm\" is taken by a command or function of the calculator."},
           Case{"--send --cable tiemu " + kExample, 1,
                "The program name \"worked_example\" is too long"},
           Case{"--send --cable directlink --model v200 --name a " + kExample, 1,
                "The DirectLink cable fits only the USB port of the TI-89 Titanium: choose TI-89, "
                "or the cable for the Voyage 200."},
           Case{"--form std --send --cable tiemu --name q " + Quoted(folder.path() / "quoted.dat"),
                1,
                "These texts hold a double quote, which would end the calculator's string "
                "early:\nmenu 1 (Al\"g)\n"},
       }) {
    ToolRun run = Build(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(CorvellaBuildImport, ExportedOrPrintedProgramsComeBackAsMenuBarFiles) {
  TempFolder folder;
  for (const char* form : {"matrix", "std", "eqw"}) {
    SCOPED_TRACE(form);
    const std::string built = Build(std::string("--form ") + form + " " + kExample).out;
    folder.Write("printed.txt", built);
    ASSERT_EQ(Build(std::string("--form ") + form + " --export " +
                    Quoted(folder.path() / "alg.89p") + " --name alg " + kExample)
                  .exit_code,
              0);
    for (const char* program : {"alg.89p", "printed.txt"}) {
      ToolRun run = Build("--import " + Quoted(folder.path() / program) +
                          " --save=" + Quoted(folder.path() / "back.dat"));
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "");
      // The bar read back builds the same program again.
      EXPECT_EQ(Build(std::string("--form ") + form + " " + Quoted(folder.path() / "back.dat")).out,
                built)
          << program;
    }
  }
  // The matrix form carries everything: the very file comes back.
  ASSERT_EQ(
      Build("--export " + Quoted(folder.path() / "m.9xp") + " --name m " + kExample).exit_code, 0);
  ASSERT_EQ(Build("--import " + Quoted(folder.path() / "m.9xp") + " --save " +
                  Quoted(folder.path() / "m.dat"))
                .exit_code,
            0);
  EXPECT_EQ(folder.Read("m.dat"), corvella::testing_cli::Slurp(kExample));
}

TEST(CorvellaBuildImport, RefusalsExitWithAMessageAndWriteNothing) {
  TempFolder folder;
  folder.Write("not_a_program.txt", "Disp 1\r\n");
  folder.Write("old.dat", "old");
  const std::string out = " --save " + Quoted(folder.path() / "old.dat");
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  };
  for (const Case& c : {
           Case{"--import " + Quoted(folder.path() / "not_a_program.txt") + out, 1,
                "cannot import \"" + (folder.path() / "not_a_program.txt").string() +
                    "\": This text is not a calculator program: its first line must be an "
                    "argument list in parentheses, such as ()."},
           Case{"--import " + Quoted(folder.path() / "none.89p") + out, 1,
                "Could not read \"none.89p\"."},
           Case{"--import " + kExample, 2, "--import needs --save OUT.dat"},
           Case{"--save x.dat " + kExample, 2, "--save goes with --import"},
           Case{"--import a.89p --save b.dat " + kExample, 2, "--import takes only --save"},
           Case{"--form std --import a.89p --save b.dat", 2, "--import takes only --save"},
       }) {
    ToolRun run = Build(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  EXPECT_EQ(folder.Read("old.dat"), "old");
  EXPECT_EQ(folder.FileCount(), 2u);
}

// A file far too large is refused from its size, before it is read: quickly
// and in a few MB, however large it is (a sparse file of 100 MB here).
TEST(CorvellaBuildImport, RefusesAFileFarTooLargeWithoutReadingIt) {
  TempFolder folder;
  const std::filesystem::path huge = folder.path() / "huge.txt";
  folder.Write("huge.txt", ":()\r\n:Prgm\r\n");
  std::filesystem::resize_file(huge, 100u << 20);
  const auto start = std::chrono::steady_clock::now();
  const ToolRun run =
      Build("--import " + Quoted(huge) + " --save " + Quoted(folder.path() / "out.dat"));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  rusage children{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("far too large"), std::string::npos) << run.err;
  EXPECT_LT(elapsed, std::chrono::milliseconds(900));
  EXPECT_LT(children.ru_maxrss, 40 * 1024) << "kilobytes at most in the tool";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.dat"));
}

}  // namespace
