// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/palette_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "file_size_limit.h"
#include "model/list_order.h"
#include "temp_folder.h"

namespace corvella {
namespace {

using namespace std::string_literals;
using Rows = std::vector<std::string>;
using testing_files::FileSizeLimit;
using testing_files::TempFolder;

// Texts equal but for case are ordered by their first differing byte, also
// when a later difference points the other way ("Ab" < "aB").
TEST(ListOrder, OrdersPairsAsAUserExpects) {
  // Pairs where the first must sort before the second. Case is folded only for A to Z, and other
  // bytes compare as unsigned. So "9" < "A", "_" and "[" come before "a", and every byte from 0x80
  // sorts after "z" and "Zeta".
  const std::vector<std::pair<std::string, std::string>> less = {
      {"abs(", "ClrIO"}, {"ClrIO", "Disp"}, {"ABC", "Abc"},   {"Abc", "abc"},     {"", "a"},
      {"ab", "abc"},     {"AB", "abc"},     {"9", "A"},       {"_x", "a"},        {"[", "a"},
      {"z", "\x80"},     {"Zeta", "\x80"},  {"\x80", "\xFF"}, {"\x7F", "\x80"},   {"a\xFF", "b"},
      {"Ab", "aC"},      {"aB", "Ab\x01"},  {"x", "x\x00"s},  {"A\xC0", "a\xC0"}, {"\xC0", "\xE0"},
      {"Ab", "aB"},      {"xAb", "xaB"},    {"aBc", "abC"},
  };
  for (const auto& [a, b] : less) {
    EXPECT_TRUE(ListLess(a, b)) << a << " < " << b;
    EXPECT_FALSE(ListLess(b, a)) << b << " < " << a;
  }
  // No text is less than itself, so the order is strict.
  for (std::string_view s : {"", "a", "\xFF", "ABC"}) EXPECT_FALSE(ListLess(s, s));
}

// The order must be the lexicographic order of (folded text, exact text),
// compared as unsigned bytes; anything else breaks sorting or the user's order.
TEST(ListOrder, AgreesWithFoldedThenExactKeyOnRandomTexts) {
  std::mt19937 random(7);
  // Mixes letters of both cases with punctuation that lies near the letters in ASCII, and with
  // bytes at 0x80 and above, where signed and unsigned comparison differ.
  const std::string alphabet = std::string("aAbBzZ_[`@0 ") + "\x80\xC1\xE1\xFF";
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    std::string s(random() % 5, ' ');
    for (char& c : s) c = alphabet[random() % alphabet.size()];
    texts.push_back(s);
  }
  // The reference key folds only A to Z up by 32. Ties on the folded text fall back to the exact
  // bytes: for "Ab" against "aB", both fold to "ab", then 'A' (65) < 'a' (97).
  auto key = [](const std::string& s) {
    std::basic_string<unsigned char> folded, exact;
    for (char c : s) {
      auto u = static_cast<unsigned char>(c);
      exact += u;
      folded += (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
    }
    return std::make_pair(folded, exact);
  };
  // Adjacent pairs are checked in both directions, which covers both the less and the not-less
  // cases.
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    const std::string& a = texts[i];
    const std::string& b = texts[i + 1];
    ASSERT_EQ(ListLess(a, b), key(a) < key(b)) << a << " / " << b;
    ASSERT_EQ(ListLess(b, a), key(b) < key(a)) << b << " / " << a;
  }
}

TEST(ListOrder, InsertSortedPlacesAfterEqualRows) {
  Rows rows = {"a", "b", "b", "c"};
  // "b" goes after both equal rows, at index 3. "B" folds to "b" but sorts before the three exact
  // "b"s, at index 1 after "a". "zz" then lands at index 6, the end, and "" at 0.
  EXPECT_EQ(InsertSorted(rows, "b"), 3u);
  EXPECT_EQ(InsertSorted(rows, "B"), 1u);
  EXPECT_EQ(InsertSorted(rows, "zz"), 6u);
  EXPECT_EQ(InsertSorted(rows, ""), 0u);
  EXPECT_EQ(rows, (Rows{"", "a", "B", "b", "b", "b", "c", "zz"}));
}

enum class Loader { Symbols, Commands, Custom };

// Dispatches to the loader under test, so one parameterised test covers all three files.
void Load(Loader loader, const std::filesystem::path& folder, Rows& rows) {
  switch (loader) {
    case Loader::Symbols:
      return GetSymbolsFromDisk(folder, rows);
    case Loader::Commands:
      return GetCommandsFromDisk(folder, rows);
    case Loader::Custom:
      return GetCustomFromDisk(folder, rows);
  }
}

// The file each loader reads. The final return only covers a value outside the enum.
const char* FileOf(Loader loader) {
  switch (loader) {
    case Loader::Symbols:
      return "symbols.txt";
    case Loader::Commands:
      return "commands.txt";
    case Loader::Custom:
      return "custom.txt";
  }
  return "";
}

struct ListCase {
  const char* name;
  Loader loader;
  std::optional<std::string> file;  // nullopt: no file at all
  Rows rows;                        // after loading into a list holding "old"

  friend std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.name; }
};

class ListLoad : public ::testing::TestWithParam<ListCase> {};

// Each case starts from a list holding "old", so a load that fails to clear the list shows up.
TEST_P(ListLoad, LoadsRowsUntilTheFirstFailedRead) {
  const ListCase& c = GetParam();
  TempFolder folder;
  if (c.file) folder.Write(FileOf(c.loader), *c.file);
  Rows rows = {"old"};
  Load(c.loader, folder.path(), rows);
  EXPECT_EQ(rows, c.rows);
}

Rows Numbered(int count) {
  Rows rows;
  // Adding 100000 makes every name six digits long, so sorting by bytes keeps the numeric order.
  // The custom loader's sorted result can then equal Numbered(2500).
  for (int i = 0; i < count; ++i) rows.push_back("r" + std::to_string(100000 + i));
  return rows;
}

std::string Lines(const Rows& rows) {
  std::string bytes;
  // Every row ends in CR LF, including the last.
  for (const std::string& row : rows) bytes += row + "\r\n";
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListLoad,
    ::testing::Values(
        // Every loader empties its list first.
        ListCase{"SymbolsMissing", Loader::Symbols, std::nullopt, {}},
        ListCase{"CommandsMissing", Loader::Commands, std::nullopt, {}},
        ListCase{"CustomMissing", Loader::Custom, std::nullopt, {}},
        ListCase{"SymbolsEmptyFile", Loader::Symbols, "", {}},
        ListCase{"CommandsEmptyFile", Loader::Commands, "", {}},
        ListCase{"CustomEmptyFile", Loader::Custom, "", {}},
        // Lines keep file order for symbols and are sorted for the custom list.
        ListCase{"SymbolsThreeLines", Loader::Symbols, "!\r\n\"\r\n#\r\n", {"!", "\"", "#"}},
        ListCase{"SymbolsKeepCommasAndBlanks",
                 Loader::Symbols,
                 " a, b \r\n\xBB\r\n",
                 {" a, b ", "\xBB"}},
        ListCase{"CustomSorted",
                 Loader::Custom,
                 "zz\r\nDisp\r\naa\r\nClrIO\r\n",
                 {"aa", "ClrIO", "Disp", "zz"}},
        ListCase{"CustomLinuxLineEnds", Loader::Custom, "b\na\n", {"a", "b"}},
        ListCase{"SymbolsLoneCrLineEnds", Loader::Symbols, "x\ry\r", {"x", "y"}},
        ListCase{"SymbolsMixedLineEnds", Loader::Symbols, "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ListCase{"SymbolsEmptyLinesAreRows", Loader::Symbols, "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ListCase{"CustomKeepsDuplicates", Loader::Custom, "a\r\na\r\n", {"a", "a"}},
        // Commands: one row per field.
        ListCase{"CommandsFields",
                 Loader::Commands,
                 "ClrHome,ClrIO\r\n\"Disp x,y\"\r\n",
                 {"ClrHome", "ClrIO", "Disp x,y"}},
        ListCase{"CommandsBlankBeforeField", Loader::Commands, "x, y\r\n", {"x", "y"}},
        ListCase{"CommandsLinuxLineEnds", Loader::Commands, "a,b\nc\n", {"a", "b", "c"}},
        // Runs of 1000 rows: loads end alike on, before and after a run's end.
        ListCase{"SymbolsThousand", Loader::Symbols, Lines(Numbered(1000)), Numbered(1000)},
        ListCase{"SymbolsThousandAndOne", Loader::Symbols, Lines(Numbered(1001)), Numbered(1001)},
        ListCase{"CustomTwoAndAHalfThousand", Loader::Custom, Lines(Numbered(2500)),
                 Numbered(2500)},
        ListCase{"CommandsTwoThousand", Loader::Commands, Lines(Numbered(2000)), Numbered(2000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomList, AddSortsInAndRewritesTheFile) {
  TempFolder folder;
  Rows rows;
  GetCustomFromDisk(folder.path(), rows);  // no custom.txt yet
  // Reading a missing custom.txt gives an empty list, and the first add creates the file.
  ASSERT_TRUE(AddToCustomList(folder.path(), rows, "zz").ok());
  EXPECT_EQ(folder.Read("custom.txt"), "zz\r\n");  // the first Add creates the file
  ASSERT_TRUE(AddToCustomList(folder.path(), rows, "aa").ok());
  EXPECT_EQ(rows, (Rows{"aa", "zz"}));
  EXPECT_EQ(folder.Read("custom.txt"), "aa\r\nzz\r\n");
  ASSERT_TRUE(AddToCustomList(folder.path(), rows, "aa").ok());
  // Adding a duplicate keeps both copies, in the list and in the file.
  EXPECT_EQ(folder.Read("custom.txt"), "aa\r\naa\r\nzz\r\n");
}

TEST(CustomList, AddOfEmptyTextDoesNothing) {
  TempFolder folder;
  Rows rows;
  EXPECT_TRUE(AddToCustomList(folder.path(), rows, "").ok());
  EXPECT_TRUE(rows.empty());
  EXPECT_FALSE(folder.Exists("custom.txt"));
}

TEST(CustomList, DeleteRemovesTheSelectedRowAndRewritesTheFile) {
  TempFolder folder;
  folder.Write("custom.txt", "zz\r\naa\r\n");
  Rows rows;
  GetCustomFromDisk(folder.path(), rows);
  ASSERT_EQ(rows, (Rows{"aa", "zz"}));
  ASSERT_TRUE(DeleteFromCustomList(folder.path(), rows, 0).ok());
  EXPECT_EQ(rows, Rows{"zz"});
  EXPECT_EQ(folder.Read("custom.txt"), "zz\r\n");
  ASSERT_TRUE(DeleteFromCustomList(folder.path(), rows, 0).ok());
  // Deleting the last row leaves an empty custom.txt rather than removing the file.
  EXPECT_TRUE(folder.Exists("custom.txt"));
  EXPECT_EQ(folder.Read("custom.txt"), "");
}

TEST(CustomList, DeleteWithNoRowSelectedDoesNothing) {
  TempFolder folder;
  folder.Write("custom.txt", "b\r\na\r\n");  // not in list order: a rewrite would show
  Rows rows = {"a", "b"};
  // -1 means no selection, and 2 equals the row count. Both leave the list and the file untouched.
  for (int selected : {-1, 2}) {
    EXPECT_TRUE(DeleteFromCustomList(folder.path(), rows, selected).ok());
    EXPECT_EQ(rows, (Rows{"a", "b"}));
    EXPECT_EQ(folder.Read("custom.txt"), "b\r\na\r\n");
  }
}

TEST(CustomList, FailedSaveKeepsTheOldFileAndTheListAsItWas) {
  TempFolder folder;
  const std::string old = "Disp\r\n";
  folder.Write("custom.txt", old);
  Rows rows;
  GetCustomFromDisk(folder.path(), rows);
  const std::string long_row(100, 'x');
  Result added, deleted;
  {
    // 16 bytes holds "a\r\nDisp\r\n" (9 bytes) but not the 100-byte row. So the first add fails
    // and is not kept, and "a" succeeds.
    FileSizeLimit full(16);
    added = AddToCustomList(folder.path(), rows, long_row);
    ASSERT_TRUE(AddToCustomList(folder.path(), rows, "a").ok());  // fits: saved
    // Deleting row 0 would write "Disp" plus the long row, about 108 bytes. That fails, so "a"
    // must return to index 0 and the file keep its last saved text.
    rows.push_back(long_row);  // a list too long to save, then delete from it
    deleted = DeleteFromCustomList(folder.path(), rows, 0);
  }
  EXPECT_FALSE(added.ok());
  EXPECT_NE(added.error().find("custom.txt"), std::string::npos) << added.error();
  EXPECT_FALSE(deleted.ok());
  // "a" sorts before "Disp" because case is folded. Only one long_row is present, the pushed one,
  // so the failed add left nothing in the list.
  EXPECT_EQ(rows, (Rows{"a", "Disp", long_row}));  // the deleted row is back in its place
  EXPECT_EQ(folder.Read("custom.txt"), "a\r\nDisp\r\n");
  EXPECT_EQ(folder.FileCount(), 1u);  // no temporary file left behind
}

TEST(CustomList, SavedListLoadsBackTheSame) {
  TempFolder folder;
  Rows rows = {"", " blank ", "a,b", "\"q\"", "\x80\xBB\xFF"};
  // Sorted first because the custom loader sorts. Then an exact match tests only what the file
  // keeps: an empty row, blanks, a comma, quotes and high bytes.
  SortRows(rows);
  ASSERT_TRUE(SaveCustomList(folder.path(), rows).ok());
  Rows loaded = {"old"};
  GetCustomFromDisk(folder.path(), loaded);
  EXPECT_EQ(loaded, rows);
}

TEST(PaletteClick, MainSymbolListCopiesTheCharacterOfRowPlus33) {
  const Rows rows(300, "shown text");
  struct {
    int row;
    std::optional<std::string> text;
  } cases[] = {
      {0, "!"},
      {9, "*"},
      {94, "\x7F"},
      {95, "\x80"},
      {222, "\xFF"},
      {223, std::nullopt},
      {299, std::nullopt},
      {300, std::nullopt},
      {-1, std::nullopt},
  };
  // The row text is ignored; the click gives the single byte row + 33. Row 0 gives 33 ("!"), 9
  // gives 42, 94 gives 127 and 222 gives 255. Row 223 would need 256, past one byte, so it gives
  // nothing. So do 299, 300 (the row count) and -1.
  for (const auto& c : cases)
    EXPECT_EQ(ClickText(PaletteList::MainSymbols, rows, c.row), c.text) << c.row;
}

TEST(PaletteClick, OtherListsCopyTheRowText) {
  const Rows rows = {"!", "Disp x,y", "\xBB", ""};
  for (PaletteList list : {PaletteList::Symbols, PaletteList::Commands, PaletteList::Custom}) {
    for (int row = 0; row < 4; ++row)
      EXPECT_EQ(ClickText(list, rows, row), rows[static_cast<std::size_t>(row)]);
    EXPECT_EQ(ClickText(list, rows, 4), std::nullopt);
    EXPECT_EQ(ClickText(list, rows, -1), std::nullopt);
  }
}

TEST(MathCaptions, TwentyLabelsWithTheirExactBytes) {
  std::set<int> labels;
  // Twenty labels, not one range: 37 and 39 are absent and 66, 68 and 69 are included.
  for (const MathCaption& math : kMathCaptions) labels.insert(math.label);
  EXPECT_EQ(labels, (std::set<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                   32, 33, 34, 35, 36, 38, 40, 66, 68, 69}));

  EXPECT_EQ(MathCaptionOf(22), "stdDev(\xFF)");
  EXPECT_EQ(MathCaptionOf(32), "taylor(\xFF,\xFF,\xFF)");
  EXPECT_EQ(MathCaptionOf(33), "\x8E(\xFF,\xFF,\xFF)");
  EXPECT_EQ(MathCaptionOf(35), "\xB7(\xFF,\xFF)");
  EXPECT_EQ(MathCaptionOf(36), "\xB6(\xFF,\xFF)");
  // Labels 30 and 38 share one caption.
  EXPECT_EQ(MathCaptionOf(30), MathCaptionOf(38));
  EXPECT_EQ(MathCaptionOf(40), "\xBB");
  EXPECT_EQ(MathCaptionOf(69), "ShowStat ");
  // Labels with no caption give nothing rather than an empty text.
  EXPECT_EQ(MathCaptionOf(37), std::nullopt);
  EXPECT_EQ(MathCaptionOf(21), std::nullopt);
}

}  // namespace
}  // namespace corvella
