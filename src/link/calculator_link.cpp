// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/calculator_link.h"

#include <array>

namespace corvella {

namespace {

// Each row holds a cable's enum value, the name shown to the user and the word corvella-build
// accepts for it.
struct CableRow {
  LinkCable cable;
  const char* name;
  const char* option;
};

constexpr std::array<CableRow, 5> kCables = {{
    {LinkCable::SilverLink, "SilverLink", "silverlink"},
    {LinkCable::DirectLink, "DirectLink", "directlink"},
    {LinkCable::BlackLink, "BlackLink", "blacklink"},
    {LinkCable::GrayLink, "GrayLink", "graylink"},
    {LinkCable::TiEmu, "TiEmu virtual cable", "tiemu"},
}};

// Holds the same cables in the same order as kCables, so AllLinkCables can hand out a span of the
// cables alone.
constexpr std::array<LinkCable, 5> kCableList = {LinkCable::SilverLink, LinkCable::DirectLink,
                                                 LinkCable::BlackLink, LinkCable::GrayLink,
                                                 LinkCable::TiEmu};

// A value not in the table falls back to the first row, SilverLink, so the name and option lookups
// never give null.
const CableRow& RowOf(LinkCable cable) {
  for (const CableRow& row : kCables)
    if (row.cable == cable) return row;
  return kCables.front();
}

}  // namespace

std::span<const LinkCable> AllLinkCables() { return kCableList; }

const char* LinkCableName(LinkCable cable) { return RowOf(cable).name; }

const char* LinkCableOption(LinkCable cable) { return RowOf(cable).option; }

// The match is exact and case-sensitive: "silverlink" is found, but "SilverLink" is not.
std::optional<LinkCable> LinkCableOfOption(std::string_view option) {
  for (const CableRow& row : kCables)
    if (option == row.option) return row.cable;
  return std::nullopt;
}

bool IsUsbCable(LinkCable cable) {
  return cable == LinkCable::SilverLink || cable == LinkCable::DirectLink;
}

// The TiEmu cable defaults to port 2, and every other cable to port 1.
int DefaultLinkPort(LinkCable cable) { return cable == LinkCable::TiEmu ? 2 : 1; }

}  // namespace corvella
