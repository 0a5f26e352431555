// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators' table: each row is found again by its command-line word,
// and the cables a model lacks are refused by the table, not by a caller.

#include "model/calculator_model.h"

#include <gtest/gtest.h>

#include <set>

namespace corvella {
namespace {

TEST(CalculatorModels, EachRowIsFoundByItsOwnWordAndNamesDiffer) {
  std::set<std::string_view> names, extensions;
  for (const CalculatorFacts& calculator : kCalculatorModels) {
    EXPECT_EQ(CalculatorModelOfOption(calculator.option), calculator.model);
    EXPECT_EQ(&FactsOf(calculator.model), &calculator);
    EXPECT_EQ(calculator.signature.size(), 8u);
    EXPECT_FALSE(calculator.cables.empty());
    names.insert(calculator.name);
    extensions.insert(calculator.extension);
  }
  EXPECT_EQ(names.size(), kCalculatorModels.size());
  EXPECT_EQ(extensions.size(), kCalculatorModels.size());
  EXPECT_FALSE(CalculatorModelOfOption("ti83"));
  EXPECT_EQ(CalculatorModelNames("and"), "TI-89, TI-92 Plus and Voyage 200");
}

TEST(CalculatorModels, OnlyTheTi89TakesDirectLinkAndIsTheTitaniumThere) {
  EXPECT_EQ(LinkCalculatorOf(CalculatorModel::Ti89, LinkCable::DirectLink),
            LinkCalculator::Ti89TitaniumUsb);
  EXPECT_EQ(LinkCalculatorOf(CalculatorModel::Ti89, LinkCable::SilverLink), LinkCalculator::Ti89);
  EXPECT_FALSE(LinkCalculatorOf(CalculatorModel::Ti92Plus, LinkCable::DirectLink));
  EXPECT_FALSE(LinkCalculatorOf(CalculatorModel::Voyage200, LinkCable::DirectLink));
  EXPECT_EQ(LinkCalculatorOf(CalculatorModel::Voyage200, LinkCable::TiEmu),
            LinkCalculator::Voyage200);
}

}  // namespace
}  // namespace corvella
