// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Building program variables byte by byte for the detokenizer's tests.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace corvella::testing_tokens {

// Bytes written as hex pairs: "03 01 1F".
inline std::string Hex(const std::string& pairs) {
  std::istringstream words(pairs);
  std::string bytes, word;
  while (words >> word) bytes += static_cast<char>(std::stoi(word, nullptr, 16));
  return bytes;
}

// A tokenized variable with its size word: E9, the body (low address first,
// so the last line comes first), the keyword (19 Prgm, 17 Func), E5, the
// parameters (the last lowest), the in-use count, the two flags and DC.
inline std::string Tokenized(const std::string& body, const std::string& parameters = "",
                             int keyword = 0x19) {
  const std::string content = "\xE9" + body + static_cast<char>(keyword) + "\xE4\xE5" + parameters +
                              std::string(3, '\0') + "\xDC";
  return std::string{static_cast<char>(content.size() >> 8), static_cast<char>(content.size())} +
         content;
}

// A program whose third line is the one statement (its first byte at offset 3).
inline std::string OneStatement(const std::string& statement) {
  return Tokenized(statement + Hex("00 E8"));
}

inline std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(CORVELLA_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace corvella::testing_tokens
