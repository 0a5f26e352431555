// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the calculator file tests: the worked example's bar and the hex
// fixtures of hand-written file bytes.

#include <fstream>
#include <sstream>
#include <string>

#include "model/menu_bar.h"

namespace corvella::testing_calculator {

// Menu 1 "Alg" with Solve / Factor, menu 2 "Calc" with Deriv.
inline MenuBar WorkedExample() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "solve(x=1,x)";
  bar.Menus(1).Item(2) = "Factor";
  bar.Menus(2).Title = "Calc";
  bar.Menus(2).Item(1) = "Deriv";
  bar.Menus(2).Description(1, 1) = "d(x^2,x)";
  return bar;
}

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
