// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculators a menu bar is made for, one row each: every fact the
// writer, the importer, the check, the preview, the link and the dialogs need
// of a model, and nothing about a calculator written anywhere else.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvella {

enum class CalculatorModel { Ti89, Ti92Plus, Voyage200 };

// The link cables, as the link library knows them.
enum class LinkCable { SilverLink, DirectLink, BlackLink, GrayLink, TiEmu };

// The calculator the link library talks to over a cable (its CalcModel, which
// only src/link maps): over DirectLink the TI-89 is the Titanium, which
// speaks the USB protocol.
enum class LinkCalculator { Ti89, Ti89TitaniumUsb, Ti92Plus, Voyage200 };

// The two fonts of the calculator's menus: a small proportional one five rows
// high and a medium one in a fixed 6 x 8 cell.
enum class MenuFont { Small, Medium };

struct CableFit {
  LinkCable cable;
  LinkCalculator calculator;
  std::string_view calledOver = {};  // its name over this cable, when not the model's own
};

struct CalculatorFacts {
  CalculatorModel model;
  std::string_view option;     // the word on the command line and in the settings
  std::string_view name;       // as the window and the messages name it
  std::string_view extension;  // of its program files, lower case
  std::string_view signature;  // the program file's first 8 bytes
  int screenWidth;             // pixels
  int screenHeight;
  int barLine;         // the dark row under the tabs
  MenuFont titleFont;  // of the tab titles; the pull-down's entries are in the medium font
  // Whether the tab and pull-down widths were measured on a real calculator;
  // else they are approximate, and the check and the preview say so.
  bool widthsMeasured;
  int labelWidth;                    // an F-key label and its triangle, as the label is centred
  int triangleWidth;                 // the triangle that marks a tab with a pull-down
  std::span<const CableFit> cables;  // the cables it can be sent to over, and as what
};

namespace calculator_rows {
inline constexpr CableFit kTi89Cables[] = {
    {LinkCable::SilverLink, LinkCalculator::Ti89},
    {LinkCable::DirectLink, LinkCalculator::Ti89TitaniumUsb, "TI-89 Titanium"},
    {LinkCable::BlackLink, LinkCalculator::Ti89},
    {LinkCable::GrayLink, LinkCalculator::Ti89},
    {LinkCable::TiEmu, LinkCalculator::Ti89},
};
inline constexpr CableFit kTi92PlusCables[] = {
    {LinkCable::SilverLink, LinkCalculator::Ti92Plus},
    {LinkCable::BlackLink, LinkCalculator::Ti92Plus},
    {LinkCable::GrayLink, LinkCalculator::Ti92Plus},
    {LinkCable::TiEmu, LinkCalculator::Ti92Plus},
};
inline constexpr CableFit kVoyage200Cables[] = {
    {LinkCable::SilverLink, LinkCalculator::Voyage200},
    {LinkCable::BlackLink, LinkCalculator::Voyage200},
    {LinkCable::GrayLink, LinkCalculator::Voyage200},
    {LinkCable::TiEmu, LinkCalculator::Voyage200},
};
}  // namespace calculator_rows

// In the order the dialogs offer them; the first is the default.
inline constexpr std::array<CalculatorFacts, 3> kCalculatorModels = {{
    {CalculatorModel::Ti89, "ti89", "TI-89", ".89p", "**TI89**", 160, 100, 15, MenuFont::Small,
     true, 12, 3, calculator_rows::kTi89Cables},
    {CalculatorModel::Ti92Plus, "ti92p", "TI-92 Plus", ".9xp", "**TI92P*", 240, 128, 17,
     MenuFont::Medium, false, 14, 5, calculator_rows::kTi92PlusCables},
    {CalculatorModel::Voyage200, "v200", "Voyage 200", ".v2p", "**TI92P*", 240, 128, 17,
     MenuFont::Medium, false, 14, 5, calculator_rows::kVoyage200Cables},
}};

inline constexpr CalculatorModel kDefaultCalculatorModel = kCalculatorModels[0].model;

constexpr const CalculatorFacts& FactsOf(CalculatorModel model) {
  for (const CalculatorFacts& facts : kCalculatorModels)
    if (facts.model == model) return facts;
  return kCalculatorModels[0];
}

// The model's word on the command line and in the settings: ti89, ti92p, v200.
constexpr const char* CalculatorModelOption(CalculatorModel model) {
  return FactsOf(model).option.data();
}

constexpr std::optional<CalculatorModel> CalculatorModelOfOption(std::string_view option) {
  for (const CalculatorFacts& facts : kCalculatorModels)
    if (option == facts.option) return facts.model;
  return std::nullopt;
}

// "TI-89", "TI-92 Plus" or "Voyage 200".
constexpr const char* CalculatorModelName(CalculatorModel model) {
  return FactsOf(model).name.data();
}

// ".89p", ".9xp" or ".v2p".
constexpr const char* ProgramFileExtension(CalculatorModel model) {
  return FactsOf(model).extension.data();
}

// The model's index in kCalculatorModels, as the dialogs list them.
constexpr int CalculatorModelIndex(CalculatorModel model) {
  for (std::size_t i = 0; i < kCalculatorModels.size(); ++i)
    if (kCalculatorModels[i].model == model) return static_cast<int>(i);
  return 0;
}

// The models' names as a list: "TI-89, TI-92 Plus and Voyage 200" for "and".
inline std::string CalculatorModelNames(std::string_view lastJoin) {
  std::string names;
  for (std::size_t i = 0; i < kCalculatorModels.size(); ++i) {
    if (i > 0)
      names += i + 1 == kCalculatorModels.size() ? " " + std::string(lastJoin) + " " : ", ";
    names += kCalculatorModels[i].name;
  }
  return names;
}

// What the link library talks to over the cable; nothing when the model has
// no port for that cable.
constexpr std::optional<LinkCalculator> LinkCalculatorOf(CalculatorModel model, LinkCable cable) {
  for (const CableFit& fit : FactsOf(model).cables)
    if (fit.cable == cable) return fit.calculator;
  return std::nullopt;
}

}  // namespace corvella
