// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The order of every sorted list the user sees (the master item list and the
// custom command lists), in the core and in the window alike. The list
// widgets never sort themselves: they show the rows in the order kept here.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvella {

namespace list_order_detail {

inline unsigned char FoldCase(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace list_order_detail

// Alphabetical order as a user expects it: the ASCII letters compare without
// regard to case (so "abs(" < "ClrIO" < "Disp"), every other byte by its
// unsigned value, with upper case folded onto lower case first (so "_" and
// "[" come before the letters, digits before both). Texts equal but for case
// are ordered by their exact bytes ("ABC" < "Abc" < "abc"), which makes the
// order total: only identical texts are equivalent, and sorting is stable in
// effect. Bytes 0x80-0xFF are calculator characters, not letters: they are
// never folded and sort by value after every byte 0x00-0x7F, so "x" < "\x80"
// < "\xFF".
inline bool ListLess(std::string_view a, std::string_view b) {
  using list_order_detail::FoldCase;
  const std::size_t n = std::min(a.size(), b.size());
  int tie = 0;  // the first exact-byte difference, for texts equal but for case
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    const unsigned char fx = FoldCase(x);
    const unsigned char fy = FoldCase(y);
    if (fx != fy) return fx < fy;
    if (tie == 0) tie = x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return tie < 0;
}

// Sorts the rows into list order.
inline void SortRows(std::vector<std::string>& rows) {
  std::sort(rows.begin(), rows.end(),
            [](const std::string& a, const std::string& b) { return ListLess(a, b); });
}

// Puts the text in its place in sorted rows, after any equal rows, and
// returns the index it now has.
inline std::size_t InsertSorted(std::vector<std::string>& rows, std::string text) {
  auto at =
      std::upper_bound(rows.begin(), rows.end(), text,
                       [](const std::string& a, const std::string& b) { return ListLess(a, b); });
  const auto index = static_cast<std::size_t>(at - rows.begin());
  rows.insert(at, std::move(text));
  return index;
}

}  // namespace corvella
