// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_builder.h"

#include <cstring>
#include <string_view>

namespace corvella {

namespace {

using namespace grammar;

constexpr int kMatrixRows = 11;  // one more than the entries: the last row reads place 11

// Each form is emitted twice: once into a counter for the exact size, then
// into a buffer of that size, so no piece is appended with a capacity check or
// a reallocation. Both outputs are small values passed and returned, never
// referred to: a write through a `char*` may alias anything in memory, and a
// write position kept in memory would be reloaded after every byte.
struct Counter {
  std::size_t size = 0;
  [[nodiscard]] Counter Put(char) const { return {size + 1}; }
  [[nodiscard]] Counter Put(std::string_view text) const { return {size + text.size()}; }
};

struct Writer {
  char* at;
  [[nodiscard]] Writer Put(char c) const {
    *at = c;
    return {at + 1};
  }
  [[nodiscard]] Writer Put(std::string_view text) const {
    CopySmall(at, text.data(), text.size());
    return {at + text.size()};
  }

 private:
  // Most pieces are a few dozen bytes: copied inline in overlapping words
  // instead of through a call to memcpy, which costs more than the copy.
  static void CopySmall(char* to, const char* from, std::size_t size) {
    if (size >= 16) {
      if (size > 64) {
        std::memcpy(to, from, size);
        return;
      }
      if (size >= 32) {
        std::memcpy(to, from, 32);
        std::memcpy(to + size - 32, from + size - 32, 32);
      } else {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
      }
    } else if (size >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
      for (std::size_t at = 0; at < size; ++at) to[at] = from[at];
    }
  }
};

template <class Out>
[[nodiscard]] Out PutQuoted(Out out, std::string_view text) {
  return out.Put(kQuote).Put(text).Put(kQuote);
}

// The label of an entry: the menu's letter and the entry's number ("a1", "h10").
template <class Out>
[[nodiscard]] Out PutLabel(Out out, int m, int e) {
  out = out.Put(static_cast<char>('a' + m - 1));
  if (e >= 10) out = out.Put(static_cast<char>('0' + e / 10));
  return out.Put(static_cast<char>('0' + e % 10));
}

template <class Out>
Out EmitMatrix(const MenuBar& bar, Out out) {
  out = out.Put(kMatrixStart);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    if (m > 1) out = out.Put(',');
    out = PutQuoted(out, bar.Menus(m).Title);
  }
  out = out.Put(']');
  for (int e = 1; e <= kMatrixRows; ++e) {
    out = out.Put('[');
    for (int m = 1; m <= bar.MenuCount; ++m) {
      const MenuRecord& menu = bar.Menus(m);
      const std::string& item = menu.Item(e);
      out = out.Put(kQuote);
      if (!item.empty()) {
        out = out.Put(item);
        for (int n = 1; n <= kDescriptions; ++n) {
          out = out.Put(kMatrixSeparator);
          // Place 11 has no descriptions of its own (and its entry stays empty).
          if (e <= kEntries) out = out.Put(menu.Description(e, n));
        }
      }
      out = out.Put(kQuote);
      if (m < bar.MenuCount) out = out.Put(',');
    }
    out = out.Put(']');
  }
  return out.Put(kMatrixEnd);
}

// The Title and Item statements of the two custom-menu forms: every menu's
// name, then each entry that is not empty, with what follows "Item" put by
// `putItem(out, m, e, text)`. Empty entries are left out, so later ones close up.
template <class Out, class PutItem>
Out EmitTitlesAndItems(const MenuBar& bar, Out out, PutItem putItem) {
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    out = PutQuoted(out.Put(kTitle), menu.Title).Put(':');
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out = putItem(out.Put(kItem), m, e, std::string_view(menu.Item(e))).Put(':');
    }
  }
  return out;
}

template <class Out>
Out EmitCustom(const MenuBar& bar, Out out) {
  constexpr std::size_t kCut = GrammarOf(ProgramForm::Standard).carriedItemLength;
  out = EmitTitlesAndItems(bar, out.Put(kCustomStart), [](Out to, int, int, std::string_view item) {
    return PutQuoted(to, item.substr(0, kCut));
  });
  return out.Put(kCustomEnd);
}

template <class Out>
Out EmitToolbar(const MenuBar& bar, Out out) {
  out = EmitTitlesAndItems(bar, out.Put(kToolbarStart),
                           [](Out to, int m, int e, std::string_view item) {
                             return PutLabel(PutQuoted(to, item).Put(','), m, e);
                           });
  out = out.Put(kToolbarEnd);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out = PutLabel(out.Put(kLabel), m, e).Put(kLabelToInsert);
      out = PutQuoted(out, menu.Description(e, 1)).Put(kAfterInsert);
    }
  }
  return out.Put(kEndPrgm);
}

template <Counter (*Count)(const MenuBar&, Counter), Writer (*Fill)(const MenuBar&, Writer)>
std::string Build(const MenuBar& bar) {
  std::string text(Count(bar, Counter{}).size, '\0');
  Fill(bar, Writer{text.data()});
  return text;
}

}  // namespace

std::string BuildMatrixProgram(const MenuBar& bar) {
  return Build<EmitMatrix<Counter>, EmitMatrix<Writer>>(bar);
}

std::string BuildCustomProgram(const MenuBar& bar) {
  return Build<EmitCustom<Counter>, EmitCustom<Writer>>(bar);
}

std::string BuildToolbarProgram(const MenuBar& bar) {
  return Build<EmitToolbar<Counter>, EmitToolbar<Writer>>(bar);
}

std::size_t ProgramLength(const MenuBar& bar, ProgramForm form) {
  switch (form) {
    case ProgramForm::Matrix:
      return EmitMatrix(bar, Counter{}).size;
    case ProgramForm::Standard:
      return EmitCustom(bar, Counter{}).size;
    case ProgramForm::Eqw:
      return EmitToolbar(bar, Counter{}).size;
  }
  return 0;
}

std::string BuildProgram(const MenuBar& bar, ProgramForm form) {
  switch (form) {
    case ProgramForm::Matrix:
      return BuildMatrixProgram(bar);
    case ProgramForm::Standard:
      return BuildCustomProgram(bar);
    case ProgramForm::Eqw:
      return BuildToolbarProgram(bar);
  }
  return BuildMatrixProgram(bar);
}

}  // namespace corvella
