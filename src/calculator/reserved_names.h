// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names the calculator keeps for its own variables (graph window,
// statistics results, the functions y1..y99 and so on), which no program or
// folder may take: the shipped reserved_names.tsv built into the program, in
// lower case, only those a typed name could match.

#include <span>
#include <string_view>

namespace corvella {

struct ReservedName {
  std::string_view name;  // lower case
  std::string_view use;   // what the calculator keeps under it ("graph window")
};

// A family of names: the prefix followed by a number from `first` to `last`
// written without leading zeros ("y" 1..99), or by anything at all when
// `last` is 0 ("_").
struct ReservedPattern {
  std::string_view prefix;
  int first;
  int last;
  std::string_view use;
};

// Sorted by name.
std::span<const ReservedName> ReservedNames();
std::span<const ReservedPattern> ReservedPatterns();

}  // namespace corvella
