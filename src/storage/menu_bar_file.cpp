// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/menu_bar_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/calculator_characters.h"
#include "storage/seq_records.h"

namespace corvella {

std::string MenuBarFileText(const MenuBar& bar) {
  std::string out;
  for (int m = 1; m <= bar.MenuCount; ++m) {
    const MenuRecord& menu = bar.Menus(m);
    WriteRecord(out, {menu.Title});
    for (int e = 1; e <= kEntries; ++e) {
      WriteRecord(out, {menu.Item(e), menu.Description(e, 1), menu.Description(e, 2),
                        menu.Description(e, 3), menu.Description(e, 4), menu.Description(e, 5),
                        menu.Description(e, 6), menu.Description(e, 7), menu.Description(e, 8)});
    }
  }
  return out;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool OnlySpace(std::string_view bytes) { return std::all_of(bytes.begin(), bytes.end(), IsSpace); }

// The line a byte position lies on, counting CR LF, LF and a lone CR as one end.
int LineAt(std::string_view bytes, std::size_t pos) {
  int line = 1;
  for (std::size_t i = 0; i < pos && i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
      ++line;
  return line;
}

// A menu's name for a note, cut when it is long (garbage can make it so).
std::string NameInNote(const std::string& title) {
  constexpr std::size_t kLongest = 24;
  if (title.empty()) return {};
  if (title.size() <= kLongest) return " (\"" + ShownUtf8(title) + "\")";
  return " (\"" + ShownUtf8(title.substr(0, kLongest)) + "...\")";
}

// Reads menus while checking each record against the file's layout: the
// name alone on its line, then ten lines of nine fields, every field quoted.
// A field that the end of the bytes cut off is the cut's fault, not the layout's.
class MenuReader {
 public:
  explicit MenuReader(std::string_view bytes) : bytes_(bytes), in_(bytes) {}

  bool AtEnd() const { return in_.AtEnd(); }
  std::size_t Position() const { return in_.Position(); }

  // Reads one menu into the record (menu number `place`); false at the
  // first read past the end.
  bool ReadMenu(int place, MenuRecord& menu) {
    std::optional<std::string> field = Field(place, 0, 0);
    if (!field) return false;
    menu.Title = std::move(*field);
    for (int e = 1; e <= kEntries; ++e) {
      if (!(field = Field(place, e, 0))) return false;
      menu.Item(e) = std::move(*field);
      for (int n = 1; n <= kDescriptions; ++n) {
        if (!(field = Field(place, e, n))) return false;
        menu.Description(e, n) = std::move(*field);
      }
    }
    return true;
  }

  // Where the layout first broke, as a note; empty while it holds.
  const std::string& LayoutNote() const { return layoutNote_; }
  // Forgets a break found at or after the position (blank lines at the end).
  void ForgetLayoutFrom(std::size_t pos) {
    if (!layoutNote_.empty() && layoutAt_ >= pos) layoutNote_.clear();
  }

 private:
  // Field n of the record of the menu's name (entry 0) or of an entry.
  std::optional<std::string> Field(int place, int entry, int n) {
    if (n == 0) recordStart_ = in_.Position();
    std::optional<std::string> field = in_.InputField();
    if (!field || !layoutNote_.empty() || in_.LastFieldEnd() == FieldEnd::BytesEnd) return field;
    const bool endsRecord = entry == 0 || n == kDescriptions;
    if (!in_.LastFieldQuoted() || (in_.LastFieldEnd() == FieldEnd::LineEnd) != endsRecord) {
      const std::string record =
          entry == 0 ? "the name of menu " + std::to_string(place)
                     : "menu " + std::to_string(place) + ", entry " + std::to_string(entry);
      layoutAt_ = recordStart_;
      layoutNote_ = "From line " + std::to_string(LineAt(bytes_, recordStart_)) + " on (" + record +
                    "), the file is not laid out as a menu bar file: what was read from there "
                    "on may be wrong.";
    }
    return field;
  }

  std::string_view bytes_;
  RecordReader in_;
  std::size_t recordStart_ = 0;
  std::size_t layoutAt_ = 0;
  std::string layoutNote_;
};

}  // namespace

LoadNotes ReadMenuBar(std::string_view bytes, MenuBar& bar) {
  bar.CountMenusUpTo(0);
  if (OnlySpace(bytes)) return {"The file holds no menu."};
  MenuReader in(bytes);
  LoadNotes notes;
  std::string cutShort;
  // Menus beyond the bar's places are read only to be counted.
  MenuRecord beyond;
  int whole = 0;
  for (int p = 1; !in.AtEnd(); ++p) {
    const std::size_t menuStart = in.Position();
    MenuRecord& menu = p <= kMenuPlaces ? bar.Menus(p) : beyond;
    if (!in.ReadMenu(p, menu)) {
      // Blank lines after the last menu are no menu at all.
      if (OnlySpace(bytes.substr(menuStart)))
        in.ForgetLayoutFrom(menuStart);
      else
        cutShort = "Menu " + std::to_string(p) + NameInNote(menu.Title) +
                   " is incomplete and was dropped: the file ends inside it.";
      break;
    }
    whole = p;
    if (p <= kMenuPlaces) bar.CountMenusUpTo(p);
  }
  if (!in.LayoutNote().empty()) notes.push_back(in.LayoutNote());
  if (!cutShort.empty()) notes.push_back(cutShort);
  if (whole > kMenuPlaces) {
    const std::string first = std::to_string(kMenuPlaces + 1);
    const std::string last = std::to_string(whole);
    const int left = whole - kMenuPlaces;
    notes.push_back("Only " + std::to_string(kMenuPlaces) + " of " + last + " menus fit: " +
                    (left == 1   ? "menu " + first + " was"
                     : left == 2 ? "menus " + first + " and " + last + " were"
                                 : "menus " + first + " to " + last + " were") +
                    " left out.");
  }
  return notes;
}

Result SaveMenu2Disk(const std::filesystem::path& folder, const std::string& fileNameTxt,
                     const MenuBar& bar, std::string& fileName) {
  // Without a name the file would be the hidden ".dat", listed without a name.
  if (fileNameTxt.empty())
    return Result::Fail("Could not save: the file needs a name. Type one into File Name.");
  const std::string name = fileNameTxt + kMenuBarExtension;
  // The field's text is used as it stands, but it may not name a place outside the folder.
  // The message quotes the name as typed: "..." would not tell the user what
  // went wrong with "..".
  if (const std::string why = CheckPlainName(fileNameTxt); !why.empty())
    return Result::Fail("Could not save: File Name \"" + fileNameTxt + "\" is refused: " + why +
                        ". Type a plain name, such as algebra.");
  Result result = WriteFileReplacing(folder, name, MenuBarFileText(bar));
  if (result.ok()) fileName = name;
  return result;
}

ResultOf<LoadNotes> LoadMenuBarFile(const std::filesystem::path& file, MenuBar& bar) {
  const ResultOf<std::string> bytes = ReadFileChecked(FolderOf(file), file.filename().string());
  if (!bytes.ok()) return ResultOf<LoadNotes>::Fail(bytes.error());
  bar.NewMenuBar();
  LoadNotes notes = ReadMenuBar(*bytes, bar);
  bar.GoToMenu(1);
  bar.ShowPage();
  return notes;
}

std::string BaseName(const std::string& file) { return file.substr(0, file.find('.')); }

}  // namespace corvella
