// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/program_builder.h"

#include <cstring>
#include <string_view>

namespace corvella {

namespace {

using namespace grammar;

constexpr int kMatrixRows = 11;  // one more than the entries: the last row reads place 11

// Each form is emitted twice: once into a counter for the exact size, then
// into a buffer of that size. Rebuilding after every focus change stays cheap
// because no piece is appended with a capacity check or a reallocation.
class Counter {
 public:
  void Put(char) { ++size_; }
  void Put(std::string_view text) { size_ += text.size(); }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

class Writer {
 public:
  explicit Writer(char* at) : at_(at) {}
  void Put(char c) { *at_++ = c; }
  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }

 private:
  char* at_;
};

template <class Out>
void PutQuoted(Out& out, std::string_view text) {
  out.Put(kQuote);
  out.Put(text);
  out.Put(kQuote);
}

// The label of an entry: the menu's letter and the entry's number ("a1", "h10").
template <class Out>
void PutLabel(Out& out, int m, int e) {
  out.Put(static_cast<char>('a' + m - 1));
  if (e >= 10) out.Put(static_cast<char>('0' + e / 10));
  out.Put(static_cast<char>('0' + e % 10));
}

template <class Out>
void EmitMatrix(const MenuBar& bar, Out& out) {
  out.Put(kMatrixStart);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    if (m > 1) out.Put(',');
    PutQuoted(out, bar.Menus(m).Title);
  }
  out.Put(']');
  for (int e = 1; e <= kMatrixRows; ++e) {
    out.Put('[');
    for (int m = 1; m <= bar.MenuCount; ++m) {
      const MenuRecord& menu = bar.Menus(m);
      const std::string& item = menu.Item(e);
      out.Put(kQuote);
      if (!item.empty()) {
        out.Put(item);
        for (int n = 1; n <= kDescriptions; ++n) {
          out.Put(kMatrixSeparator);
          // Place 11 has no descriptions of its own (and its entry stays empty).
          if (e <= kEntries) out.Put(menu.Description(e, n));
        }
      }
      out.Put(kQuote);
      if (m < bar.MenuCount) out.Put(',');
    }
    out.Put(']');
  }
  out.Put(kMatrixEnd);
}

// The Title and Item statements of the two custom-menu forms: every menu's
// name, then each entry that is not empty, with what follows "Item" put by
// `putItem(m, e, text)`. Empty entries are left out, so later ones close up.
template <class Out, class PutItem>
void EmitTitlesAndItems(const MenuBar& bar, Out& out, PutItem putItem) {
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    out.Put(kTitle);
    PutQuoted(out, menu.Title);
    out.Put(':');
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out.Put(kItem);
      putItem(m, e, std::string_view(menu.Item(e)));
      out.Put(':');
    }
  }
}

template <class Out>
void EmitCustom(const MenuBar& bar, Out& out) {
  out.Put(kCustomStart);
  EmitTitlesAndItems(bar, out, [&out](int, int, std::string_view item) {
    PutQuoted(out, CarriedItem(ProgramForm::Standard, item));
  });
  out.Put(kCustomEnd);
}

template <class Out>
void EmitToolbar(const MenuBar& bar, Out& out) {
  out.Put(kToolbarStart);
  EmitTitlesAndItems(bar, out, [&out](int m, int e, std::string_view item) {
    PutQuoted(out, item);
    out.Put(',');
    PutLabel(out, m, e);
  });
  out.Put(kToolbarEnd);
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out.Put(kLabel);
      PutLabel(out, m, e);
      out.Put(kLabelToInsert);
      PutQuoted(out, menu.Description(e, 1));
      out.Put(kAfterInsert);
    }
  }
  out.Put(kEndPrgm);
}

template <void (*Emit)(const MenuBar&, Counter&), void (*Fill)(const MenuBar&, Writer&)>
std::string Build(const MenuBar& bar) {
  Counter counter;
  Emit(bar, counter);
  std::string text(counter.size(), '\0');
  Writer writer(text.data());
  Fill(bar, writer);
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
  Counter counter;
  switch (form) {
    case ProgramForm::Matrix:
      EmitMatrix(bar, counter);
      break;
    case ProgramForm::Standard:
      EmitCustom(bar, counter);
      break;
    case ProgramForm::Eqw:
      EmitToolbar(bar, counter);
      break;
  }
  return counter.size();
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
