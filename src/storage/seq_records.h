// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The line-record text format every file uses: quoted records of
// comma-separated fields, and plain lines. Writers append to a byte string;
// the reader works over the bytes of a whole file.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

inline constexpr const char* kLineEnd = "\r\n";

// Appends "f1","f2",...,"fN" CR LF. A quote inside a field is written doubled
// so that the field reads back whole.
void WriteRecord(std::string& out, std::initializer_list<std::string_view> fields);
// Appends text CR LF.
void PrintLine(std::string& out, std::string_view text);

// What ended the field last read: a comma, a line end or the end of the bytes.
enum class FieldEnd { Comma, LineEnd, BytesEnd };

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
  // The reader keeps a view: it must not outlive its bytes.

  // The next field, crossing line ends; nullopt is a read past the end.
  std::optional<std::string> InputField();
  // The next line up to CR LF, a lone CR or a lone LF; nullopt past the end.
  std::optional<std::string> LineInput();
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The shape of the field last read by InputField: whether it was enclosed
  // in quotes (the closing one found) and what ended it. A reader that knows
  // the records' layout checks a file against it with these.
  bool LastFieldQuoted() const { return lastQuoted_; }
  FieldEnd LastFieldEnd() const { return lastEnd_; }
  // How far the reader has come, in bytes.
  std::size_t Position() const { return pos_; }

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipPastDelimiter();
  void SkipDelimiter();

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool lastQuoted_ = false;
  FieldEnd lastEnd_ = FieldEnd::BytesEnd;
};

}  // namespace corvella
