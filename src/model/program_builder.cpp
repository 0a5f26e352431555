#include "model/program_builder.h"

namespace corvella {

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = '\xA8';  // between an entry and its descriptions in a matrix cell
constexpr int kMatrixRows = 11;      // one more than the entries: the last row reads place 11
constexpr std::size_t kStandardItemLength = 18;

void AppendQuoted(std::string& out, const std::string& text) {
  out += kQuote;
  out += text;
  out += kQuote;
}

// A rough size so that a full bar is built without reallocating.
std::size_t EstimateSize(const MenuBar& bar) {
  std::size_t size = 128;
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    size += menu.Title.size() + 16;
    for (int e = 1; e <= kEntries; ++e) {
      size += menu.Item(e).size() + 24;
      for (int n = 1; n <= kDescriptions; ++n) size += menu.Description(e, n).size() + 1;
    }
  }
  return size;
}

char MenuLetter(int m) { return static_cast<char>('a' + m - 1); }

}  // namespace

std::string BuildMatrixProgram(const MenuBar& bar) {
  std::string out;
  out.reserve(EstimateSize(bar));
  out += ":():Prgm:[[";
  for (int m = 1; m <= bar.MenuCount; ++m) {
    if (m > 1) out += ',';
    AppendQuoted(out, bar.Menus(m).Title);
  }
  out += ']';
  for (int e = 1; e <= kMatrixRows; ++e) {
    out += '[';
    for (int m = 1; m <= bar.MenuCount; ++m) {
      const MenuRecord& menu = bar.Menus(m);
      const std::string& item = menu.Item(e);
      out += kQuote;
      if (!item.empty()) {
        out += item;
        for (int n = 1; n <= kDescriptions; ++n) {
          out += kSeparator;
          // Place 11 has no descriptions of its own (and its entry stays empty).
          if (e <= kEntries) out += menu.Description(e, n);
        }
      }
      out += kQuote;
      if (m < bar.MenuCount) out += ',';
    }
    out += ']';
  }
  out += "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm";
  return out;
}

std::string BuildCustomProgram(const MenuBar& bar) {
  std::string out;
  out.reserve(EstimateSize(bar));
  out += ":():Prgm:Custom:";
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    out += "Title";
    AppendQuoted(out, menu.Title);
    out += ':';
    for (int e = 1; e <= kEntries; ++e) {
      const std::string& item = menu.Item(e);
      if (item.empty()) continue;
      out += "Item";
      out += kQuote;
      out.append(item, 0, kStandardItemLength);
      out += kQuote;
      out += ':';
    }
  }
  out += "EndCustm:CustmOn:EndPrgm";
  return out;
}

std::string BuildToolbarProgram(const MenuBar& bar) {
  std::string out;
  out.reserve(EstimateSize(bar));
  out += ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:";
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    out += "Title";
    AppendQuoted(out, menu.Title);
    out += ':';
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out += "Item";
      AppendQuoted(out, menu.Item(e));
      out += ',';
      out += MenuLetter(m);
      out += std::to_string(e);
      out += ':';
    }
  }
  out += "EndTBar:Return:";
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).empty()) continue;
      out += "Lbl ";
      out += MenuLetter(m);
      out += std::to_string(e);
      out += ":ins(";
      AppendQuoted(out, menu.Description(e, 1));
      out += "):return:";
    }
  }
  out += "EndPrgm";
  return out;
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
