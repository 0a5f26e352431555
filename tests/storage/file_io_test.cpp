#include "storage/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace corvella {
namespace {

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

}  // namespace
}  // namespace corvella
