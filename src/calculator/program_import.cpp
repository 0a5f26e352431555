// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/program_import.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "calculator/program_file.h"
#include "calculator/program_file_layout.h"
#include "calculator/program_variable.h"
#include "model/ascii_text.h"
#include "model/calculator_characters.h"
#include "model/program_grammar.h"
#include "storage/file_io.h"

namespace corvella {

using namespace file_layout;

namespace {

using grammar::kQuote;
constexpr char kSeparator = grammar::kMatrixSeparator;
constexpr std::string_view kStoreToTemplib = grammar::kStoreToMatrixVariable;
constexpr std::size_t kQuotedLength = 60;  // of a statement quoted in a message

ImportedProgram Refused(std::string message) { return ImportedProgram::Fail(std::move(message)); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A statement as a message shows it: as the window would, cut when long.
std::string Quote(std::string_view statement) {
  if (statement.size() <= kQuotedLength) return ShownUtf8(statement);
  return ShownUtf8(statement.substr(0, kQuotedLength)) + "…";
}

// A string at the start of the text (the calculator has no escape inside
// one): its content, with the text moved past it.
std::optional<std::string_view> TakeString(std::string_view& text) {
  if (text.empty() || text.front() != kQuote) return std::nullopt;
  const std::size_t end = text.find(kQuote, 1);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view content = text.substr(1, end - 1);
  text.remove_prefix(end + 1);
  return content;
}

// `Keyword"text"` (blanks allowed before the string): the text, with `rest`
// the part of the statement after the string.
std::optional<std::string_view> KeywordString(std::string_view statement, std::string_view keyword,
                                              std::string_view& rest) {
  if (statement.substr(0, keyword.size()) != keyword) return std::nullopt;
  statement.remove_prefix(keyword.size());
  while (!statement.empty() && statement.front() == ' ') statement.remove_prefix(1);
  const std::optional<std::string_view> text = TakeString(statement);
  if (text) rest = statement;
  return text;
}

// `Keyword"text"` and nothing after it.
std::optional<std::string_view> WholeKeywordString(std::string_view statement,
                                                   std::string_view keyword) {
  std::string_view rest;
  std::optional<std::string_view> text = KeywordString(statement, keyword, rest);
  if (!text || !Trim(rest).empty()) return std::nullopt;
  return text;
}

// Where a label puts its entry: the number after its letters ("a3", "b10").
std::optional<int> PlaceOfLabel(std::string_view label) {
  std::size_t letters = 0;
  while (letters < label.size() && ((label[letters] >= 'a' && label[letters] <= 'z') ||
                                    (label[letters] >= 'A' && label[letters] <= 'Z')))
    ++letters;
  if (letters == 0 || letters == label.size() || label.size() - letters > 2) return std::nullopt;
  int place = 0;
  for (char c : label.substr(letters)) {
    if (c < '0' || c > '9') return std::nullopt;
    place = place * 10 + (c - '0');
  }
  if (place < 1 || place > kEntries) return std::nullopt;
  return place;
}

std::string TooManyMenus() {
  return "The program has more than 8 menus; a menu bar holds at most 8.";
}

std::string TooManyEntries(int menu) {
  return "Menu " + std::to_string(menu) + " has more than 10 entries; a menu holds at most 10.";
}

// Toolbar ... EndTBar, then the labels: names, entries at the places their
// labels give, and the text each label sends (the entry's first description).
std::string ReadToolbar(const std::vector<std::string>& lines, std::size_t toolbar, MenuBar& bar) {
  std::map<std::string, std::pair<int, int>, std::less<>> labels;  // label -> menu, entry
  std::array<std::array<bool, kEntries + 1>, kMaxMenus + 1> taken{};
  std::size_t end = toolbar + 1;
  while (end < lines.size() && Trim(lines[end]) != grammar::kEndToolbar) ++end;
  if (end == lines.size()) return "The program has Toolbar but no EndTBar.";
  int menu = 0;
  for (std::size_t i = toolbar + 1; i < end; ++i) {
    const std::string_view statement = Trim(lines[i]);
    if (statement.empty()) continue;
    std::string_view rest;
    if (const auto title = WholeKeywordString(statement, grammar::kTitle)) {
      if (menu == kMaxMenus) return TooManyMenus();
      menu = bar.AddMenu(*title);
    } else if (const auto item = KeywordString(statement, grammar::kItem, rest)) {
      if (menu == 0) return "An entry comes before the first menu's Title: " + Quote(statement);
      rest = Trim(rest);
      if (rest.empty() || rest.front() != ',')
        return "An entry of the toolbar has no label: " + Quote(statement);
      const std::string_view label = Trim(rest.substr(1));
      const std::optional<int> place = PlaceOfLabel(label);
      if (!place) {
        return "The label of an entry does not give its place (as a3 gives place 3): " +
               Quote(statement);
      }
      if (taken[menu][*place]) {
        return "Two entries of menu " + std::to_string(menu) + " stand at place " +
               std::to_string(*place) + ".";
      }
      if (labels.count(label)) return "Two entries have the label " + Quote(label) + ".";
      taken[menu][*place] = true;
      bar.Menus(menu).Item(*place) = *item;
      labels.emplace(std::string(label), std::pair{menu, *place});
    } else {
      return "Between Toolbar and EndTBar stands a statement that is not a Title or an Item: " +
             Quote(statement);
    }
  }
  // Each entry's label is followed by ins("description"); the rest is the
  // program's own frame.
  std::pair<int, int> entry{0, 0};  // menu and place of the label last seen; 0 for none
  std::string label;
  for (std::size_t i = end + 1; i < lines.size(); ++i) {
    const std::string_view statement = Trim(lines[i]);
    if (statement.substr(0, grammar::kLabel.size()) == grammar::kLabel) {
      label = std::string(Trim(statement.substr(grammar::kLabel.size())));
      const auto found = labels.find(label);
      entry = found != labels.end() ? found->second : std::pair{0, 0};
    } else if (entry.first > 0 &&
               statement.substr(0, grammar::kInsertCall.size()) == grammar::kInsertCall) {
      std::string_view rest = statement.substr(grammar::kInsertCall.size());
      const std::optional<std::string_view> text = TakeString(rest);
      if (!text || Trim(rest) != ")")
        return "The text of label " + Quote(label) + " cannot be read: " + Quote(statement);
      bar.Menus(entry.first).Description(entry.second, 1) = *text;
      entry = {0, 0};
    }
  }
  return {};
}

// [[names][row of entry 1]...[row of entry 11]]»templib: every text at its place.
std::string ReadMatrix(std::string_view statement, MenuBar& bar) {
  const std::string cannotRead = "The matrix stored to templib cannot be read: ";
  if (statement.size() < kStoreToTemplib.size() ||
      statement.substr(statement.size() - kStoreToTemplib.size()) != kStoreToTemplib)
    return cannotRead + "it is not stored to templib.";
  const std::string_view matrix = statement.substr(0, statement.size() - kStoreToTemplib.size());

  std::vector<std::vector<std::string_view>> rows;
  std::size_t at = 0;
  const auto take = [&](char c) {
    if (at < matrix.size() && matrix[at] == c) return ++at, true;
    return false;
  };
  const std::string notStrings = cannotRead + "it is not a matrix of strings.";
  if (!take('[')) return notStrings;
  do {
    if (!take('[')) return notStrings;
    rows.emplace_back();
    if (take(']')) continue;
    for (;;) {
      std::string_view rest = matrix.substr(at);
      const std::optional<std::string_view> cell = TakeString(rest);
      if (!cell) return notStrings;
      at = matrix.size() - rest.size();
      rows.back().push_back(*cell);
      if (take(']')) break;
      if (!take(',')) return notStrings;
    }
  } while (!take(']'));
  if (at != matrix.size()) return notStrings;

  const std::size_t menus = rows.front().size();
  if (menus > static_cast<std::size_t>(kMaxMenus)) return TooManyMenus();
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() != menus)
      return cannotRead + "its row " + std::to_string(r + 1) + " is not as long as its first.";
    if (r > static_cast<std::size_t>(kEntries)) {
      for (std::size_t m = 0; m < menus; ++m)
        if (!rows[r][m].empty()) return TooManyEntries(static_cast<int>(m + 1));
    }
  }
  for (std::size_t m = 0; m < menus; ++m) {
    MenuRecord& menu = bar.Menus(bar.AddMenu(rows.front()[m]));
    for (int e = 1; e <= kEntries && e < static_cast<int>(rows.size()); ++e) {
      std::string_view cell = rows[static_cast<std::size_t>(e)][m];
      std::size_t separator = cell.find(kSeparator);
      menu.Item(e) = cell.substr(0, separator);
      // Descriptions 1 to 7 end at the next separator; the eighth takes the rest.
      for (int n = 1; n <= kDescriptions && separator != std::string_view::npos; ++n) {
        cell.remove_prefix(separator + 1);
        separator = n < kDescriptions ? cell.find(kSeparator) : std::string_view::npos;
        menu.Description(e, n) = cell.substr(0, separator);
      }
    }
  }
  return {};
}

// A line with an odd number of quotes has a string that never ends.
std::optional<std::string_view> LineWithOpenString(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    std::size_t quotes = 0;
    for (char c : line) quotes += c == kQuote;
    if (quotes % 2 != 0) return line;
    start = end + 1;
  }
  return std::nullopt;
}

// The byte that stands in for a calculator character Corvella has no byte
// for: it has no calculator character itself, so it is found again in what
// the import took.
constexpr char kNoCharacter = '\xBA';

// Lines in calculator codes as one text in Corvella's bytes, lines ended by
// CR; `lossy` tells the first line (from 1) and code that had no byte.
struct CorvellaText {
  std::string text;
  int lossyLine = 0;
  unsigned lossyCode = 0;
};

CorvellaText CorvellaTextOf(const std::vector<std::string>& lines) {
  CorvellaText result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) result.text += '\r';
    for (char c : lines[i]) {
      const auto code = static_cast<std::uint8_t>(c);
      const std::optional<unsigned char> byte = ByteOfCalculatorCode(code);
      if (!byte && result.lossyLine == 0) {
        result.lossyLine = static_cast<int>(i) + 1;
        result.lossyCode = code;
      }
      result.text += byte ? static_cast<char>(*byte) : kNoCharacter;
    }
  }
  return result;
}

bool BarHolds(const MenuBar& bar, char byte) {
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    if (menu.Title.find(byte) != std::string::npos) return true;
    for (int e = 1; e <= kEntries; ++e) {
      if (menu.Item(e).find(byte) != std::string::npos) return true;
      for (int n = 1; n <= kDescriptions; ++n)
        if (menu.Description(e, n).find(byte) != std::string::npos) return true;
    }
  }
  return false;
}

// A title, entry or label in a note, in double quotes.
std::string InQuotes(std::string_view text) { return "\"" + Quote(text) + "\""; }

// Up to three statements as a note shows them, and how many more there are.
std::string Examples(const std::vector<std::string_view>& statements) {
  std::string text;
  for (std::size_t i = 0; i < statements.size() && i < 3; ++i)
    text += (i > 0 ? "; " : "") + Quote(statements[i]);
  if (statements.size() > 3) text += "; and " + std::to_string(statements.size() - 3) + " more";
  return text;
}

struct MenuBlock {
  std::size_t begin = 0;  // the Custom or Toolbar line
  std::size_t end = 0;    // the EndCustm or EndTBar line
  bool custom = false;
};

std::string BlockName(bool custom) { return custom ? "Custom … EndCustm" : "Toolbar … EndTBar"; }

// The first Custom ... EndCustm block of any program (else its first Toolbar
// ... EndTBar): its titles and entries become the bar, and what the bar cannot
// hold is named in the notes: other statements, a title's jump, entries'
// labels, menus beyond 8, entries beyond 10, a second block.
ImportedProgram ReadMenuBlock(const std::vector<std::string>& lines) {
  // For each line, where the next EndCustm and EndTBar stand (the last line, EndPrgm, for none).
  const std::size_t last = lines.size() - 1;
  std::vector<std::size_t> nextEndCustm(lines.size(), last), nextEndTBar(lines.size(), last);
  for (std::size_t i = last; i-- > 0;) {
    const std::string_view statement = Trim(lines[i]);
    nextEndCustm[i] = statement == grammar::kEndCustom ? i : nextEndCustm[i + 1];
    nextEndTBar[i] = statement == grammar::kEndToolbar ? i : nextEndTBar[i + 1];
  }
  std::vector<MenuBlock> blocks;
  for (std::size_t i = 2; i < last; ++i) {
    const std::string_view statement = Trim(lines[i]);
    if (statement != grammar::kCustom && statement != grammar::kToolbar) continue;
    const bool custom = statement == grammar::kCustom;
    const std::size_t end = (custom ? nextEndCustm : nextEndTBar)[i];
    if (end == last) continue;  // never closed: not a block
    blocks.push_back({i, end, custom});
    i = end;
  }
  const auto chosen = std::find_if(blocks.begin(), blocks.end(),
                                   [](const MenuBlock& block) { return block.custom; });
  if (blocks.empty()) return Refused({});
  const MenuBlock block = chosen != blocks.end() ? *chosen : blocks.front();

  BarFromProgram result;
  result.bar.NewMenuBar();
  result.form = block.custom ? ProgramForm::Standard : ProgramForm::Eqw;
  std::vector<std::string>& notes = result.notes;
  std::vector<std::string_view> inBlock;
  std::vector<std::string_view> labelled;
  int menu = 0;  // -1 while the entries of a menu beyond 8 are passed over
  int entries = 0;
  for (std::size_t i = block.begin + 1; i < block.end; ++i) {
    const std::string_view statement = Trim(lines[i]);
    std::string_view rest;
    if (statement.empty()) continue;
    if (const auto title = KeywordString(statement, grammar::kTitle, rest)) {
      if (result.bar.MenuCount == kMaxMenus) {
        notes.push_back("The menu " + InQuotes(*title) +
                        " and its entries are not taken: a menu bar holds at most 8 menus.");
        menu = -1;
        continue;
      }
      menu = result.bar.AddMenu(*title);
      entries = 0;
      rest = Trim(rest);
      if (!rest.empty() && rest.front() == ',') {
        notes.push_back("The menu " + InQuotes(*title) + " jumps to the label " +
                        InQuotes(Trim(rest.substr(1))) + "; the jump is not taken.");
      } else if (!rest.empty()) {
        inBlock.push_back(statement);
      }
    } else if (const auto item = KeywordString(statement, grammar::kItem, rest)) {
      if (menu < 0) continue;
      if (menu == 0) {
        notes.push_back("An entry before the first menu's Title is not taken: " + Quote(statement));
      } else if (entries == kEntries) {
        notes.push_back("The entry " + InQuotes(*item) + " of menu " + std::to_string(menu) +
                        " is not taken: a menu holds at most 10 entries.");
      } else {
        result.bar.Menus(menu).Item(++entries) = *item;
        if (!Trim(rest).empty()) labelled.push_back(statement);
      }
    } else {
      inBlock.push_back(statement);
    }
  }
  const std::string blockName = BlockName(block.custom);
  if (!inBlock.empty()) {
    notes.push_back("Statements in " + blockName +
                    " that are not a Title or an Item are not taken: " + Examples(inBlock) + ".");
  }
  if (!labelled.empty()) {
    notes.push_back("What the entries run at their labels is not taken: " + Examples(labelled) +
                    ".");
  }
  std::vector<std::string_view> others;
  std::vector<const MenuBlock*> otherBlocks;
  std::size_t next = 0;  // the first block that does not end before the line
  for (std::size_t i = 2; i < last; ++i) {
    while (next < blocks.size() && blocks[next].end < i) ++next;
    if (next < blocks.size() && i >= blocks[next].begin) {
      if (i == blocks[next].begin && blocks[next].begin != block.begin)
        otherBlocks.push_back(&blocks[next]);
      continue;
    }
    const std::string_view statement = Trim(lines[i]);
    // CustmOn belongs to a Custom menu: it shows it.
    if (!statement.empty() && !(block.custom && statement == grammar::kCustomOn))
      others.push_back(statement);
  }
  if (otherBlocks.size() == 1) {
    notes.push_back(std::string("A second menu block (") + BlockName(otherBlocks.front()->custom) +
                    ") is not taken.");
  } else if (otherBlocks.size() > 1) {
    notes.push_back(std::to_string(otherBlocks.size()) + " more menu blocks are not taken.");
  }
  if (!others.empty()) {
    notes.push_back("The program's other statements are not taken (" +
                    std::to_string(others.size()) + "): " + Examples(others) + ".");
  }
  if (result.bar.MenuCount == 0) return Refused("The program's " + blockName + " holds no menu.");
  result.bar.GoToMenu(1);
  result.bar.ShowPage();
  return result;
}

}  // namespace

ImportedProgram ImportProgramText(std::string_view bytes) {
  if (const auto line = LineWithOpenString(bytes))
    return Refused("A string is not closed (a double quote has no partner) in: " + Quote(*line));
  const ProgramLines program = SplitProgramLines(bytes);
  if (!program.ok()) return Refused(program.error());

  // The first statement of a form's own tells the form; the frame around it
  // (argument list, Prgm, EndPrgm) is not looked at.
  const std::vector<std::string>& lines = *program;
  BarFromProgram result;
  result.bar.NewMenuBar();
  std::string error =
      "This program is not a menu bar in any of Corvella's forms: it has no "
      "[[…]]→templib matrix, no Custom … EndCustm and no Toolbar … EndTBar.";
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    const std::string_view statement = Trim(lines[i]);
    if (statement == grammar::kCustom) {
      // Read below as any program's menu block; this is said when it has none.
      result.form = ProgramForm::Standard;
      error = "The program has Custom but no EndCustm.";
    } else if (statement == grammar::kToolbar) {
      result.form = ProgramForm::Eqw;
      error = ReadToolbar(lines, i, result.bar);
    } else if (statement.substr(0, grammar::kMatrixOpen.size()) == grammar::kMatrixOpen) {
      result.form = ProgramForm::Matrix;
      error = ReadMatrix(statement, result.bar);
    } else {
      continue;
    }
    break;
  }
  // A Custom menu may stand in any program: it is read with what else the
  // program holds named. So is any other program's first menu block.
  if (!error.empty() || result.form == ProgramForm::Standard) {
    ImportedProgram anyMenu = ReadMenuBlock(lines);
    if (anyMenu.ok() || !anyMenu.error().empty()) return anyMenu;
    return Refused(error);
  }
  result.bar.GoToMenu(1);
  result.bar.ShowPage();
  return result;
}

ImportedProgram ImportProgramUtf8(std::string_view utf8) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    utf8.remove_prefix(kByteOrderMark.size());
  const ShownTextBytes bytes = BytesOfShownUtf8(utf8);
  if (!bytes.ok()) return Refused("This text cannot be read: " + bytes.error() + ".");
  return ImportProgramText(*bytes);
}

ImportedProgram ImportProgramLines(const std::vector<std::string>& lines) {
  const CorvellaText text = CorvellaTextOf(lines);
  ImportedProgram result = ImportProgramText(text.text);
  if (result.ok() && text.lossyLine > 0 && BarHolds(result->bar, kNoCharacter)) {
    return Refused("Line " + std::to_string(text.lossyLine) +
                   " of the program holds the calculator character " + Hex(text.lossyCode) +
                   ", which Corvella has no character for.");
  }
  return result;
}

ImportedProgram ImportProgramFile(std::string_view fileBytes) {
  const FoundVariable variable = FindProgramVariable(fileBytes);
  if (!variable.ok()) return Refused(variable.error());
  if (variable->type == kFunctionType)
    return Refused("This calculator file holds a function, not a program.");
  const DetokenizedProgram program = DetokenizeVariable(variable->data, variable->offset);
  if (!program.ok()) return Refused(program.error());
  ImportedProgram result = ImportProgramLines(program->lines);
  if (!result.ok()) return result;
  std::string name;
  for (char c : variable->name) {
    const std::optional<unsigned char> byte = ByteOfCalculatorCode(static_cast<std::uint8_t>(c));
    if (!byte) {
      name.clear();
      break;
    }
    name += static_cast<char>(*byte);
  }
  result->name = ShownUtf8(name);
  return result;
}

ImportedProgram ImportFileContents(std::string_view contents) {
  if (contents.substr(0, 4) == kTi92Signature.substr(0, 4)) return ImportProgramFile(contents);
  if (IsUtf8(contents)) return ImportProgramUtf8(contents);
  return ImportProgramText(contents);
}

ImportedProgram ImportFromFile(const std::filesystem::path& file) {
  const ResultOf<std::string> contents = ReadProgramFileBytes(file);
  if (!contents.ok()) return Refused(contents.error());
  return ImportFileContents(*contents);
}

}  // namespace corvella
