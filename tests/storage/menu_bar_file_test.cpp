// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/menu_bar_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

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

const std::string kEmptyEntry = Repeat("\"\",", 8) + "\"\"\r\n";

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

MenuBar Load(const TempFolder& folder, const std::string& name) {
  MenuBar bar;
  bar.NewMenuBar();
  GetFromDisk(folder.path(), name, bar);
  return bar;
}

TEST(MenuBarFile, OneMenuHasElevenLinesInTheDocumentedShape) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "x^2";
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
  EXPECT_EQ(file_name, "alg.dat");
  std::string bytes = folder.Read("alg.dat");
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
  const Result result = SaveMenu2Disk(folder.path(), "", TwoMenus(), file_name);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("needs a name"), std::string::npos) << result.error();
  EXPECT_EQ(file_name, "before");
  EXPECT_EQ(folder.FileCount(), 0u);

  ASSERT_TRUE(SaveMenu2Disk(folder.path(), "x", TwoMenus(), file_name).ok());
  std::filesystem::rename(folder.path() / "x.dat", folder.path() / ".dat");
  EXPECT_EQ(ListFilesEndingWith(folder.path(), kMenuBarExtension),
            std::vector<std::string>{".dat"});
  EXPECT_EQ(BaseName(".dat"), "");
  EXPECT_EQ(Load(folder, ".dat").Menus(2), TwoMenus().Menus(2));
}

TEST(MenuBarFile, BaseNameIsTheTextBeforeTheFirstDot) {
  EXPECT_EQ(BaseName("alg.dat"), "alg");
  EXPECT_EQ(BaseName("a.b.dat"), "a");
  EXPECT_EQ(BaseName("abcdefghij.dat"), "abcdefghij");
  EXPECT_EQ(BaseName("noext"), "noext");
}

TEST(MenuBarFile, ListsOnlyDatFilesSorted) {
  TempFolder folder;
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
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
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
  EXPECT_FALSE(DeleteFileIn(folder.path(), "../x").ok());
}

// The load empties the count itself: a file that vanished since the list was
// read leaves no menus counted, whatever the bar held before.
TEST(MenuBarLoad, MissingFileLeavesNoMenusCounted) {
  TempFolder folder;
  EXPECT_EQ(Load(folder, "gone.dat").MenuCount, 0);
  MenuBar bar = TwoMenus();
  GetFromDisk(folder.path(), "gone.dat", bar);
  EXPECT_EQ(bar.MenuCount, 0);
}

TEST(MenuBarLoad, TwelveMenusLoadNine) {
  TempFolder folder;
  std::string bytes;
  for (int m = 1; m <= 12; ++m)
    bytes += "\"M" + std::to_string(m) + "\"\r\n" + Repeat(kEmptyEntry, 10);
  folder.Write("long.dat", bytes);
  MenuBar bar = Load(folder, "long.dat");
  EXPECT_EQ(bar.MenuCount, 9);
  EXPECT_EQ(bar.Menus(9).Title, "M9");
}

TEST(MenuBarLoad, FileCutShortKeepsTheFieldsReadButDoesNotCountTheMenu) {
  TempFolder folder;
  std::string bytes = "\"M1\"\r\n" + Repeat(kEmptyEntry, 10) + "\"M2\"\r\n" + "\"e1\",\"d1\"" +
                      Repeat(",\"\"", 7) + "\r\n" + Repeat(kEmptyEntry, 2);
  folder.Write("cut.dat", bytes);  // 15 lines
  MenuBar bar = Load(folder, "cut.dat");
  EXPECT_EQ(bar.MenuCount, 1);
  EXPECT_EQ(bar.Menus(2).Title, "M2");
  EXPECT_EQ(bar.Menus(2).Item(1), "e1");
  EXPECT_EQ(bar.Menus(2).Description(1, 1), "d1");
}

TEST(MenuBarLoad, LinuxAndOldMacLineEndsLoadTheSame) {
  TempFolder folder;
  std::string crlf = MenuBarFileText(TwoMenus());
  for (const std::string& end : {std::string("\n"), std::string("\r")}) {
    std::string other;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
      if (crlf.compare(i, 2, "\r\n") == 0) {
        other += end;
        ++i;
      } else {
        other += crlf[i];
      }
    }
    folder.Write("x.dat", other);
    MenuBar bar = Load(folder, "x.dat");
    EXPECT_EQ(bar.MenuCount, 2);
    EXPECT_EQ(bar.Menus(1), TwoMenus().Menus(1));
    EXPECT_EQ(bar.Menus(2), TwoMenus().Menus(2));
  }
}

TEST(MenuBarLoad, GarbageNeverCrashes) {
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
