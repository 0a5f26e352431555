// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "failing_fsync.h"
#include "model/menu_bar.h"
#include "storage/master_library.h"
#include "storage/menu_bar_file.h"
#include "storage/palette_lists.h"
#include "temp_folder.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using testing_files::FailingFsync;
using testing_files::TempFolder;

TEST(ReadFile, ReadsEveryByteOfALargeFile) {
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 256);
  folder.Write("big.dat", bytes);
  EXPECT_EQ(ReadFile(folder.path(), "big.dat"), bytes);
  folder.Write("empty.dat", "");
  EXPECT_EQ(ReadFile(folder.path(), "empty.dat"), "");
}

// Files of the kernel report no length, so the whole is read without one,
// across many reads.
TEST(ReadFile, ReadsAFileThatReportsNoLength) {
  const std::optional<std::string> maps = ReadFile("/proc/self", "smaps");
  ASSERT_TRUE(maps.has_value());
  EXPECT_GT(maps->size(), 16384u);
  EXPECT_NE(maps->find("Rss:"), std::string::npos);
  EXPECT_EQ(maps->back(), '\n');
}

TEST(ReadFile, NothingForAMissingFileOrAFolder) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.path(), "missing.dat"), std::nullopt);
  EXPECT_EQ(ReadFile(folder.path().parent_path(), folder.path().filename().string()), std::nullopt);
}

TEST(WorkingFolderProblem, NamesAMissingFolderAPlainFileAndAFolderItCannotWrite) {
  TempFolder folder;
  EXPECT_EQ(WorkingFolderProblem(folder.path()), "");
  EXPECT_EQ(WorkingFolderProblem(folder.path() / "gone"),
            "The working folder \"" + (folder.path() / "gone").string() +
                "\" does not exist and could not be made.");
  folder.Write("plain", "x");
  EXPECT_EQ(WorkingFolderProblem(folder.path() / "plain"),
            "The working folder \"" + (folder.path() / "plain").string() + "\" is not a folder.");
  // Root writes anywhere, so a read-only folder only stops other users.
  if (::geteuid() != 0) {
    fs::create_directory(folder.path() / "locked");
    fs::permissions(folder.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(WorkingFolderProblem(folder.path() / "locked").find("cannot write"),
              std::string::npos);
  }
}

// Sets the process's file-creation mask while alive.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

struct Writer {
  const char* file;
  std::function<Result(const fs::path&)> save;
};

// Every file the program writes, each through its own save.
std::vector<Writer> Writers() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  MasterLibrary library;
  library.AddToMaster(bar);
  return {
      {"alg.dat",
       [bar](const fs::path& folder) {
         std::string file_name;
         return SaveMenu2Disk(folder, "alg", bar, file_name);
       }},
      {"master.txt", [library](const fs::path& folder) { return SaveMaster(folder, library); }},
      {"custom.txt",
       [](const fs::path& folder) {
         std::vector<std::string> rows;
         return AddToCustomList(folder, rows, "Disp");
       }},
  };
}

// A new file gets what the umask leaves of read-write for all, like any file
// a program creates; the temporary file's private 0600 must not stay.
TEST(WriteFileReplacing, NewFileGetsThePermissionsTheUmaskGives) {
  for (mode_t mask : {mode_t{027}, mode_t{022}, mode_t{077}}) {
    for (const Writer& writer : Writers()) {
      TempFolder folder;
      {
        Umask umask(mask);
        ASSERT_TRUE(writer.save(folder.path()).ok()) << writer.file;
      }
      EXPECT_EQ(fs::status(folder.path() / writer.file).permissions(), fs::perms(0666 & ~mask))
          << writer.file << " under umask 0" << std::oct << mask;
    }
  }
}

// A flush that fails means the bytes may not be on the disk: the save is a
// failure, the old file stays as it was and the temporary file goes.
TEST(WriteFileReplacing, FailedFlushKeepsTheOldFileAndLeavesNoTemporary) {
  for (const Writer& writer : Writers()) {
    for (bool had_file : {true, false}) {
      TempFolder folder;
      if (had_file) folder.Write(writer.file, "old bytes");
      Result result;
      {
        FailingFsync failing;
        result = writer.save(folder.path());
      }
      EXPECT_FALSE(result.ok()) << writer.file;
      EXPECT_NE(result.error.find(writer.file), std::string::npos) << result.error;
      EXPECT_NE(result.error.find(std::strerror(EIO)), std::string::npos) << result.error;
      EXPECT_EQ(folder.FileCount(), had_file ? 1u : 0u) << writer.file;
      if (had_file) {
        EXPECT_EQ(folder.Read(writer.file), "old bytes");
      }
    }
  }
}

}  // namespace
}  // namespace corvella
