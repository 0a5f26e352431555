// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the calculator file tests: the worked example's bar and the hex
// fixtures of hand-written file bytes.

#include <fstream>
#include <sstream>
#include <string>

#include "../model/sample_bars.h"
#include "model/menu_bar.h"

namespace corvella::testing_calculator {

using testing_bars::WorkedExample;

// The bytes of a fixture written as hex pairs, with # comments.
inline std::string ReadHex(const std::string& name) {
  std::ifstream in(std::string(CORVELLA_TEST_DATA) + "/" + name);
  std::string bytes, line;
  while (std::getline(in, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) bytes += static_cast<char>(std::stoi(word, nullptr, 16));
  }
  return bytes;
}

}  // namespace corvella::testing_calculator
