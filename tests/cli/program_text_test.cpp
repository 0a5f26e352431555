// SPDX-License-Identifier: GPL-3.0-or-later
// corvella-build --text, --utf8, and --import of programs that ran on the
// calculator or hold any menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../storage/temp_folder.h"
#include "../tokens/archive_text.h"
#include "../tokens/token_bytes.h"
#include "model/calculator_characters.h"
#include "model/program_builder.h"
#include "tool_run.h"

namespace {

using corvella::testing_cli::RunBuildTool;
using corvella::testing_cli::Slurp;
using corvella::testing_cli::ToolRun;
using corvella::testing_files::TempFolder;

// A real calculator program file kept with the token tests. Its editor text, sgs.sgscas.txt, sits
// in the same folder and is the expected output at 40.
const std::filesystem::path kRealProgram =
    std::filesystem::path(CORVELLA_TEST_DATA) / "../../tokens/data/sgscas/sgs.sgscas.89p";
const std::string kExample = std::string(CORVELLA_TEST_DATA) + "/worked_example.dat";

// Single quotes keep a path with spaces as one argument in the shell command that RunBuildTool
// builds.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Binary mode writes the bytes as given, with no line-end translation. The temporary stream is
// closed at the end of the statement, so the file is complete before the tool reads it.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CorvellaBuildText, ReproducesARealProgramsEditorText) {
  const ToolRun run = RunBuildTool("--text " + Quoted(kRealProgram));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The archive text is turned into calculator codes, and the tool is expected to end its last
  // line with one newline.
  const std::string expected = corvella::testing_tokens::CalculatorCodesOfArchiveText(
                                   Slurp(kRealProgram.parent_path() / "sgs.sgscas.txt")) +
                               "\n";
  EXPECT_EQ(run.out, expected);

  const ToolRun utf8 = RunBuildTool("--utf8 --text " + Quoted(kRealProgram));
  EXPECT_EQ(utf8.exit_code, 0) << utf8.err;
  EXPECT_NE(utf8.out.find("\n−3→x:3→y:0→rec:1→opt1:1→opt2\n"), std::string::npos);
  EXPECT_NE(utf8.out.find("\"slmsg:←→↑↓ + [ENTER] pour choisir une case\""), std::string::npos);
  EXPECT_NE(utf8.out.find("\nText \"© 2006 The SGS Corporation\"\n"), std::string::npos);
}

// A file of one variable of the type (0x12 program, 0x13 function) in folder main.
std::string CalculatorFile(const std::string& variable, char type) {
  // This builds a header of 0x56 bytes, with the variable's record at 0x40. The name "f" is padded
  // to 8 bytes, the type byte sits at 0x48, and the whole-file size goes at 0x4C.
  std::string file = std::string("**TI89**\x01\x00main", 14) + std::string(4 + 40, '\0') +
                     std::string("\x01\x00\x52\x00\x00\x00", 6) + "f" + std::string(7, '\0') +
                     type + std::string(3, '\0');
  // The file size counts the header, the variable and its two checksum bytes. For example, a
  // 20-byte variable gives 0x56 + 20 + 2 = 108 = 0x6C.
  const std::size_t size = 0x56 + variable.size() + 2;
  // The size is written little-endian in four bytes, so 0x6C becomes 6C 00 00 00.
  for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((size >> shift) & 0xFF);
  file += std::string("\xA5\x5A\x00\x00\x00\x00", 6) + variable;
  // The checksum is the low 16 bits of the sum of the variable's bytes, appended low byte first.
  // For example, bytes 01 02 FF sum to 0x102 and append 02 01.
  unsigned sum = 0;
  for (char c : variable) sum += static_cast<unsigned char>(c);
  return file + static_cast<char>(sum & 0xFF) + static_cast<char>((sum >> 8) & 0xFF);
}

TEST(CorvellaBuildText, ShowsATokenizedFunction) {
  using corvella::testing_tokens::Hex;
  TempFolder folder;
  // f(x): Return x^2
  Write(folder.path() / "f.89f",
        CalculatorFile(corvella::testing_tokens::Tokenized(
                           Hex("0F E4 00 E8 E5 02 01 1F 08 93 52 E4 00 E8"), Hex("08"), 0x17),
                       '\x13'));
  const ToolRun run = RunBuildTool("--text " + Quoted(folder.path() / "f.89f"));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The parameter list has a line of its own, ahead of Func … EndFunc.
  EXPECT_EQ(run.out, "(x)\nFunc\nReturn x^2\nEndFunc\n");
}

TEST(CorvellaBuildText, ProgramTextInUtf8) {
  const ToolRun bytes = RunBuildTool(kExample);
  const ToolRun utf8 = RunBuildTool("--utf8 " + kExample);
  EXPECT_EQ(utf8.exit_code, 0) << utf8.err;
  // The same spot holds byte 0xBB in the plain output and → in the UTF-8 output.
  EXPECT_NE(bytes.out.find("\xBBtemplib"), std::string::npos);
  EXPECT_EQ(utf8.out, corvella::ShownUtf8(bytes.out));
  EXPECT_NE(utf8.out.find("→templib"), std::string::npos);
}

TEST(CorvellaBuildText, RefusalsNameWhatAndWhere) {
  TempFolder folder;
  std::string damaged = Slurp(kRealProgram);
  // Flipping one bit inside the variable leaves the stored checksum stale. The refusal then names
  // the checksum at 0x56 + 2 + 0x1115 = 0x116D.
  damaged[0x100] ^= 1;
  Write(folder.path() / "damaged.89p", damaged);
  std::string unknownTag = Slurp(kRealProgram);
  unknownTag[0x5A] = '\xF5';  // in place of the E4 of the last line's EndPrgm
  // Reseal the checksum over the variable's bytes so only the tag is wrong.
  unsigned sum = 0;
  // The sum starts at 0x56, so it covers the two length bytes as well as the 0x1115 bytes after
  // them, and stops just before the checksum at 0x116D.
  for (std::size_t i = 0x56; i < 0x56 + 2 + 0x1115; ++i)
    sum += static_cast<unsigned char>(unknownTag[i]);
  unknownTag[0x56 + 2 + 0x1115] = static_cast<char>(sum & 0xFF);
  unknownTag[0x56 + 3 + 0x1115] = static_cast<char>((sum >> 8) & 0xFF);
  Write(folder.path() / "tag.89p", unknownTag);
  Write(folder.path() / "notes.txt", "hello");

  // Each case gives the arguments, the expected exit status and a part of the error text. File
  // refusals exit with 1 and misused options with 2.
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  for (const Case& c : {
           Case{"--text " + Quoted(folder.path() / "damaged.89p"), 1,
                "This calculator file is damaged: its checksum does not match its contents (the "
                "checksum at offset 0x116D)."},
           Case{"--text " + Quoted(folder.path() / "tag.89p"), 1,
                "unknown tag 0xF5 (at offset 0x005A)"},
           Case{"--text " + Quoted(folder.path() / "notes.txt"), 1,
                "is not a calculator program or function file (.89p, .89f, .9xp, .9xf, .v2p, "
                ".v2f)"},
           Case{"--text " + Quoted(folder.path() / "none.89p"), 1, "Could not read"},
           Case{"--text", 2, "--text needs a program file"},
           Case{"--text --form std " + kExample, 2, "--text takes only --utf8"},
           Case{"--utf8 --export x.89p " + kExample, 2,
                "--utf8 goes with --text or the program text"},
       }) {
    const ToolRun run = RunBuildTool(c.args);
    EXPECT_EQ(run.exit_code, c.status) << c.args;
    // Every refusal leaves standard output empty.
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

TEST(CorvellaBuildImport, TakesATokenizedProgramsMenuAndNamesTheRest) {
  TempFolder folder;
  const std::filesystem::path out = folder.path() / "sgs.dat";
  const ToolRun run = RunBuildTool("--import " + Quoted(kRealProgram) + " --save " + Quoted(out));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The notes go to standard error, but the import still succeeds. Only the first Toolbar block is
  // taken, and each statement left out is counted.
  EXPECT_EQ(run.err,
            "corvella-build: note: A second menu block (Toolbar … EndTBar) is not taken.\n"
            "corvella-build: note: The program's other statements are not taken (249): Lbl dbt; "
            "ZoomDec; RplcPic imgcas; and 246 more.\n");
  // Building the saved bar again gives one line joined by colons, holding only the five menu
  // titles in a Custom block.
  const ToolRun built = RunBuildTool("--form std " + Quoted(out));
  EXPECT_EQ(built.out,
            ":():Prgm:Custom:Title\"  Jouer  \":Title\"  Abandon  \":Title\"  Options  \":"
            "Title\"  Quitter  \":Title\"    ?   \":EndCustm:CustmOn:EndPrgm");

  // A program without a menu is refused and writes nothing.
  Write(folder.path() / "plain.txt", "():Prgm:Disp 1:EndPrgm");
  const std::filesystem::path none = folder.path() / "none.dat";
  // Without a menu block the import is refused with status 1, and the file named by --save is
  // never created.
  const ToolRun refused =
      RunBuildTool("--import " + Quoted(folder.path() / "plain.txt") + " --save " + Quoted(none));
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("not a menu bar"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(none));
}

}  // namespace
