// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/menu_bar_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "storage/file_io.h"
#include "temp_folder.h"

namespace corvella {
namespace {

using testing_files::TempFolder;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One empty entry line: nine empty quoted fields, the item followed by its 8 descriptions, ending
// in CR LF.
const std::string kEmptyEntry = Repeat("\"\",", 8) + "\"\"\r\n";

// Two menus that test the quoting. They hold a description with a comma, quotes and high bytes, a
// title with quotes, and a last item (10) with a comma and an open parenthesis.
MenuBar TwoMenus() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "x^2";
  bar.Menus(1).Description(1, 8) = "a,b \"quoted\" \x80\xBB\xFF";
  bar.Menus(2).Title = "Calc \"2\"";
  bar.Menus(2).Item(10) = "Deriv, d(";
  return bar;
}

// Loads into a fresh bar and drops the result. Tests that only look at the bar use this; a failed
// read leaves the fresh bar with 0 menus.
MenuBar Load(const TempFolder& folder, const std::string& name) {
  MenuBar bar;
  bar.NewMenuBar();
  (void)LoadMenuBarFile(folder.path() / name, bar);
  return bar;
}

// The notes of a load into the bar, or the reason it could not be read.
LoadNotes NotesOfLoad(const TempFolder& folder, const std::string& name, MenuBar& bar) {
  const ResultOf<LoadNotes> notes = LoadMenuBarFile(folder.path() / name, bar);
  // A read failure becomes a single note, so that failures and load notes can be compared in one
  // EXPECT_EQ.
  return notes.ok() ? *notes : LoadNotes{"cannot be read: " + notes.error()};
}

// The bytes with every CR LF replaced by the given line end.
std::string WithLineEnds(const std::string& crlf, const std::string& end) {
  std::string other;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    // On a CR LF pair the extra ++i skips the LF. A lone CR or LF is copied unchanged, so only the
    // pairs change.
    if (crlf.compare(i, 2, "\r\n") == 0) {
      other += end;
      ++i;
    } else {
      other += crlf[i];
    }
  }
  return other;
}

// Each menu is a title line "M<n>" and 10 empty entry lines, 11 lines per menu. Menus(12) is
// therefore 132 lines.
std::string Menus(int count) {
  std::string bytes;
  for (int m = 1; m <= count; ++m)
    bytes += "\"M" + std::to_string(m) + "\"\r\n" + Repeat(kEmptyEntry, 10);
  return bytes;
}

// A missing file yields an empty string rather than an error; the corpus test asserts each case is
// non-empty to catch that.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MenuBarFile, OneMenuHasElevenLinesInTheDocumentedShape) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "x^2";
  // Eleven lines: the title, entry 1 with "x^2" and 7 empty descriptions, then 9 empty entries. A
  // bar with no menus gives no text at all.
  EXPECT_EQ(MenuBarFileText(bar),
            "\"Alg\"\r\n\"Solve\",\"x^2\"" + Repeat(",\"\"", 7) + "\r\n" + Repeat(kEmptyEntry, 9));
  bar.MenuCount = 0;
  EXPECT_EQ(MenuBarFileText(bar), "");
}

TEST(MenuBarFile, SaveAndLoadRoundTrip) {
  TempFolder folder;
  MenuBar bar = TwoMenus();
  std::string file_name;
  ASSERT_TRUE(SaveMenu2Disk(folder.path(), "alg", bar, file_name).ok());
  // On success the out parameter gets the name with the .dat ending added.
  EXPECT_EQ(file_name, "alg.dat");
  std::string bytes = folder.Read("alg.dat");
  // Two menus of 11 lines each give 22 line feeds.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);

  MenuBar loaded = Load(folder, "alg.dat");
  EXPECT_EQ(loaded.MenuCount, 2);
  EXPECT_EQ(loaded.Menus(1), bar.Menus(1));
  EXPECT_EQ(loaded.Menus(2), bar.Menus(2));
}

// Saving needs a name, but a ".dat" of an older folder still lists and loads.
TEST(MenuBarFile, EmptyNameIsRefusedWhileAnOldDotDatStillLoads) {
  TempFolder folder;
  std::string file_name = "before";
  // A refused save must leave file_name untouched and write nothing.
  const Result result = SaveMenu2Disk(folder.path(), "", TwoMenus(), file_name);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("needs a name"), std::string::npos) << result.error();
  EXPECT_EQ(file_name, "before");
  EXPECT_EQ(folder.FileCount(), 0u);

  ASSERT_TRUE(SaveMenu2Disk(folder.path(), "x", TwoMenus(), file_name).ok());
  // A file named ".dat" is still listed, has the empty base name, and loads.
  std::filesystem::rename(folder.path() / "x.dat", folder.path() / ".dat");
  EXPECT_EQ(ListFilesEndingWith(folder.path(), kMenuBarExtension),
            std::vector<std::string>{".dat"});
  EXPECT_EQ(BaseName(".dat"), "");
  EXPECT_EQ(Load(folder, ".dat").Menus(2), TwoMenus().Menus(2));
}

TEST(MenuBarFile, BaseNameIsTheTextBeforeTheFirstDot) {
  EXPECT_EQ(BaseName("alg.dat"), "alg");
  // The base name ends at the first dot, so "a.b.dat" gives "a"; a name with no dot is returned
  // whole.
  EXPECT_EQ(BaseName("a.b.dat"), "a");
  EXPECT_EQ(BaseName("abcdefghij.dat"), "abcdefghij");
  EXPECT_EQ(BaseName("noext"), "noext");
}

TEST(MenuBarFile, ListsOnlyDatFilesSorted) {
  TempFolder folder;
  // The ending must match exactly and case-sensitively, so "x.DAT" and "c.dat.bak" are left out,
  // as is the folder "dir.dat".
  for (const char* name : {"b.dat", "a.dat", "master.txt", "c.dat.bak", "x.DAT"})
    folder.Write(name, "");
  std::filesystem::create_directory(folder.path() / "dir.dat");
  EXPECT_EQ(ListFilesEndingWith(folder.path(), kMenuBarExtension),
            (std::vector<std::string>{"a.dat", "b.dat"}));
}

TEST(MenuBarFile, RefusesNamesThatLeaveTheFolder) {
  TempFolder folder;
  for (const std::string& name :
       std::vector<std::string>{"../evil", "sub/x", "a\\b", ".", "..", std::string("a\0b", 3)}) {
    std::string file_name = "before";
    Result result = SaveMenu2Disk(folder.path(), name, TwoMenus(), file_name);
    EXPECT_FALSE(result.ok()) << name;
    EXPECT_NE(result.error().find("Could not save"), std::string::npos);
    EXPECT_EQ(file_name, "before");
  }
  EXPECT_EQ(folder.FileCount(), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "evil.dat"));
}

TEST(MenuBarFile, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  folder.Write("keep.dat", "old bytes");
  // A folder path that is a plain file cannot take a new file, even for root.
  folder.Write("notafolder", "");
  std::string file_name = "before.dat";
  // The target "folder" is a plain file, so the save fails even for root. The error still names
  // the file it was meant to write.
  Result result = SaveMenu2Disk(folder.path() / "notafolder", "keep", TwoMenus(), file_name);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("keep.dat"), std::string::npos);
  EXPECT_EQ(folder.Read("keep.dat"), "old bytes");
  EXPECT_EQ(file_name, "before.dat");  // the bar was not saved under the new name
}

// A write that fails part-way (here a file-size limit) must leave the old
// file whole and no temporary file behind. Runs in a child process because
// the limit applies to the whole process.
TEST(MenuBarFile, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary) {
  TempFolder folder;
  folder.Write("keep.dat", "old bytes");
  // The file-size limit and the ignored signal affect the whole process, so only the forked child
  // sets them.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // 100 bytes is less than the 22 lines of TwoMenus, so the write fails part-way.
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string file_name = "before.dat";
    Result result = SaveMenu2Disk(folder.path(), "keep", TwoMenus(), file_name);
    ::_exit(result.ok() ? 1 : file_name != "before.dat" ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save reported success; 2: the file name changed";
  EXPECT_EQ(folder.Read("keep.dat"), "old bytes");
  EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(MenuBarFile, SaveOverwritesAndKeepsPermissions) {
  TempFolder folder;
  folder.Write("alg.dat", "old");
  // An existing file's mode must survive the save; a new file gets its mode from the umask
  // instead.
  std::filesystem::permissions(folder.path() / "alg.dat", std::filesystem::perms(0640));
  std::string file_name;
  ASSERT_TRUE(SaveMenu2Disk(folder.path(), "alg", TwoMenus(), file_name).ok());
  EXPECT_EQ(folder.Read("alg.dat"), MenuBarFileText(TwoMenus()));
  EXPECT_EQ(std::filesystem::status(folder.path() / "alg.dat").permissions(),
            std::filesystem::perms(0640));
}

TEST(MenuBarFile, DeleteRemovesTheFileAndReportsAFileThatVanished) {
  TempFolder folder;
  folder.Write("a.dat", "");
  EXPECT_TRUE(DeleteFileIn(folder.path(), "a.dat").ok());
  EXPECT_FALSE(folder.Exists("a.dat"));
  Result again = DeleteFileIn(folder.path(), "a.dat");
  EXPECT_FALSE(again.ok());
  EXPECT_NE(again.error().find("a.dat"), std::string::npos);
  // A second delete fails and names the file; a name leading out of the folder is refused.
  EXPECT_FALSE(DeleteFileIn(folder.path(), "../x").ok());
}

// A file that vanished since the list was read, or a folder, is not read:
// the bar stays as it was and the system's reason is given.
TEST(MenuBarLoad, MissingFileLeavesTheBarAsItWasAndSaysWhy) {
  TempFolder folder;
  EXPECT_EQ(Load(folder, "gone.dat").MenuCount, 0);
  MenuBar bar = TwoMenus();
  EXPECT_EQ(NotesOfLoad(folder, "gone.dat", bar),
            LoadNotes{"cannot be read: No such file or directory"});
  EXPECT_EQ(MenuBarFileText(bar), MenuBarFileText(TwoMenus()));
  std::filesystem::create_directory(folder.path() / "dir.dat");
  // A folder with a .dat name cannot be read, and the bar again keeps its two menus.
  EXPECT_EQ(NotesOfLoad(folder, "dir.dat", bar), LoadNotes{"cannot be read: it is a folder"});
  EXPECT_EQ(MenuBarFileText(bar), MenuBarFileText(TwoMenus()));
}

TEST(MenuBarLoad, TwelveMenusLoadNine) {
  TempFolder folder;
  folder.Write("long.dat", Menus(12));
  MenuBar bar;
  bar.NewMenuBar();
  EXPECT_EQ(NotesOfLoad(folder, "long.dat", bar),
            LoadNotes{"Only 9 of 12 menus fit: menus 10 to 12 were left out."});
  EXPECT_EQ(bar.MenuCount, 9);
  EXPECT_EQ(bar.Menus(9).Title, "M9");
}

// Files as Corvella writes them, and as editors leave them (other line ends,
// no line end after the last record, blank lines after it), load whole.
TEST(MenuBarLoad, WholeFilesOfAnyLineEndsLoadWithoutANote) {
  const std::filesystem::path corpus =
      std::filesystem::path(CORVELLA_TEST_DATA).parent_path().parent_path() / "fuzz" / "corpus" /
      "menu_bar_fuzz";
  struct Case {
    std::string name, bytes;
    int menus;
  };
  std::vector<Case> cases = {
      {"two_menus.dat", FileBytes(corpus / "two_menus.dat"), 2},
      {"worked_example.dat", FileBytes(corpus / "worked_example.dat"), 2},
      {"linux_line_ends.dat", FileBytes(corpus / "linux_line_ends.dat"), 2},
      {"quotes, commas, high bytes", MenuBarFileText(TwoMenus()), 2},
      {"nine menus", Menus(9), 9},
      {"no line end at the end", Menus(2).substr(0, Menus(2).size() - 2), 2},
      {"blank lines after the last menu", Menus(1) + "\r\n\r\n  \r\n", 1},
  };
  // The loop iterates over a copy because push_back onto cases could reallocate it mid-loop. Each
  // case gains an LF and a CR variant, so 7 cases become 21.
  for (const Case& c : std::vector<Case>(cases))
    for (const char* end : {"\n", "\r"})
      cases.push_back({c.name + " " + end, WithLineEnds(c.bytes, end), c.menus});
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bytes.empty()) << c.name;
    MenuBar bar;
    bar.NewMenuBar();
    EXPECT_EQ(ReadMenuBar(c.bytes, bar), LoadNotes{}) << c.name;
    EXPECT_EQ(bar.MenuCount, c.menus) << c.name;
  }
}

// What a damaged file lacks is named; the load keeps what it read.
TEST(MenuBarLoad, DamagedFilesAreNamedAndReadAsFarAsTheyGo) {
  const std::string twoMenus = MenuBarFileText(TwoMenus());
  const std::string layout =
      ", the file is not laid out as a menu bar file: what was read from there on may be wrong.";
  struct Case {
    std::string name, bytes;
    LoadNotes notes;
    int menus;
  };
  const Case cases[] = {
      {"empty", "", {"The file holds no menu."}, 0},
      {"blank lines only", "\r\n \r\n", {"The file holds no menu."}, 0},
      {"cut inside menu 2",
       twoMenus.substr(0, twoMenus.size() / 2 + 60),
       {"Menu 2 (\"Calc \"2\"\") is incomplete and was dropped: the file ends inside it."},
       1},
      {"cut inside menu 1's name",
       "\"Al",
       {"Menu 1 (\"Al\") is incomplete and was dropped: the file ends inside it."},
       0},
      {"ten menus", Menus(10), {"Only 9 of 10 menus fit: menu 10 was left out."}, 9},
      {"eleven menus and part of one more",
       Menus(11) + "\"M12\"\r\n",
       {"Menu 12 (\"M12\") is incomplete and was dropped: the file ends inside it.",
        "Only 9 of 11 menus fit: menus 10 and 11 were left out."},
       9},
      {"an entry of eight fields",
       Menus(1) + "\"M2\"\r\n" + Repeat(kEmptyEntry, 2) + Repeat("\"\",", 7) + "\"\"\r\n" +
           Repeat(kEmptyEntry, 7) + "\"\"\r\n",
       {"From line 15 on (menu 2, entry 3)" + layout},
       2},
      {"a name not in quotes",
       "Alg\r\n" + Repeat(kEmptyEntry, 10),
       {"From line 1 on (the name of menu 1)" + layout},
       1},
      {"a name with the first entry on its line",
       "\"Alg\"," + Repeat(kEmptyEntry, 10),
       {"From line 1 on (the name of menu 1)" + layout},
       1},
  };
  for (const Case& c : cases) {
    MenuBar bar;
    bar.NewMenuBar();
    EXPECT_EQ(ReadMenuBar(c.bytes, bar), c.notes) << c.name;
    EXPECT_EQ(bar.MenuCount, c.menus) << c.name;
  }
}

// Random bytes never pass for a menu bar file.
TEST(MenuBarLoad, RandomBytesAreNeverTakenSilently) {
  // A fixed seed makes the 300 inputs the same on every run. Each is 1 to 1200 bytes, and each
  // must draw at least one note.
  std::mt19937 random(30);
  for (int run = 0; run < 300; ++run) {
    std::string bytes(1 + random() % 1200, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    MenuBar bar;
    bar.NewMenuBar();
    EXPECT_FALSE(ReadMenuBar(bytes, bar).empty()) << run;
  }
}

TEST(MenuBarLoad, FileCutShortKeepsTheFieldsReadButDoesNotCountTheMenu) {
  TempFolder folder;
  std::string bytes = "\"M1\"\r\n" + Repeat(kEmptyEntry, 10) + "\"M2\"\r\n" + "\"e1\",\"d1\"" +
                      Repeat(",\"\"", 7) + "\r\n" + Repeat(kEmptyEntry, 2);
  folder.Write("cut.dat", bytes);  // 15 lines
  MenuBar bar;
  bar.NewMenuBar();
  EXPECT_EQ(NotesOfLoad(folder, "cut.dat", bar),
            LoadNotes{"Menu 2 (\"M2\") is incomplete and was dropped: the file ends inside it."});
  // Menu 2's fields stay in its slot although MenuCount does not include it.
  EXPECT_EQ(bar.MenuCount, 1);
  EXPECT_EQ(bar.Menus(2).Title, "M2");
  EXPECT_EQ(bar.Menus(2).Item(1), "e1");
  EXPECT_EQ(bar.Menus(2).Description(1, 1), "d1");
}

TEST(MenuBarLoad, LinuxAndOldMacLineEndsLoadTheSame) {
  TempFolder folder;
  std::string crlf = MenuBarFileText(TwoMenus());
  for (const std::string& end : {std::string("\n"), std::string("\r")}) {
    folder.Write("x.dat", WithLineEnds(crlf, end));
    MenuBar bar = Load(folder, "x.dat");
    EXPECT_EQ(bar.MenuCount, 2);
    EXPECT_EQ(bar.Menus(1), TwoMenus().Menus(1));
    EXPECT_EQ(bar.Menus(2), TwoMenus().Menus(2));
  }
}

TEST(MenuBarLoad, GarbageNeverCrashes) {
  // These include 10 MiB of quotes, 10 MiB of commas and a 3 MiB unclosed quoted field. The only
  // checks are that ReadMenuBar returns and the count stays between 0 and 9.
  const std::string inputs[] = {
      std::string("\0\0\0\"\0,\r\r\n\n", 10),
      std::string(10 * 1024 * 1024, '"'),
      std::string(10 * 1024 * 1024, ','),
      "\"" + std::string(3 * 1024 * 1024, 'x'),
      Repeat("\r\n", 200),
      Repeat("a,", 5000),
  };
  for (const std::string& bytes : inputs) {
    MenuBar bar;
    bar.NewMenuBar();
    ReadMenuBar(bytes, bar);
    EXPECT_GE(bar.MenuCount, 0);
    EXPECT_LE(bar.MenuCount, 9);
  }
}

}  // namespace
}  // namespace corvella
