// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace corvella {

// The calculators a menu bar is made for: the TI-89 (160 x 100 screen) and
// the TI-92 Plus and Voyage 200 (240 x 128).
enum class CalculatorModel { Ti89, Ti92Plus, Voyage200 };

// The model's word on the command line and in the settings: ti89, ti92p, v200.
constexpr const char* CalculatorModelOption(CalculatorModel model) {
  switch (model) {
    case CalculatorModel::Ti89:
      return "ti89";
    case CalculatorModel::Ti92Plus:
      return "ti92p";
    case CalculatorModel::Voyage200:
      return "v200";
  }
  return "ti89";
}

constexpr std::optional<CalculatorModel> CalculatorModelOfOption(std::string_view option) {
  for (CalculatorModel model :
       {CalculatorModel::Ti89, CalculatorModel::Ti92Plus, CalculatorModel::Voyage200})
    if (option == CalculatorModelOption(model)) return model;
  return std::nullopt;
}

}  // namespace corvella
