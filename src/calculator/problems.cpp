// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/problems.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/calculator_characters.h"
#include "model/menu_geometry.h"

namespace corvella {

namespace {

// Kept as unsigned char so they index the 256-entry table in Bytes() directly, with no sign
// trouble above 0x7F.
constexpr auto kQuoteByte = static_cast<unsigned char>(grammar::kQuote);
constexpr auto kSeparatorByte = static_cast<unsigned char>(grammar::kMatrixSeparator);
constexpr unsigned char kPlaceholderByte = 0xFF;  // the Math palette's "fill in here"

// What a byte can be at fault for; one table lookup per byte of a text.
enum ByteFlag : std::uint8_t {
  // Each flag is one bit, so FlagsOf can OR a text's bytes together and CheckText can test each
  // kind of fault on its own; one byte may carry several flags.
  kIsQuote = 1,
  kHasNoCharacter = 2,
  kIsSeparator = 4,
  kIsPlaceholder = 8,
};

// One entry per byte value, all zero until Bytes() fills them; a zero entry means the byte raises
// nothing.
struct ByteTable {
  std::array<std::uint8_t, 256> flags{};
};

// Built once from the core's character table, so that what counts as a
// character the calculator lacks is what the program file refuses.
const ByteTable& Bytes() {
  // The lambda runs on the first call only; a function-local static is initialized once even
  // across threads, and later calls just return it.
  static const ByteTable table = [] {
    ByteTable t;
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      // A byte for which CalculatorCode gives no value is flagged here, the same test
      // BuildProgramFile uses when it refuses a byte.
      if (!CalculatorCode(byte)) t.flags[b] |= kHasNoCharacter;
    }
    t.flags[kQuoteByte] |= kIsQuote;
    t.flags[kSeparatorByte] |= kIsSeparator;
    t.flags[kPlaceholderByte] |= kIsPlaceholder;
    return t;
  }();
  return table;
}

// Wraps the single byte as a one-byte view so ShownUtf8 renders it as the window would.
std::string Shown(unsigned char byte) {
  return ShownUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1));
}

std::string Quoted(std::string_view bytes) { return "\"" + ShownUtf8(bytes) + "\""; }

// One allocation for a sentence of many pieces: a full bar can have a
// problem in every one of its 728 texts.
std::string Join(std::initializer_list<std::string_view> pieces) {
  // The first pass totals the sizes so the reserve makes the only allocation; the second pass
  // appends.
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string out;
  out.reserve(size);
  for (std::string_view piece : pieces) out += piece;
  return out;
}

// The sentences that name no number or text of their own, written once.
struct FixedSentences {
  // A one-character view of the separator itself, so Quoted shows exactly that character.
  static constexpr std::string_view kSeparator{&grammar::kMatrixSeparator, 1};
  std::string quote =
      "The double quote ends the calculator's string early: the rest is read as program code, "
      "and the program does not run.";
  std::string separatorInName =
      Quoted(kSeparator) + " separates the texts of the matrix: Tavlo cuts the menu name there.";
  std::string separator = Quoted(kSeparator) +
                          " separates an entry from its descriptions in the matrix: Tavlo cuts "
                          "the text there, and the descriptions after it move one place on.";
  std::string placeholder = "The placeholder " + Quoted("\xFF") +
                            " is still in: the calculator gets the character " +
                            Shown(kPlaceholderByte) + " where a value belongs.";
  std::string noEquation =
      "Description 1 is the equation EQW sends, and it is empty: the entry sends nothing.";
  std::string equationDropped = "The entry is empty, so the program leaves out its equation.";
  // The number comes from kFunctionKeys, the same bound Run uses to pick the menus that get this
  // sentence.
  std::string noFunctionKey = "The calculator's F-keys stop at F" + std::to_string(kFunctionKeys) +
                              ": no key opens this menu.";
  std::string descriptionsDropped =
      "The entry is empty, so the program leaves out its descriptions.";
};

// Built on first use and shared by every check; Add takes its sentence by value, so each Problem
// gets its own copy.
const FixedSentences& Fixed() {
  static const FixedSentences sentences;
  return sentences;
}

// Every flag of the text's bytes. Four lanes, so that the lookups do not wait
// on one another: most texts have nothing at fault and are read only here.
std::uint8_t FlagsOf(const ByteTable& table, std::string_view text) {
  // Read as unsigned so bytes above 0x7F index the table as 128 to 255 rather than going negative.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  // The main loop takes four bytes a step and the tail loop the last 0 to 3; a 10-byte text runs
  // the main loop on bytes 0 to 7 and the tail on 8 and 9.
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    a |= table.flags[bytes[i]];
    b |= table.flags[bytes[i + 1]];
    c |= table.flags[bytes[i + 2]];
    d |= table.flags[bytes[i + 3]];
  }
  for (; i < size; ++i) a |= table.flags[bytes[i]];
  // The result only says which kinds appear; CheckText then finds where.
  return static_cast<std::uint8_t>(a | b | c | d);
}

// One pass over one bar, form and model: Run collects into problems_ and moves them out, so a
// Checker serves a single Run.
class Checker {
 public:
  // Only a reference to the bar is kept; CheckBar makes and runs the Checker in one expression, so
  // the bar outlives it there.
  Checker(const MenuBar& bar, ProgramForm form, CalculatorModel model)
      : bar_(bar), form_(form), calculator_(FactsOf(model)) {}

  std::vector<Problem> Run() {
    problems_.reserve(16);
    CheckLength();
    // Found before the walk so the bar-width warning is added in order, on that menu's name.
    const int wide = FirstMenuOffScreen();
    ForEachCarriedText(bar_, form_, [&](int m, int e, int n, std::string_view text) {
      // At most one menu is returned, so this warning is added once, on that menu's name.
      if (m == wide && e == 0) AddBarTooWide(m);
      // Every menu past kFunctionKeys gets this warning on its name, one each.
      if (m > kFunctionKeys && e == 0)
        Add(m, 0, 0, ProblemKind::NoFunctionKey, Fixed().noFunctionKey);
      CheckText(m, e, n, text);
      // Entry checks run on the entry's own text only, not on its descriptions.
      if (e > 0 && n == 0) CheckEntry(m, e, text);
    });
    // Problems up to here are already in place order; only those added by the separate loop below
    // can land out of place.
    const std::size_t inOrder = problems_.size();
    CheckDroppedDescriptions();
    // The descriptions of empty entries come last; they take their places.
    if (problems_.size() > inOrder) {
      // stable_sort keeps problems at one place in the order they were added, so TooLong at menu 0
      // stays first; a dropped description at menu 2, entry 3 moves ahead of anything from menu 3.
      std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
        return std::tie(a.menu, a.entry, a.description) < std::tie(b.menu, b.entry, b.description);
      });
    }
    return std::move(problems_);
  }

 private:
  void Add(int m, int e, int n, ProblemKind kind, std::string sentence, std::size_t start = 0,
           std::size_t length = 0) {
    // The weight is always derived from the kind; start 0 with length 0 marks the field as a
    // whole.
    problems_.push_back({m, e, n, kind, WeightOf(kind), std::move(sentence), start, length});
  }

  // The program text is one line; the file keeps it without its leading ":",
  // each ":" between statements becoming one line separator.
  void CheckLength() {
    const std::size_t codes = ProgramLength(bar_, form_) - 1;
    // ProgramLengthProblem adds the framing and returns an empty string when the program fits, so
    // TooLong is added only when it does not.
    if (std::string tooLong = ProgramLengthProblem(codes); !tooLong.empty())
      Add(0, 0, 0, ProblemKind::TooLong, std::move(tooLong));
  }

  // The first menu whose tab passes the screen's right edge, or 0.
  int FirstMenuOffScreen() const {
    int right = 0;  // the right separator of the tabs so far
    for (int m = 1; m <= bar_.MenuCount; ++m) {
      right += TabWidth(calculator_, bar_.Menus(m).Title);
      // With a 240-pixel screen and four 60-pixel tabs, right reaches 240 at menu 4, whose
      // separator would stand past the last pixel, 239, so 4 is returned.
      if (right >= calculator_.screenWidth) return m;
    }
    return 0;
  }

  void AddBarTooWide(int m) {
    // Sums every tab, not just those up to m, so the sentence states the whole bar's width; the
    // marked span is the whole menu name, and "about" is said when the widths are not measured.
    int total = 0;
    for (int k = 1; k <= bar_.MenuCount; ++k) total += TabWidth(calculator_, bar_.Menus(k).Title);
    // The last separator stands on pixel `total`.
    Add(m, 0, 0, ProblemKind::BarTooWide,
        Join({"The menu names take ", calculator_.widthsMeasured ? "" : "about ",
              std::to_string(total + 1), " of the ", calculator_.name, "'s ",
              std::to_string(calculator_.screenWidth),
              " pixels: the calculator's bar scrolls, and this menu starts off the screen."}),
        0, bar_.Menus(m).Title.size());
  }

  void CheckText(int m, int e, int n, std::string_view text) {
    const ByteTable& table = Bytes();
    // Most texts end here after one table pass with nothing at fault.
    const std::uint8_t seen = FlagsOf(table, text);
    if (!seen) return;
    // Returns the index of the first byte with the flag; the loop has no bound, so it is called
    // only for a flag that `seen` shows is present.
    const auto first = [&](std::uint8_t flag) {
      std::size_t i = 0;
      while (!(table.flags[static_cast<unsigned char>(text[i])] & flag)) ++i;
      return i;
    };
    // Each kind is reported at most once per text, at its first byte, with length 1.
    if (seen & kIsQuote) {
      Add(m, e, n, ProblemKind::Quote, Fixed().quote, first(kIsQuote), 1);
    }
    if (seen & kHasNoCharacter) {
      const std::size_t at = first(kHasNoCharacter);
      Add(m, e, n, ProblemKind::MissingCharacter,
          MissingCharacterSentence(static_cast<unsigned char>(text[at])), at, 1);
    }
    // The separator matters only in the matrix form; in the other forms it passes unreported.
    if ((seen & kIsSeparator) && form_ == ProgramForm::Matrix) {
      Add(m, e, n, ProblemKind::MatrixSeparator,
          e == 0 ? Fixed().separatorInName : Fixed().separator, first(kIsSeparator), 1);
    }
    if (seen & kIsPlaceholder)
      Add(m, e, n, ProblemKind::Placeholder, Fixed().placeholder, first(kIsPlaceholder), 1);
  }

  // An entry as the program carries it (cut already by the standard form).
  void CheckEntry(int m, int e, std::string_view carried) {
    // The entry as the bar holds it; the carried text is shorter when the standard form cut it.
    const std::string& typed = bar_.Menus(m).Item(e);
    // The span marks the cut tail: a 22-byte entry carried as 18 gets start 18, length 4.
    if (carried.size() < typed.size()) {
      Add(m, e, 0, ProblemKind::EntryCut,
          Join({"The standard menu keeps the first ",
                std::to_string(GrammarOf(form_).carriedItemLength),
                " characters: the calculator shows \"", ShownUtf8(carried), "\"."}),
          carried.size(), typed.size() - carried.size());
    }
    // "n:" comes before the entry's text in the pull-down.
    const std::size_t fits = PullDownLongestLine(calculator_) - kEntryNumberLength;
    // fits is the pull-down's longest line less the "n:" prefix; with fits 21 and a 24-byte entry
    // the span starts at 21 with length 3.
    if (carried.size() > fits) {
      Add(m, e, 0, ProblemKind::EntryTooWide,
          Join({"The entry is ", std::to_string(carried.size()), " characters long; the ",
                calculator_.name, "'s pull-down shows ", std::to_string(fits),
                ", so the calculator cannot show it whole."}),
          fits, carried.size() - fits);
    }
    // Only the EQW form warns, and description 1 is read from the bar itself.
    if (form_ == ProgramForm::Eqw && bar_.Menus(m).Description(e, 1).empty()) {
      std::string sentence = Fixed().noEquation;
      // Names just the first non-empty description from 2 on, then stops.
      for (int n = 2; n <= kDescriptions; ++n) {
        if (bar_.Menus(m).Description(e, n).empty()) continue;
        sentence += " Description " + std::to_string(n) + " holds text, which EQW never sends.";
        break;
      }
      // Placed at description 1, the empty field EQW would send.
      Add(m, e, 1, ProblemKind::NoEquation, std::move(sentence));
    }
  }

  // No form carries the descriptions of an empty entry.
  void CheckDroppedDescriptions() {
    // Only descriptions the form carries are looked at; each empty entry yields at most one
    // warning, at its first non-empty description, marking all of its text.
    const int carried = CarriedDescriptions(form_);
    for (int m = 1; m <= bar_.MenuCount; ++m) {
      const MenuRecord& menu = bar_.Menus(m);
      // Walks all kEntries slots of every menu, whatever the carried texts hold.
      for (int e = 1; e <= kEntries; ++e) {
        if (!menu.Item(e).empty()) continue;
        for (int n = 1; n <= carried; ++n) {
          if (menu.Description(e, n).empty()) continue;
          Add(m, e, n, ProblemKind::DescriptionsDropped,
              form_ == ProgramForm::Eqw ? Fixed().equationDropped : Fixed().descriptionsDropped, 0,
              menu.Description(e, n).size());
          break;
        }
      }
    }
  }

  // A reference: the bar must outlive the Checker.
  const MenuBar& bar_;
  ProgramForm form_;
  // The model's facts used by the checks: screen width, name and whether tab widths are measured.
  const CalculatorFacts& calculator_;
  std::vector<Problem> problems_;
};

}  // namespace

// Only these three kinds are errors; every other kind, including any kind added later, falls to
// Warning.
ProblemWeight WeightOf(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::Quote:
    case ProblemKind::MissingCharacter:
    case ProblemKind::TooLong:
      return ProblemWeight::Error;
    default:
      return ProblemWeight::Warning;
  }
}

std::vector<Problem> CheckBar(const MenuBar& bar, ProgramForm form, CalculatorModel model) {
  return Checker(bar, form, model).Run();
}

// Entry and description are added only when non-zero: menu 2, entry 3, description 0 gives "menu
// 2, entry 3".
std::string ProblemPlace(const Problem& problem) {
  if (problem.menu == 0) return "program";
  std::string place = "menu " + std::to_string(problem.menu);
  if (problem.entry > 0) place += ", entry " + std::to_string(problem.entry);
  if (problem.description > 0) place += ", description " + std::to_string(problem.description);
  return place;
}

std::string ProblemLine(const Problem& problem) {
  return ProblemPlace(problem) +
         (problem.weight == ProblemWeight::Error ? ": error: " : ": warning: ") + problem.sentence;
}

Result CheckBarForExport(const MenuBar& bar, ProgramForm form, CalculatorModel model) {
  // Any quote ends the check here, so the first-error path below meets only the other errors.
  if (Result quotes = CheckQuotesForExport(bar, form); !quotes.ok()) return quotes;
  const std::vector<Problem> problems = CheckBar(bar, form, model);
  const Problem* error = FirstError(problems);
  if (!error) return Result::Ok();
  // A whole-program error such as TooLong has no place to name.
  if (error->menu == 0) return Result::Fail(error->sentence);
  std::string place = ProblemPlace(*error);
  // Here menu is not 0, so the place begins with "menu"; raising its first letter gives "Menu 2,
  // entry 3: ...".
  place[0] = 'M';
  return Result::Fail(place + ": " + error->sentence);
}

std::string MissingCharacterSentence(unsigned char byte) {
  return Join({"The calculator has no character for ", DescribeCalculatorByte(byte),
               ": the program cannot go to the calculator with it."});
}

const Problem* FirstError(const std::vector<Problem>& problems) {
  // The pointer points into the vector and is valid only while the vector is unchanged.
  for (const Problem& problem : problems)
    if (problem.weight == ProblemWeight::Error) return &problem;
  return nullptr;
}

int CountOf(const std::vector<Problem>& problems, ProblemWeight weight) {
  int count = 0;
  // Counts one weight; the Error and Warning counts together make the vector's size.
  for (const Problem& problem : problems) count += problem.weight == weight ? 1 : 0;
  return count;
}

}  // namespace corvella
