// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/menu_bar_file.h"

#include <optional>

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

// Reads one menu into the record; false at the first read past the end.
bool ReadMenu(RecordReader& in, MenuRecord& menu) {
  std::optional<std::string> field = in.InputField();
  if (!field) return false;
  menu.Title = std::move(*field);
  for (int e = 1; e <= kEntries; ++e) {
    if (!(field = in.InputField())) return false;
    menu.Item(e) = std::move(*field);
    for (int n = 1; n <= kDescriptions; ++n) {
      if (!(field = in.InputField())) return false;
      menu.Description(e, n) = std::move(*field);
    }
  }
  return true;
}

}  // namespace

void ReadMenuBar(std::string_view bytes, MenuBar& bar) {
  bar.CountMenusUpTo(0);
  RecordReader in(bytes);
  // A tenth menu has no place: the load ends there with 9 menus.
  for (int p = 1; !in.AtEnd() && p <= kMenuPlaces; ++p) {
    if (!ReadMenu(in, bar.Menus(p))) return;
    bar.CountMenusUpTo(p);
  }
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

void GetFromDisk(const std::filesystem::path& folder, const std::string& currentFile,
                 MenuBar& bar) {
  bar.CountMenusUpTo(0);
  std::optional<std::string> bytes = ReadFile(folder, currentFile);
  if (!bytes) return;
  ReadMenuBar(*bytes, bar);
}

std::string BaseName(const std::string& file) { return file.substr(0, file.find('.')); }

}  // namespace corvella
