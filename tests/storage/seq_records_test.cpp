// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/seq_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

// Reads fields in order until InputField gives an empty optional, so records and lines flatten
// into one list of exactly what the reader yields.
std::vector<std::string> AllFields(std::string_view bytes) {
  RecordReader in(bytes);
  std::vector<std::string> fields;
  while (auto field = in.InputField()) fields.push_back(*field);
  return fields;
}

// Same loop with LineInput; it ends only when the reader gives nullopt past the last line.
std::vector<std::string> AllLines(std::string_view bytes) {
  RecordReader in(bytes);
  std::vector<std::string> lines;
  while (auto line = in.LineInput()) lines.push_back(*line);
  return lines;
}

// Every field is quoted, even an empty one, with commas between and CR LF after the record;
// PrintLine writes its text unquoted and, like WriteRecord, appends to the string.
TEST(WriteRecord, QuotesEveryFieldAndEndsWithCrLf) {
  std::string out;
  WriteRecord(out, {"a", "", "b c"});
  EXPECT_EQ(out, "\"a\",\"\",\"b c\"\r\n");
  PrintLine(out, "plain, line");
  EXPECT_EQ(out, "\"a\",\"\",\"b c\"\r\nplain, line\r\n");
}

TEST(WriteRecord, RoundTripsQuotesCommasAndHighBytes) {
  std::string all_bytes;
  // Bytes 1 to 255 except CR and LF; starting at 1 leaves NUL out.
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n') all_bytes += static_cast<char>(c);
  const std::vector<std::string> fields = {"a",          "",       "b c",    "x,y",
                                           "say \"hi\"", "\"",     "\"\"",   "\x80\xA8\xBB\xFF",
                                           " lead",      "trail ", all_bytes};
  std::string out;
  // Each field goes out twice in one record, so the reader must find the comma after the first
  // copy and the line end after the second before the next record.
  for (const auto& f : fields) WriteRecord(out, {f, f});
  std::vector<std::string> expected;
  for (const auto& f : fields) {
    expected.push_back(f);
    expected.push_back(f);
  }
  EXPECT_EQ(AllFields(out), expected);
}

struct FieldCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;
};

// gtest finds this overload by argument lookup, so failure messages show the case's name instead
// of its bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class InputFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(InputFieldCases, ReadsAsExpected) {
  EXPECT_EQ(AllFields(GetParam().bytes), GetParam().fields);
}

// Each name becomes its test's name, so names must be unique and hold only letters, digits and
// underscores. Input that is empty or only blanks yields no field, while a line end right after a
// comma yields an empty one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, InputFieldCases,
    ::testing::Values(
        FieldCase{"unquoted", "x, y\r\n", {"x", "y"}},
        FieldCase{"unquoted_trailing_blanks", "ClrHome ,ClrIO\r\n", {"ClrHome", "ClrIO"}},
        // A tab is a blank: skipped before a field, dropped after an unquoted one.
        FieldCase{"tabs_around_unquoted", "\tx\t,\t y \t\r\n", {"x", "y"}},
        FieldCase{"tab_before_quoted", "\t\"a\",\t\"\tb\"\r\n", {"a", "\tb"}},
        FieldCase{"quoted_keeps_commas", "\"Disp x,y\"\r\n", {"Disp x,y"}},
        FieldCase{"crosses_lines", "\"a\"\r\n\"b\",\"c\"\r\n", {"a", "b", "c"}},
        FieldCase{"empty_line", "\r\n\"a\"\r\n", {"", "a"}},
        FieldCase{"line_end_after_comma", "a,\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"junk_after_quote_skipped", "\"a\"junk,\"b\"\r\n", {"a", "b"}},
        // A quote written unescaped by older files ends the field there.
        FieldCase{"old_unescaped_quote", "\"say \"hi\" there\",\"next\"\r\n", {"say ", "next"}},
        FieldCase{"lf_only", "\"a\",\"b\"\n\"c\"\n", {"a", "b", "c"}},
        FieldCase{"cr_only", "\"a\"\r\"b\"\r", {"a", "b"}},
        FieldCase{"no_final_line_end", "\"a\",\"b\"", {"a", "b"}},
        FieldCase{"unclosed_quote", "\"abc", {"abc"}},
        FieldCase{"nul_bytes", std::string("\"a\0b\"\r\n", 7), {std::string("a\0b", 3)}},
        FieldCase{"only_blanks", "   ", {}}, FieldCase{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line ends at CR LF, a lone LF or a lone CR: in "c\r\n\r\n" the first pair ends "c" and the
// second gives one empty line. Text with no final line end still comes back, and quotes are kept
// as they stand.
TEST(LineInput, ReadsLinesThenFailsPastTheEnd) {
  EXPECT_EQ(AllLines("one\r\ntwo\r\nthree\r\n"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(AllLines("a\nb\rc\r\n\r\nlast"), (std::vector<std::string>{"a", "b", "c", "", "last"}));
  EXPECT_EQ(AllLines("\"quoted\", kept\r\n"), (std::vector<std::string>{"\"quoted\", kept"}));
  EXPECT_TRUE(AllLines("").empty());
}

// Reading the last field also takes the line end after it, so AtEnd turns true at once and a
// further read yields nullopt.
TEST(AtEnd, TrueAfterTheLastLineEnd) {
  RecordReader empty("");
  EXPECT_TRUE(empty.AtEnd());
  RecordReader in("\"a\",\"b\"\r\n");
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.InputField(), "a");
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(in.InputField(), "b");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.InputField(), std::nullopt);
}

// A field and a line of 10,485,760 bytes each come back whole from one call.
TEST(RecordReader, HugeLineIsReadWhole) {
  std::string line(10 * 1024 * 1024, 'x');
  const std::string record = "\"" + line + "\"\r\n";
  RecordReader fields(record);
  EXPECT_EQ(fields.InputField()->size(), line.size());
  EXPECT_TRUE(fields.AtEnd());
  RecordReader lines(line);
  EXPECT_EQ(lines.LineInput()->size(), line.size());
  EXPECT_TRUE(lines.AtEnd());
}

}  // namespace
}  // namespace corvella
