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

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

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

// Custom ... EndCustm: names and entries in order.
std::string ReadCustom(const std::vector<std::string>& lines, std::size_t custom, MenuBar& bar) {
  const auto end =
      std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(custom), lines.end(),
                   [](const std::string& line) { return Trim(line) == grammar::kEndCustom; });
  if (end == lines.end()) return "The program has Custom but no EndCustm.";
  int menu = 0;
  int entries = 0;
  for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(custom) + 1; line != end; ++line) {
    const std::string_view statement = Trim(*line);
    if (statement.empty()) continue;
    if (const auto title = WholeKeywordString(statement, grammar::kTitle)) {
      if (menu == kMaxMenus) return TooManyMenus();
      menu = bar.AddMenu(*title);
      entries = 0;
    } else if (const auto item = WholeKeywordString(statement, grammar::kItem)) {
      if (menu == 0) return "An entry comes before the first menu's Title: " + Quote(statement);
      if (entries == kEntries) return TooManyEntries(menu);
      bar.Menus(menu).Item(++entries) = *item;
    } else {
      return "Between Custom and EndCustm stands a statement that is not a Title or an Item: " +
             Quote(statement);
    }
  }
  return {};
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

struct ProgramVariable {
  std::string text;  // Corvella's bytes, lines ended by CR
  std::string name;
  std::string error;
};

unsigned Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
unsigned Little16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}
std::size_t Little32(std::string_view bytes, std::size_t at) {
  return Little16(bytes, at) | (std::size_t{Little16(bytes, at + 2)} << 16);
}

std::string KindOfVariable(unsigned type) {
  switch (type) {
    case 0x00:
      return "an expression";
    case 0x04:
      return "a list";
    case 0x06:
      return "a matrix";
    case 0x0B:
      return "a text";
    case 0x0C:
      return "a string";
    case 0x10:
      return "a picture";
    case 0x13:
      return "a function";
    case 0x21:
      return "an assembly program";
  }
  return "a variable of type " + Hex(type);
}

ProgramVariable ReadProgramVariable(std::string_view file) {
  const auto fail = [](std::string message) { return ProgramVariable{{}, {}, std::move(message)}; };
  const std::string damaged = "This calculator file is cut short or damaged.";
  if (file.size() < kTableAt) return fail(damaged);
  const std::string_view signature = file.substr(0, kSignatureLength);
  const bool known =
      signature == kTi92Signature ||
      std::any_of(kCalculatorModels.begin(), kCalculatorModels.end(),
                  [&](const CalculatorFacts& c) { return c.signature == signature; });
  if (!known) {
    std::string shown;
    for (char c : signature) shown += c >= 0x20 && c < 0x7F ? c : '?';
    return fail("This file is for another calculator (" + shown + "): only " +
                CalculatorModelNames("and") + " files can be imported.");
  }
  const std::size_t count = Little16(file, kVariableCountAt);
  const std::size_t tableEnd = kTableAt + kEntryLength * count;
  if (tableEnd + 6 > file.size()) return fail(damaged);
  std::vector<std::size_t> variables;  // entries of the table that are not folders
  for (std::size_t entry = kTableAt; entry < tableEnd; entry += kEntryLength)
    if (Byte(file, entry + kEntryTypeAt) != kFolderType) variables.push_back(entry);
  if (variables.empty()) return fail("This calculator file holds no variable.");
  if (variables.size() > 1) {
    return fail("This calculator file holds " + std::to_string(variables.size()) +
                " variables (a group file); only a file of one program can be imported.");
  }
  const std::size_t entry = variables.front();
  const unsigned type = Byte(file, entry + kEntryTypeAt);
  if (type != kProgramType)
    return fail("This calculator file holds " + KindOfVariable(type) + ", not a program.");

  const std::size_t offset = Little32(file, entry);
  if (offset > file.size() || file.size() - offset < 6) return fail(damaged);
  const std::size_t length = (Byte(file, offset + 4) << 8) | Byte(file, offset + 5);
  if (file.size() - offset - 6 < length + 2) return fail(damaged);
  unsigned sum = 0;
  for (std::size_t i = offset + 4; i < offset + 6 + length; ++i) sum += Byte(file, i);
  if ((sum & 0xFFFF) != Little16(file, offset + 6 + length))
    return fail("This calculator file is damaged: its checksum does not match its contents.");

  const std::string_view data = file.substr(offset + 6, length);
  const std::string notLaidOut =
      "The program in this file is not laid out as a program in text form.";
  if (length < kFraming || Byte(data, length - 1) != kDataEnd) return fail(notLaidOut);
  if (!(Byte(data, length - 2) & kTextFormFlag)) {
    return fail(
        "The program in this file is in tokenized form, as the calculator keeps a program once it "
        "has run; only a program in text form can be imported.");
  }
  if (data.substr(length - 7, kTags.size()) != kTags || Byte(data, length - kFraming) != 0)
    return fail(notLaidOut);

  ProgramVariable variable;
  const std::string_view codes = data.substr(0, length - kFraming);
  variable.text.reserve(codes.size());
  int line = 1;
  for (char c : codes) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code == static_cast<std::uint8_t>(kLineSeparator)) {
      variable.text += '\r';
      ++line;
      continue;
    }
    const std::optional<unsigned char> byte = ByteOfCalculatorCode(code);
    if (!byte) {
      return fail("Line " + std::to_string(line) +
                  " of the program holds the calculator character " + Hex(code) +
                  ", which Corvella has no character for.");
    }
    variable.text += static_cast<char>(*byte);
  }
  std::string name;
  for (char c : file.substr(entry + kEntryNameAt, kNameLength)) {
    if (c == '\0') break;
    const std::optional<unsigned char> byte = ByteOfCalculatorCode(static_cast<std::uint8_t>(c));
    if (!byte) {
      name.clear();
      break;
    }
    name += static_cast<char>(*byte);
  }
  variable.name = ShownUtf8(name);
  return variable;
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
      result.form = ProgramForm::Standard;
      error = ReadCustom(lines, i, result.bar);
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
  if (!error.empty()) return Refused(error);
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

ImportedProgram ImportProgramFile(std::string_view fileBytes) {
  ProgramVariable variable = ReadProgramVariable(fileBytes);
  if (!variable.error.empty()) return Refused(std::move(variable.error));
  ImportedProgram result = ImportProgramText(variable.text);
  if (result.ok()) result->name = std::move(variable.name);
  return result;
}

ImportedProgram ImportFileContents(std::string_view contents) {
  if (contents.substr(0, 4) == kTi92Signature.substr(0, 4)) return ImportProgramFile(contents);
  if (IsUtf8(contents)) return ImportProgramUtf8(contents);
  return ImportProgramText(contents);
}

ImportedProgram ImportFromFile(const std::filesystem::path& file) {
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  if (!sizeError && size > kMaxImportBytes)
    return Refused("It is far too large to be a calculator program or a program's text.");
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::optional<std::string> contents = ReadFile(folder, file.filename().string());
  if (!contents) return Refused("Could not read \"" + file.filename().string() + "\".");
  return ImportFileContents(*contents);
}

}  // namespace corvella
