// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/seq_records.h"

#include <algorithm>

namespace corvella {

namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void WriteRecord(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out += ',';
    first = false;
    out += kQuote;
    for (char c : field) {
      if (c == kQuote) out += kQuote;
      out += c;
    }
    out += kQuote;
  }
  out += kLineEnd;
}

void PrintLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

bool RecordReader::AtLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void RecordReader::SkipLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

// After a quoted field: everything up to the next comma or line end is dropped.
void RecordReader::SkipPastDelimiter() {
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd()) ++pos_;
  SkipDelimiter();
}

void RecordReader::SkipDelimiter() {
  if (pos_ >= bytes_.size()) {
    lastEnd_ = FieldEnd::BytesEnd;
  } else if (bytes_[pos_] == ',') {
    lastEnd_ = FieldEnd::Comma;
    ++pos_;
  } else {
    lastEnd_ = FieldEnd::LineEnd;
    SkipLineEnd();
  }
}

std::optional<std::string> RecordReader::InputField() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  if (AtEnd()) return std::nullopt;

  std::string field;
  lastQuoted_ = false;
  if (bytes_[pos_] == kQuote) {
    ++pos_;
    // The text runs to the next quote; a doubled quote stands for one quote
    // and the text goes on after it. No closing quote: the rest is the field.
    for (;;) {
      const std::size_t quote = std::min(bytes_.find(kQuote, pos_), bytes_.size());
      field.append(bytes_, pos_, quote - pos_);
      pos_ = quote;
      // A field whose closing quote never comes is not a quoted field.
      lastQuoted_ = pos_ < bytes_.size();
      if (!lastQuoted_) break;
      ++pos_;
      if (pos_ == bytes_.size() || bytes_[pos_] != kQuote) break;
      field += kQuote;
      ++pos_;
    }
    SkipPastDelimiter();
    return field;
  }

  // Unquoted: up to the next comma or line end, trailing blanks dropped.
  std::size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd()) ++pos_;
  std::size_t end = pos_;
  while (end > start && IsBlank(bytes_[end - 1])) --end;
  field.assign(bytes_.substr(start, end - start));
  SkipDelimiter();
  return field;
}

std::optional<std::string> RecordReader::LineInput() {
  if (AtEnd()) return std::nullopt;
  std::size_t start = pos_;
  while (pos_ < bytes_.size() && !AtLineEnd()) ++pos_;
  std::string line(bytes_.substr(start, pos_ - start));
  SkipLineEnd();
  return line;
}

}  // namespace corvella
