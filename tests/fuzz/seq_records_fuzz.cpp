// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as fields or as lines: every read ends, moves on, and stops
// only at the end; and whatever the writers write reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "storage/seq_records.h"

namespace {

using corvella::RecordReader;

std::vector<std::string> Split(std::string_view bytes, char at) {
  std::vector<std::string> parts(1);
  for (char c : bytes) {
    if (c == at)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

void ReadAnyBytes(std::string_view bytes) {
  RecordReader fields(bytes);
  std::size_t reads = 0;
  while (fields.InputField()) FUZZ_CHECK(++reads <= bytes.size());  // each read takes a byte
  FUZZ_CHECK(fields.AtEnd());
  FUZZ_CHECK(!fields.InputField());

  RecordReader lines(bytes);
  reads = 0;
  while (std::optional<std::string> line = lines.LineInput()) {
    FUZZ_CHECK(++reads <= bytes.size());
    FUZZ_CHECK(line->find_first_of("\r\n") == std::string::npos);
  }
  FUZZ_CHECK(lines.AtEnd());
}

// The input cut at NUL bytes gives fields of any bytes, written two per record.
void FieldsReadBack(std::string_view bytes) {
  const std::vector<std::string> fields = Split(bytes, '\0');
  std::string file;
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    if (i + 1 < fields.size())
      corvella::WriteRecord(file, {fields[i], fields[i + 1]});
    else
      corvella::WriteRecord(file, {fields[i]});
  }
  RecordReader in(file);
  for (const std::string& field : fields) {
    std::optional<std::string> read = in.InputField();
    FUZZ_CHECK(read && *read == field);
  }
  FUZZ_CHECK(in.AtEnd());
}

// The input cut at LF, with CR taken out, gives lines that read back.
void LinesReadBack(std::string_view bytes) {
  std::vector<std::string> texts = Split(bytes, '\n');
  std::string file;
  for (std::string& text : texts) {
    std::erase(text, '\r');
    corvella::PrintLine(file, text);
  }
  RecordReader in(file);
  for (const std::string& text : texts) {
    std::optional<std::string> read = in.LineInput();
    FUZZ_CHECK(read && *read == text);
  }
  FUZZ_CHECK(!in.LineInput());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAnyBytes(bytes);
  FieldsReadBack(bytes);
  LinesReadBack(bytes);
  return 0;
}
