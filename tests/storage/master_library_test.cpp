// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/master_library.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../model/sample_library.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace corvella {
namespace {

using Rows = std::vector<std::string>;
using testing_files::FileSizeLimit;
using testing_files::TempFolder;
using testing_library::Add;
using testing_library::Names;

// Builds one line of master.txt: the quoted name, then the descriptions name.1 to name.N, each
// quoted, then CR LF. Record("a", 2) gives "a","a.1","a.2" with CR LF. A full record passes 8, so
// it has nine fields.
std::string Record(const std::string& name, int descriptions) {
  std::string line = "\"" + name + "\"";
  for (int n = 1; n <= descriptions; ++n) line += ",\"" + name + "." + std::to_string(n) + "\"";
  return line + "\r\n";
}

TEST(MasterLibrary, FindMasterItemMatchesExactlyAndFindsTheLowerPlace) {
  MasterLibrary library;
  // Matching is exact and case-sensitive, and places count from 1. "Solve" sits at places 1 and 3,
  // and the lookup gives 1, the lower one. A prefix or the empty text gives 0.
  ReadMaster(Record("Solve", 8) + Record("solve", 8) + Record("Solve", 8), library);
  ASSERT_EQ(library.MasterListCount, 3);
  EXPECT_EQ(library.FindMasterItem("Solve"), 1);
  EXPECT_EQ(library.FindMasterItem("solve"), 2);
  EXPECT_EQ(library.FindMasterItem("Solv"), 0);
  EXPECT_EQ(library.FindMasterItem(""), 0);
}

TEST(MasterLibrary, DuplicateNamesFromTheFileAlwaysMeanTheFirstRecord) {
  MasterLibrary library;
  // Same name as the first record but a different first description, so the test can tell which
  // record a row reaches.
  std::string second = "\"Solve\",\"second\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  ReadMaster(Record("Solve", 8) + second, library);
  ASSERT_EQ(library.List().rows, (Rows{"Solve", "Solve"}));
  for (int row : {0, 1}) {
    ASSERT_TRUE(library.SelectRow(row));
    EXPECT_EQ(library.List().descriptions[0], "Solve.1") << row;
  }
  EXPECT_TRUE(library.DeleteMasterEntry());  // with the second row selected
  // The second row was selected, yet the first record is the one removed: the record left at place
  // 1 holds "second".
  ASSERT_EQ(library.MasterListCount, 1);
  EXPECT_EQ(library.MasterItems(1).Description(1), "second");
}

struct LoadCase {
  const char* name;
  std::string bytes;
  Rows names;  // places 1.. in order

  friend std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name; }
};

class MasterLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MasterLoad, LoadsUntilTheFirstFailure) {
  MasterLibrary library;
  Add(library, "stale");  // loading replaces whatever was there
  ReadMaster(GetParam().bytes, library);
  EXPECT_EQ(Names(library), GetParam().names);
  // Every place past the loaded count must be an empty MasterItem, so nothing of the stale entry
  // is left behind.
  for (int p = library.MasterListCount + 1; p <= kMasterPlaces; ++p)
    ASSERT_EQ(library.MasterItems(p), MasterItem{}) << p;
}

// Full records named e1, e2 and so on. With 130 of them the cases show that loading stops at 100
// places.
std::string Many(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record("e" + std::to_string(i), 8);
  return bytes;
}

Rows ManyNames(int count) {
  Rows names;
  for (int i = 1; i <= count; ++i) names.push_back("e" + std::to_string(i));
  return names;
}

// The cases show these rules. Blank lines are skipped, even 2500 of them. Records with an empty
// name take no place. A lone LF also ends a line. A last record with no line end, or with only its
// name, still loads.
INSTANTIATE_TEST_SUITE_P(
    Files, MasterLoad,
    ::testing::Values(
        LoadCase{"Empty", "", {}}, LoadCase{"OneRecord", Record("Solve", 8), {"Solve"}},
        LoadCase{"FirstLineEmpty", "\r\n" + Record("a", 8) + Record("b", 8), {"a", "b"}},
        LoadCase{"EmptyNamesTakeNoPlace", "\"\"\r\n\"\"\r\n" + Record("a", 8), {"a"}},
        LoadCase{
            "LinuxLineEnds", "\"a\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n\"b\"\n", {"a", "b"}},
        LoadCase{
            "NoLineEndAtTheEnd", "\"a\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"", {"a"}},
        LoadCase{"CutAfterName", Record("a", 8) + "\"b\"", {"a", "b"}},
        LoadCase{"ExactlyHundred", Many(100), ManyNames(100)},
        LoadCase{"MoreThanHundredLoadsTheFirstHundred", Many(130), ManyNames(100)},
        LoadCase{
            "ManyEmptyLinesBeforeTheRecords", std::string(2500, '\n') + Record("a", 8), {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MasterLibrary, RecordCutShortKeepsTheDescriptionsReadSoFar) {
  MasterLibrary library;
  // Record("b", 3) stops after three descriptions, so b's later descriptions load as empty while b
  // still counts as a place.
  ReadMaster(Record("a", 8) + Record("b", 3), library);
  ASSERT_EQ(library.MasterListCount, 2);
  const MasterItem& b = library.MasterItems(2);
  EXPECT_EQ(b.Description(3), "b.3");
  for (int n = 4; n <= kDescriptions; ++n) EXPECT_EQ(b.Description(n), "") << n;
  // The load ends with a refill: first row selected, its descriptions shown.
  EXPECT_EQ(library.List().selected, 0);
  EXPECT_EQ(library.List().descriptions[0], "a.1");
}

TEST(MasterLibrary, MissingFileGivesAnEmptyLibrary) {
  TempFolder folder;
  MasterLibrary library;
  Add(library, "stale");
  // Without master.txt the load still clears the stale entry, selects no row (-1) and empties the
  // description box.
  GetMasterFromDisk(folder.path(), library);
  EXPECT_EQ(library.MasterListCount, 0);
  EXPECT_TRUE(library.List().rows.empty());
  EXPECT_EQ(library.List().selected, -1);
  EXPECT_EQ(library.List().descriptions[0], "");
}

TEST(MasterLibrary, SaveWritesOneNineFieldRecordPerPlace) {
  TempFolder folder;
  MasterLibrary library;
  Add(library, "b");
  Add(library, "a");
  ASSERT_TRUE(SaveMaster(folder.path(), library).ok());
  // Places are written in the order they were added, not sorted: b comes before a.
  EXPECT_EQ(folder.Read("master.txt"),
            "\"b\",\"b.1\",\"b.2\",\"b.3\",\"b.4\",\"b.5\",\"b.6\",\"b.7\",\"b.8\"\r\n"
            "\"a\",\"a.1\",\"a.2\",\"a.3\",\"a.4\",\"a.5\",\"a.6\",\"a.7\",\"a.8\"\r\n");
}

TEST(MasterLibrary, SavedLibraryLoadsBackTheSame) {
  TempFolder folder;
  MasterLibrary library;
  MenuBar bar;
  bar.CurrentMenu = 1;
  bar.CurrentItem = 1;
  // Quotes, a comma and bytes above 127 must survive the quoting on save and the parsing on load.
  bar.Menus(1).Item(1) = "say \"hi\", then \xBB";
  bar.Menus(1).Description(1, 1) = "a,b";
  bar.Menus(1).Description(1, 8) = "\x80\xA8\xFF";
  ASSERT_TRUE(library.AddToMaster(bar));
  Add(library, "Solve");

  ASSERT_TRUE(SaveMaster(folder.path(), library).ok());
  MasterLibrary loaded;
  GetMasterFromDisk(folder.path(), loaded);
  ASSERT_EQ(loaded.MasterListCount, 2);
  EXPECT_EQ(loaded.MasterItems(1), library.MasterItems(1));
  EXPECT_EQ(loaded.MasterItems(2), library.MasterItems(2));
  EXPECT_EQ(loaded.List().rows, library.List().rows);
}

TEST(MasterLibrary, FailedSaveKeepsTheOldFileAndSaysSo) {
  TempFolder folder;
  folder.Write("master.txt", Record("old", 8));
  MasterLibrary library;
  for (int i = 0; i < 20; ++i) Add(library, "entry" + std::to_string(i));
  Result result;
  {
    // 64 bytes is far below what 20 nine-field records need, so the write fails part-way. The old
    // file must stay whole, no temporary file may remain, and the library in memory keeps all 20
    // entries.
    FileSizeLimit full(64);
    result = SaveMaster(folder.path(), library);
  }
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("master.txt"), std::string::npos) << result.error();
  EXPECT_EQ(folder.Read("master.txt"), Record("old", 8));
  EXPECT_EQ(folder.FileCount(), 1u);
  EXPECT_EQ(library.MasterListCount, 20);
}

}  // namespace
}  // namespace corvella
