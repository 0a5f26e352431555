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

// Runs the corvella-build tool with the given argument text and returns its exit code, standard
// output and standard error; each test here checks all three.
ToolRun Build(const std::string& args) { return corvella::testing_cli::RunBuildTool(args); }

// The worked example menu bar file, found through the CORVELLA_TEST_DATA path; the expected
// programs below are built from its Alg and Calc menus.
const std::string kExample = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";

// Concatenates n copies of s; n of 0 or less gives the empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// With no --form the tool prints the matrix form; --form VALUE and --form=VALUE are both accepted.
TEST(CorvellaBuild, ReproducesTheWorkedExampleInAllThreeForms) {
  // The byte that separates an item's name from its descriptions and each description from the
  // next inside one matrix cell.
  const std::string sep = "\xA8";
  // Twelve rows of two cells: the titles, then Solve/Deriv, Factor and an empty cell, then nine
  // empty rows. Each item cell is its name followed by eight separator-led descriptions: Solve's
  // first is solve(x=1,x) and the other seven are empty, and Factor's eight are all empty. The
  // matrix is stored in templib, passed to convlib, and templib is deleted afterwards.
  const std::string matrix = ":():Prgm:[[\"Alg\",\"Calc\"][\"Solve" + sep + "solve(x=1,x)" +
                             Repeat(sep, 7) + "\",\"Deriv" + sep + "d(x^2,x)" + Repeat(sep, 7) +
                             "\"][\"Factor" + Repeat(sep, 8) + "\",\"\"]" +
                             Repeat("[\"\",\"\"]", 9) +
                             "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm";
  // The standard form keeps only titles and item names in a Custom block; the descriptions do not
  // appear.
  const std::string standard =
      ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":Item\"Factor\":Title\"Calc\":Item\"Deriv\":"
      "EndCustm:CustmOn:EndPrgm";
  // The eqw form jumps from each toolbar item to a label whose ins call sends that item's
  // description 1; Factor sends the empty string.
  const std::string eqw =
      ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
      "Title\"Alg\":Item\"Solve\",a1:Item\"Factor\",a2:Title\"Calc\":Item\"Deriv\",b1:"
      "EndTBar:Return:Lbl a1:ins(\"solve(x=1,x)\"):return:Lbl a2:ins(\"\"):return:"
      "Lbl b1:ins(\"d(x^2,x)\"):return:EndPrgm";

  // The first two pairs show that leaving out --form and giving --form matrix print the same text.
  for (const auto& [args, expected] :
       {std::pair{kExample, matrix}, std::pair{"--form matrix " + kExample, matrix},
        std::pair{"--form std " + kExample, standard}, std::pair{"--form=eqw " + kExample, eqw}}) {
    ToolRun run = Build(args);
    EXPECT_EQ(run.exit_code, 0) << args;
    EXPECT_EQ(run.out, expected) << args;
    // No warning is expected because no text in the example holds a double quote.
    EXPECT_EQ(run.err, "");
  }
}

// The synopsis shows every way of calling the tool, --preview too.
TEST(CorvellaBuild, HelpPrintsUsage) {
  // --help exits with status 0 and prints to standard output, not standard error.
  ToolRun run = Build("--help");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.find("Usage: corvella-build"), 0u);
  // The synopsis is everything before the first blank line; if there is no blank line, find
  // returns npos and substr takes the whole output.
  const std::string synopsis = run.out.substr(0, run.out.find("\n\n"));
  // Each way of calling the tool must appear in the synopsis itself, not only further down in the
  // help.
  for (const char* call :
       {"--export FILE.89p", "--send", "--preview OUT.png [--menu N]", "--check",
        "--import PROGRAM --save OUT.dat",
        "[--cable silverlink|directlink|blacklink|graylink|tiemu]",
        "--list [--cable CABLE] [--port N] [--model MODEL]", "--text [--utf8] PROGRAM"})
    EXPECT_NE(synopsis.find(call), std::string::npos) << call << " in\n" << synopsis;
  // --text names every program and function file it reads.
  EXPECT_NE(run.out.find("(.89p .89f .9xp .9xf .v2p .v2f)"), std::string::npos) << run.out;
}

// Each case must fail with a non-zero status, print nothing on standard output, and put the given
// text somewhere in standard error.
TEST(CorvellaBuild, BadInvocationsFailWithAMessage) {
  struct Case {
    std::string args;
    std::string message;
  };
  // A missing path reports the system's error text, while a folder gets its own message; an empty
  // argument list reports that no file was given.
  for (const Case& c : {Case{"/nonexistent/x.dat",
                             "cannot read \"/nonexistent/x.dat\": No such file or directory\n"},
                        Case{"/", "cannot read \"/\": it is a folder\n"},
                        Case{"--form basic " + kExample, "unknown form"},
                        Case{"--verbose " + kExample, "unknown option"}, Case{"", "no file"},
                        Case{"--form", "needs a value"}}) {
    ToolRun run = Build(c.args);
    EXPECT_NE(run.exit_code, 0) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

// Wraps the path in single quotes so a path with a space, such as my bar.dat below, reaches the
// tool as one argument.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The text goes out all the same, as the window copies it; the quotes the
// form carries are named on standard error, as the window names them.
TEST(CorvellaBuild, TextWithQuotesIsWrittenAndTheQuotesNamed) {
  TempFolder folder;
  corvella::MenuBar quoted = corvella::testing_calculator::WorkedExample();
  // Menu 2 item 1 is an item name, so it goes into the eqw program and is named in the warning.
  quoted.Menus(2).Item(1) = "De\"riv";
  // Menu 1 item 1 description 2 also holds a quote, yet the expected warning lists only menu 2:
  // the eqw program carries only description 1, as the ins calls in eqw above show.
  quoted.Menus(1).Description(1, 2) = "say \"hi\"";
  folder.Write("quoted.dat", corvella::MenuBarFileText(quoted));
  ToolRun run = Build("--form eqw " + Quoted(folder.path() / "quoted.dat"));
  EXPECT_EQ(run.exit_code, 0);
  // The warning does not hold the text back: standard output is exactly what BuildToolbarProgram
  // makes from the same bar.
  EXPECT_EQ(run.out, corvella::BuildToolbarProgram(quoted));
  EXPECT_EQ(run.err,
            "corvella-build: warning: the calculator will not read the program as meant. These "
            "texts hold a double quote, which would end the calculator's string early:\n"
            "menu 2 (Calc), entry 1 (De\"riv)\n");
  // Run the unchanged example as a control: it must produce no warning.
  EXPECT_EQ(Build(kExample).err, "");
}

// The file written must match the stored hex bytes of the standard-form example exactly.
TEST(CorvellaBuildExport, WritesTheProgramFileAndNothingToStandardOutput) {
  TempFolder folder;
  // With --export, standard output stays empty, because the program goes only to the named file.
  ToolRun run =
      Build("--form std --export " + Quoted(folder.path() / "alg.9xp") + " --name alg " + kExample);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder.Read("alg.9xp"),
            corvella::testing_calculator::ReadHex("../../calculator/data/worked_example_std.hex"));
  // Exactly one file may be left in the folder: the export writes no side files.
  EXPECT_EQ(folder.FileCount(), 1u);
}

// The program name is cut at the first dot of the file name, so My_Alg.v1.dat gives my_alg. Both
// names are folded to lower case, as the header checks below show.
TEST(CorvellaBuildExport, NameFromTheFileAndFolderFoldedToLowerCase) {
  TempFolder folder;
  folder.Write("My_Alg.v1.dat", corvella::testing_cli::Slurp(kExample));
  // Both --export= and --folder= use the equals-sign form, and the upper-case .V2P extension is
  // accepted.
  ToolRun run = Build("--export=" + Quoted(folder.path() / "x.V2P") + " --folder=Math " +
                      Quoted(folder.path() / "My_Alg.v1.dat"));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string file = folder.Read("x.V2P");
  // The size must exceed 0x48 so that the eight-byte reads at 0x40 stay inside the file.
  ASSERT_GT(file.size(), 0x48u);
  // A .v2p file still starts with the eight-byte signature checked here.
  EXPECT_EQ(file.substr(0, 8), "**TI92P*");
  // The folder is stored at offset 0x0A, padded with zero bytes to eight.
  EXPECT_EQ(file.substr(0x0A, 8), std::string("math\0\0\0\0", 8));
  // The program name is stored at offset 0x40, also padded with zero bytes to eight.
  EXPECT_EQ(file.substr(0x40, 8), std::string("my_alg\0\0", 8));
}

// Status 1 marks a refusal of the contents or names; status 2 marks a command-line mistake. Either
// way nothing is written.
TEST(CorvellaBuildExport, RefusalsExitWithAMessageAndLeaveNoFile) {
  TempFolder folder;
  folder.Write("my bar.dat", corvella::testing_cli::Slurp(kExample));
  corvella::MenuBar quoted = corvella::testing_calculator::WorkedExample();
  // A quote in a title reaches every form, while a quote in description 2 reaches only the matrix
  // form. The std case and the matrix case below differ for exactly this reason.
  quoted.Menus(1).Title = "Al\"g";
  quoted.Menus(1).Description(1, 2) = "say \"hi\"";
  folder.Write("quoted.dat", corvella::MenuBarFileText(quoted));
  // NewMenuBar leaves a bar with no menus; its file is used to check that there is no program to
  // export.
  corvella::MenuBar empty;
  empty.NewMenuBar();
  folder.Write("empty.dat", corvella::MenuBarFileText(empty));
  const std::string out = Quoted(folder.path() / "out.89p");
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  };
  // A name taken from the file name, my bar, is refused with a hint to pass --name. A missing
  // target folder is named before anything is written.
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
                1,
                "Could not save \"" + (folder.path() / "none" / "out.89p").string() +
                    "\": the folder \"" + (folder.path() / "none").string() +
                    "\" does not exist.\n"},
           // A bar with no menu has no program: no 191-byte program of nothing.
           Case{"--export " + out + " --name a " + Quoted(folder.path() / "empty.dat"), 1,
                "There is no program yet"},
           Case{"--name alg " + kExample, 2, "--name and --folder go with --export"},
           Case{"--export", 2, "--export needs a value"},
       }) {
    // Each run must exit with the given status, keep standard output empty and show the message on
    // standard error.
    ToolRun run = Build(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  // Only the three input files remain: none of the refused exports left out.89p or out.txt behind.
  EXPECT_EQ(folder.FileCount(), 3u);  // the three .dat files
}

// Sends that end before the cable is used: the command line's mistakes and
// the export's refusals. The sends themselves are tested against the emulator.
TEST(CorvellaBuildSend, MistakesAndRefusalsExitBeforeTheCableIsUsed) {
  // Status 2 is for mistakes in the options themselves, and status 1 for names, cable and model or
  // contents refused before sending.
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
           // Each refusal exits before the cable is used, so an unknown cable or model and a port
           // outside 1 to 4 are caught first.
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
  // Only quoted.dat is left: the refused --send --export case did not write a.89p.
  EXPECT_EQ(folder.FileCount(), 1u);
}

// For each form, the printed text and the exported file are both imported back. The saved bar must
// then build the same program text as before.
TEST(CorvellaBuildImport, ExportedOrPrintedProgramsComeBackAsMenuBarFiles) {
  TempFolder folder;
  for (const char* form : {"matrix", "std", "eqw"}) {
    SCOPED_TRACE(form);
    // The printed program is saved as a text file so that --import can read the plain-text form
    // too.
    const std::string built = Build(std::string("--form ") + form + " " + kExample).out;
    folder.Write("printed.txt", built);
    ASSERT_EQ(Build(std::string("--form ") + form + " --export " +
                    Quoted(folder.path() / "alg.89p") + " --name alg " + kExample)
                  .exit_code,
              0);
    // alg.89p is the binary program and printed.txt is its text; both must import silently with
    // status 0.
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
  // A matrix export, imported again, must give a .dat identical byte for byte to the original
  // example. The matrix form loses nothing.
  ASSERT_EQ(Build("--import " + Quoted(folder.path() / "m.9xp") + " --save " +
                  Quoted(folder.path() / "m.dat"))
                .exit_code,
            0);
  EXPECT_EQ(folder.Read("m.dat"), corvella::testing_cli::Slurp(kExample));
}

// Each refused import must leave old.dat as it was and create no other file.
TEST(CorvellaBuildImport, RefusalsExitWithAMessageAndWriteNothing) {
  TempFolder folder;
  // Its first line is not an argument list such as (), so the text is refused as a program.
  folder.Write("not_a_program.txt", "Disp 1\r\n");
  // old.dat is the --save target in every case; its content "old" shows it was not overwritten.
  folder.Write("old.dat", "old");
  const std::string out = " --save " + Quoted(folder.path() / "old.dat");
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  };
  // Import refusals of the file exit with status 1. Options mixed with --import, or a missing
  // --save, exit with status 2.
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
  // Two files remain: the text input and the untouched old.dat.
  EXPECT_EQ(folder.Read("old.dat"), "old");
  EXPECT_EQ(folder.FileCount(), 2u);
}

// A file far too large is refused from its size, before it is read: quickly
// and in a few MB, however large it is (a sparse file of 100 MB here).
TEST(CorvellaBuildImport, RefusesAFileFarTooLargeWithoutReadingIt) {
  // The file starts like a real program, so only its size can cause the refusal.
  TempFolder folder;
  const std::filesystem::path huge = folder.path() / "huge.txt";
  folder.Write("huge.txt", ":()\r\n:Prgm\r\n");
  // 100u << 20 is 104857600 bytes; resize_file pads with zero bytes, which on most file systems
  // are not stored, so the test stays cheap.
  std::filesystem::resize_file(huge, 100u << 20);
  const auto start = std::chrono::steady_clock::now();
  const ToolRun run =
      Build("--import " + Quoted(huge) + " --save " + Quoted(folder.path() / "out.dat"));
  // Under 900 ms overall shows the file was not read through.
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // getrusage with RUSAGE_CHILDREN covers children already waited for, and ru_maxrss is the
  // largest of them. The bound therefore also covers earlier tool runs in this process.
  rusage children{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("far too large"), std::string::npos) << run.err;
  EXPECT_LT(elapsed, std::chrono::milliseconds(900));
  // On Linux ru_maxrss is in kilobytes, so 40 * 1024 is about 40 MB, far below the 100 MB file.
  EXPECT_LT(children.ru_maxrss, 40 * 1024) << "kilobytes at most in the tool";
  // The refusal must not leave a partial out.dat behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.dat"));
}

}  // namespace

namespace {

using corvella::testing_cli::ToolRun;
using corvella::testing_files::TempFolder;

// Single-quotes a path so it reaches the tool as one argument, like Quoted above.
std::string QuotedPath(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// One line per problem with its place and weight; status 1 when it lists
// any, 0 and nothing printed for a clean bar.
TEST(CorvellaBuildCheck, ListsEachProblemWithItsPlace) {
  TempFolder folder;
  corvella::MenuBar clean = corvella::testing_calculator::WorkedExample();
  // Factor is given a description 1 so that the eqw check of clean.dat finds no empty description
  // to warn about.
  clean.Menus(1).Description(2, 1) = "factor(x)";
  folder.Write("clean.dat", corvella::MenuBarFileText(clean));
  corvella::MenuBar faults = clean;
  // 24 characters exceeds the 22 of the TI-89 pull-down, and the standard form keeps 18, which is
  // "Factor over the in".
  faults.Menus(1).Item(2) = "Factor over the integers";  // 24 characters
  faults.Menus(2).Description(1, 1) = "d(\xFF,x)";
  faults.Menus(2).Description(1, 5) = "a\x95";
  // An empty description 1 is named only by the eqw check, since only that form sends description
  // 1.
  faults.Menus(1).Description(1, 1).clear();
  folder.Write("faults.dat", corvella::MenuBarFileText(faults));
  corvella::MenuBar wide = clean;
  // Four titles of nine characters each overflow the TI-89's bar by one pixel, but fit the wider
  // TI-92 Plus screen.
  wide.MenuCount = 4;
  for (int m = 1; m <= 4; ++m) wide.Menus(m).Title = "Menu" + std::to_string(m) + "xxxx";
  folder.Write("wide.dat", corvella::MenuBarFileText(wide));

  const std::string placeholder =
      "The placeholder \"\xC3\xBF\" is still in: the calculator gets "
      "the character \xC3\xBF where a value belongs.\n";
  const std::string tooWide =
      "menu 1, entry 2: warning: The entry is 24 characters long; the TI-89's pull-down shows "
      "22, so the calculator cannot show it whole.\n";
  struct Case {
    std::string args;
    int exit_code;
    std::string out;
  };
  // The default form lists the width warning and both description findings. The std form carries
  // only names, so it lists only its 18-character cut. The eqw check on the TI-92 Plus lists only
  // description 1 findings.
  for (const Case& c : {
           Case{"clean.dat", 0, ""},
           Case{"--form eqw --model v200 clean.dat", 0, ""},
           Case{"faults.dat", 1,
                tooWide + "menu 2, entry 1, description 1: warning: " + placeholder +
                    "menu 2, entry 1, description 5: error: The calculator has no character "
                    "for \"\xE2\x80\xA2\": the program cannot go to the calculator with it.\n"},
           Case{"--form std faults.dat", 1,
                "menu 1, entry 2: warning: The standard menu keeps the first 18 characters: "
                "the calculator shows \"Factor over the in\".\n"},
           Case{"--form=eqw --model=ti92p faults.dat", 1,
                "menu 1, entry 1, description 1: warning: Description 1 is the equation EQW "
                "sends, and it is empty: the entry sends nothing.\n"
                "menu 2, entry 1, description 1: warning: " +
                    placeholder},
           Case{"--model ti89 wide.dat", 1,
                "menu 4: warning: The menu names take 161 of the TI-89's 160 pixels: the "
                "calculator's bar scrolls, and this menu starts off the screen.\n"},
           Case{"--model ti92p wide.dat", 0, ""},
       }) {
    // The last space splits the options from the file name, which is joined to the folder. For
    // "clean.dat" rfind gives npos, npos + 1 is 0, so the options are empty and the whole string
    // is the file name.
    ToolRun run = corvella::testing_cli::RunBuildTool(
        "--check " + c.args.substr(0, c.args.rfind(' ') + 1) +
        QuotedPath(folder.path() / c.args.substr(c.args.rfind(' ') + 1)));
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args;
    // Findings are the check's output, not warnings, so standard error stays empty in every case.
    EXPECT_EQ(run.err, "") << c.args;
  }
}

// A damaged file is used as far as it reads, and what it lacks is named: a
// warning beside the program text, an error in the check's listing. Files
// as Corvella writes them, with any line ends, pass without a word.
TEST(CorvellaBuildCheck, DamagedFilesAreNamedAndWholeFilesPass) {
  // A damaged file still builds a program and exits with 0, with one warning on standard error.
  // --check exits with 1 and lists the same note as its first line.
  TempFolder folder;
  const std::string whole =
      corvella::MenuBarFileText(corvella::testing_calculator::WorkedExample());
  // Twelve one-menu files concatenated make a bar of twelve menus, three more than the nine that
  // fit.
  std::string twelve;
  for (int m = 1; m <= 12; ++m) {
    corvella::MenuBar one = corvella::testing_calculator::WorkedExample();
    one.MenuCount = 1;
    one.Menus(1).Title = "M" + std::to_string(m);
    twelve += corvella::MenuBarFileText(one);
  }
  std::string lf = whole, cr = whole;
  // Erasing at the found position removes each \r and leaves bare \n line ends. Each pass removes
  // one pair, so the search from the start ends.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  // Erasing at + 1 removes each \n and leaves bare \r line ends.
  for (std::size_t at; (at = cr.find("\r\n")) != std::string::npos;) cr.erase(at + 1, 1);
  struct Case {
    std::string file, bytes, note;
  };
  for (const Case& c : {
           // The first three cases are the same bar with the three line-end styles, and none may
           // give a warning.
           Case{"crlf.dat", whole, ""},
           Case{"lf.dat", lf, ""},
           Case{"cr.dat", cr, ""},
           Case{"cut.dat", whole.substr(0, 500),
                "Menu 2 (\"Calc\") is incomplete and was dropped: the file ends inside it."},
           Case{"twelve.dat", twelve, "Only 9 of 12 menus fit: menus 10 to 12 were left out."},
           Case{"empty.dat", "", "The file holds no menu."},
       }) {
    // Each case writes its bytes under a file name that is also used for the warning text.
    folder.Write(c.file, c.bytes);
    const std::string path = QuotedPath(folder.path() / c.file);
    corvella::MenuBar read;
    read.NewMenuBar();
    // The expected program is built in this process from the same bytes, read as far as they go,
    // to compare with the tool's output.
    corvella::ReadMenuBar(c.bytes, read);
    read.GoToMenu(1);
    read.ShowPage();
    const ToolRun built = Build(path);
    EXPECT_EQ(built.exit_code, 0) << c.file;
    EXPECT_EQ(built.out, corvella::BuildProgram(read, corvella::ProgramForm::Matrix)) << c.file;
    const ToolRun checked = Build("--check " + path);
    if (c.note.empty()) {
      EXPECT_EQ(built.err, "") << c.file;
      EXPECT_EQ(checked.exit_code, 0) << c.file;
      EXPECT_EQ(checked.out, "") << c.file;
    } else {
      EXPECT_EQ(built.err, "corvella-build: warning: \"" + (folder.path() / c.file).string() +
                               "\" was not read whole: " + c.note + "\n");
      EXPECT_EQ(checked.exit_code, 1) << c.file;
      // Only the first line of the listing is compared, since a partly read bar may bring more
      // findings after it.
      EXPECT_EQ(checked.out.substr(0, checked.out.find('\n') + 1), "file: error: " + c.note + "\n");
    }
  }

  // Random bytes are never taken for a good bar.
  std::string noise(900, '\0');
  // A linear congruential generator with a fixed seed gives the same 900 bytes on every run.
  unsigned seed = 900;
  for (char& byte : noise) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  folder.Write("noise.dat", noise);
  const ToolRun checked = Build("--check " + QuotedPath(folder.path() / "noise.dat"));
  EXPECT_EQ(checked.exit_code, 1);
  // Noise must be refused as a file error at the top of the listing, not read as a menu bar.
  EXPECT_EQ(checked.out.find("file: error: "), 0u) << checked.out;
}

// Every one of these is a usage error with status 2, and standard output stays empty.
TEST(CorvellaBuildCheck, MistakenInvocationsAreUsageErrors) {
  const std::string example = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";
  for (const auto& [args, message] : {
           // --check accepts --model, but --model without --send, --preview or --check is refused.
           std::pair{"--check --model ti83 " + example, "unknown calculator \"ti83\""},
           std::pair{"--model ti89 " + example, "--model goes with --send, --preview or --check"},
           std::pair{"--check --export a.89p " + example,
                     "--check goes apart from --export, --send and --preview"},
           std::pair{"--check --preview a.png " + example,
                     "--check goes apart from --export, --send and --preview"},
           std::pair{std::string("--check"), "no file given"},
       }) {
    ToolRun run = corvella::testing_cli::RunBuildTool(args);
    EXPECT_EQ(run.exit_code, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
  }
  // --help lists --check, so the mode is documented.
  EXPECT_NE(corvella::testing_cli::RunBuildTool("--help").out.find("--check"), std::string::npos);
}

// Names the calculator keeps for itself, and the errors the check lists, stop
// an export before anything is written; main stays the default folder.
TEST(CorvellaBuildExport, ReservedNamesAndListedErrorsWriteNothing) {
  TempFolder folder;
  const std::string example = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";
  // The file name y1 is used as the program name and is refused as reserved.
  folder.Write("y1.dat", corvella::testing_cli::Slurp(example));
  corvella::MenuBar faults = corvella::testing_calculator::WorkedExample();
  // A control byte has no calculator character; the check calls it an error, and the error stops
  // the export.
  faults.Menus(2).Description(1, 3) = "\x7F";
  folder.Write("faults.dat", corvella::MenuBarFileText(faults));
  const std::string out = QuotedPath(folder.path() / "out.89p");
  for (const auto& [args, message] : {
           // MAIN is refused too: the reserved-name test ignores case.
           std::pair{"--export " + out + " --name xmin " + example,
                     "The program name \"xmin\" is a name the calculator keeps for itself "
                     "(graph window)."},
           std::pair{"--export " + out + " --name MAIN " + example,
                     "The program name \"MAIN\" is a name the calculator keeps for itself"},
           std::pair{"--export " + out + " --name alg --folder regeq " + example,
                     "The folder name \"regeq\" is a name the calculator keeps for itself "
                     "(regression equation)."},
           std::pair{"--export " + out + " " + QuotedPath(folder.path() / "y1.dat"),
                     "The program name \"y1\" is a name the calculator keeps for itself (the "
                     "functions y1(x) to y99(x)). It was taken from the file name; give one "
                     "with --name."},
           std::pair{"--export " + out + " --name alg " + QuotedPath(folder.path() / "faults.dat"),
                     "corvella-build: Menu 2, entry 1, description 3: The calculator has no "
                     "character for the control character 0x7F"},
       }) {
    ToolRun run = corvella::testing_cli::RunBuildTool(args);
    EXPECT_EQ(run.exit_code, 1) << args;
    EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
  }
  // None of the refused exports created the target file.
  EXPECT_FALSE(folder.Exists("out.89p"));
  // Naming main as the folder must succeed, since it is the default folder and not a reserved
  // name.
  ToolRun ok = corvella::testing_cli::RunBuildTool("--export " + out +
                                                   " --name alg --folder main " + example);
  EXPECT_EQ(ok.exit_code, 0) << ok.err;
  EXPECT_TRUE(folder.Exists("out.89p"));
}

}  // namespace
