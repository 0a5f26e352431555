// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu bar files: <name>.dat in the working folder, 11 quoted records per menu
// (the name, then each entry with its 8 descriptions).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu_bar.h"
#include "storage/file_io.h"

namespace corvella {

inline constexpr const char* kMenuBarExtension = ".dat";

// The file's bytes for menus 1..MenuCount.
std::string MenuBarFileText(const MenuBar& bar);

// What a load found wrong with a file, one sentence each (UTF-8, a menu's
// name as the window shows it); empty when the file was read whole.
using LoadNotes = std::vector<std::string>;

// Reads menus from the bytes into places 1.. and sets MenuCount, under the
// load-until-failure rule: a menu cut short is read into its place but not
// counted. The notes say what did not fit the file's layout: an empty file,
// a menu cut short, menus beyond the places the bar has, records that are not
// the name's one quoted field or an entry's nine.
LoadNotes ReadMenuBar(std::string_view bytes, MenuBar& bar);

// Writes the bar to fileNameTxt + ".dat". On success fileName becomes that
// name; on failure nothing changes and the result says why. An empty name is
// refused: it would write the hidden file ".dat".
Result SaveMenu2Disk(const std::filesystem::path& folder, const std::string& fileNameTxt,
                     const MenuBar& bar, std::string& fileName);

// Loads a menu bar file as Load does: the bar is reset (its scratch places
// kept), read, and shown on menu 1; the result holds what a damaged file
// lacked. A file that cannot be read leaves the bar as it was and fails with
// the system's reason.
ResultOf<LoadNotes> LoadMenuBarFile(const std::filesystem::path& file, MenuBar& bar);

// The text before the first ".".
std::string BaseName(const std::string& file);

}  // namespace corvella
