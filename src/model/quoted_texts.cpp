// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quoted_texts.h"

#include <string_view>

#include "model/calculator_characters.h"

namespace corvella {

namespace {

// Any single quote character of the calculator's grammar is enough to flag the text; its position
// does not matter.
bool HoldsQuote(std::string_view text) {
  return text.find(grammar::kQuote) != std::string_view::npos;
}

}  // namespace

std::vector<QuotedText> FindQuotedTexts(const MenuBar& bar, ProgramForm form) {
  std::vector<QuotedText> places;
  // Each text the callback is handed is checked, and its place is kept as menu, entry and
  // description numbers, in the order the callback visits them.
  ForEachCarriedText(bar, form, [&places](int m, int e, int n, std::string_view text) {
    if (HoldsQuote(text)) places.push_back({m, e, n});
  });
  return places;
}

std::string DescribeQuotedTexts(const MenuBar& bar, const std::vector<QuotedText>& places) {
  std::string out;
  for (const QuotedText& place : places) {
    const MenuRecord& menu = bar.Menus(place.menu);
    // A line break goes only between places, so the result has no trailing line end.
    if (!out.empty()) out += '\n';
    out += "menu " + std::to_string(place.menu) + " (" + ShownUtf8(menu.Title) + ")";
    // Entry 0 stands for the menu's own name, so only entries above 0 are named; description 0
    // likewise means the name or entry itself.
    if (place.entry > 0)
      out +=
          ", entry " + std::to_string(place.entry) + " (" + ShownUtf8(menu.Item(place.entry)) + ")";
    if (place.description > 0) out += ", description " + std::to_string(place.description);
  }
  return out;
}

std::string QuoteProblem(const MenuBar& bar, ProgramForm form) {
  const std::vector<QuotedText> places = FindQuotedTexts(bar, form);
  // The empty string is what callers take as "no quote problem".
  if (places.empty()) return {};
  return "These texts hold a double quote, which would end the calculator's string early:\n" +
         DescribeQuotedTexts(bar, places);
}

}  // namespace corvella
