// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/palette_lists.h"

#include <algorithm>
#include <utility>

#include "model/list_order.h"
#include "storage/seq_records.h"

namespace corvella {

namespace {

// Within a run only a failed read stops the loop; the end of the bytes is tested once per 1000
// reads.
constexpr int kRowsPerRun = 1000;
constexpr int kFirstSymbolCode = 33;  // row 0 of the main symbol list is "!"

// Adds rows read by `read` until a read fails, testing for the end of the
// file only at the head of each run.
template <typename Read>
void AddRows(std::string_view bytes, std::vector<std::string>& rows, Read read) {
  // Each call makes its own reader and appends after any rows already present; the callers that
  // need a fresh list clear it first.
  RecordReader in(bytes);
  while (!in.AtEnd()) {
    for (int i = 0; i < kRowsPerRun; ++i) {
      std::optional<std::string> row = read(in);
      // The first failed read ends the load, even in the middle of a run; the rows read before it
      // stay.
      if (!row) return;
      rows.push_back(std::move(*row));
    }
  }
}

std::string FileOrNothing(const std::filesystem::path& folder, const char* name) {
  // A missing or unreadable file becomes empty bytes, so it loads as no rows rather than an error.
  return ReadFile(folder, name).value_or(std::string());
}

}  // namespace

void AddLines(std::string_view bytes, std::vector<std::string>& rows) {
  AddRows(bytes, rows, [](RecordReader& in) { return in.LineInput(); });
}

void AddFields(std::string_view bytes, std::vector<std::string>& rows) {
  AddRows(bytes, rows, [](RecordReader& in) { return in.InputField(); });
}

void GetSymbolsFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows) {
  rows.clear();
  AddLines(FileOrNothing(folder, kSymbolsFile), rows);
}

void GetCommandsFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows) {
  rows.clear();
  AddFields(FileOrNothing(folder, kCommandsFile), rows);
}

void ReadCustomList(std::string_view bytes, std::vector<std::string>& rows) {
  rows.clear();
  AddLines(bytes, rows);
  // Sorted once after reading, not row by row: the same order a row-by-row
  // sorted insert gives, at a fraction of the cost for long lists. The
  // program writes the file in that order, so usually a check is enough.
  if (!std::is_sorted(rows.begin(), rows.end(),
                      [](const std::string& a, const std::string& b) { return ListLess(a, b); }))
    SortRows(rows);
}

void GetCustomFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows) {
  ReadCustomList(FileOrNothing(folder, kCustomFile), rows);
}

std::string CustomListText(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) PrintLine(out, row);
  return out;
}

Result SaveCustomList(const std::filesystem::path& folder, const std::vector<std::string>& rows) {
  return WriteFileReplacing(folder, kCustomFile, CustomListText(rows));
}

Result AddToCustomList(const std::filesystem::path& folder, std::vector<std::string>& rows,
                       const std::string& text) {
  if (text.empty()) return Result::Ok();
  // InsertSorted returns the index where the text went. That index is used to undo the insertion
  // if saving fails, which removes exactly the new row even when it duplicates another.
  const std::size_t at = InsertSorted(rows, text);
  Result result = SaveCustomList(folder, rows);
  if (!result.ok()) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
  return result;
}

Result DeleteFromCustomList(const std::filesystem::path& folder, std::vector<std::string>& rows,
                            int selected) {
  if (selected < 0 || selected >= static_cast<int>(rows.size())) return Result::Ok();
  const auto at = rows.begin() + selected;
  // The row is moved out before it is erased, so a failed save can put it back at the same index
  // and leave the list as it was.
  std::string removed = std::move(*at);
  rows.erase(at);
  Result result = SaveCustomList(folder, rows);
  if (!result.ok()) rows.insert(rows.begin() + selected, std::move(removed));
  return result;
}

std::optional<std::string> ClickText(PaletteList list, const std::vector<std::string>& rows,
                                     int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
  if (list == PaletteList::MainSymbols) {
    // Row 0 gives code 33; row 222 gives 255; row 223 onward gives nothing. The cast through
    // unsigned char makes codes above 127 a single byte.
    const int code = row + kFirstSymbolCode;
    if (code > 255) return std::nullopt;
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
  }
  // The other lists copy the row's text as it stands.
  return rows[static_cast<std::size_t>(row)];
}

const std::array<MathCaption, 20> kMathCaptions = {{
    {22, "stdDev(\xFF)"},
    {23, "mean(\xFF)"},
    {24, "nSolve(\xFF,\xFF)"},
    {25, "comDenom(\xFF)"},
    {26, "approx(\xFF)"},
    {27, "expand(\xFF)"},
    {28, "zeros(\xFF,\xFF)"},
    {29, "factor(\xFF)"},
    {30, "solve(\xFF,\xFF)"},
    {31, "nDeriv(\xFF,\xFF)"},
    {32, "taylor(\xFF,\xFF,\xFF)"},
    {33, "\x8E(\xFF,\xFF,\xFF)"},
    {34, "limit(\xFF,\xFF,\xFF)"},
    {35, "\xB7(\xFF,\xFF)"},
    {36, "\xB6(\xFF,\xFF)"},
    {38, "solve(\xFF,\xFF)"},
    {40, "\xBB"},
    {66, "variance(\xFF)"},
    {68, "median(\xFF)"},
    {69, "ShowStat "},
}};

std::optional<std::string_view> MathCaptionOf(int label) {
  // A linear search over the twenty entries; labels 30 and 38 share the same caption. A number not
  // in the table, such as 37, gives nothing.
  for (const MathCaption& math : kMathCaptions)
    if (math.label == label) return math.caption;
  return std::nullopt;
}

}  // namespace corvella
