// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quoted_texts.h"

#include <string_view>

#include "model/calculator_characters.h"

namespace corvella {

namespace {

constexpr char kQuote = '"';

bool HoldsQuote(std::string_view text) { return text.find(kQuote) != std::string_view::npos; }

}  // namespace

std::vector<QuotedText> FindQuotedTexts(const MenuBar& bar, ProgramForm form) {
  std::vector<QuotedText> places;
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    if (HoldsQuote(menu.Title)) places.push_back({m, 0, 0});
    for (int e = 1; e <= kEntries; ++e) {
      std::string_view item = menu.Item(e);
      // Every form leaves an empty entry out, descriptions and all.
      if (item.empty()) continue;
      if (form == ProgramForm::Standard) item = item.substr(0, kStandardItemLength);
      if (HoldsQuote(item)) places.push_back({m, e, 0});
      const int carried = form == ProgramForm::Matrix ? kDescriptions
                          : form == ProgramForm::Eqw  ? 1
                                                      : 0;
      for (int n = 1; n <= carried; ++n)
        if (HoldsQuote(menu.Description(e, n))) places.push_back({m, e, n});
    }
  }
  return places;
}

std::string DescribeQuotedTexts(const MenuBar& bar, const std::vector<QuotedText>& places) {
  std::string out;
  for (const QuotedText& place : places) {
    const MenuRecord& menu = bar.Menus(place.menu);
    if (!out.empty()) out += '\n';
    out += "menu " + std::to_string(place.menu) + " (" + ShownUtf8(menu.Title) + ")";
    if (place.entry > 0)
      out +=
          ", entry " + std::to_string(place.entry) + " (" + ShownUtf8(menu.Item(place.entry)) + ")";
    if (place.description > 0) out += ", description " + std::to_string(place.description);
  }
  return out;
}

std::string QuoteProblem(const MenuBar& bar, ProgramForm form) {
  const std::vector<QuotedText> places = FindQuotedTexts(bar, form);
  if (places.empty()) return {};
  return "These texts hold a double quote, which would end the calculator's string early:\n" +
         DescribeQuotedTexts(bar, places);
}

}  // namespace corvella
