// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palette lists: symbols.txt and commands.txt (supplied, read only),
// custom.txt (the user's own commands, kept sorted and rewritten on every
// change), and the fixed math captions; plus the text each click copies.
//
// The main window's list and the palette window's list of one palette load
// alike: each calls the same loader with its own rows.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_io.h"

namespace corvella {

inline constexpr const char* kSymbolsFile = "symbols.txt";
inline constexpr const char* kCommandsFile = "commands.txt";
inline constexpr const char* kCustomFile = "custom.txt";

// Loads under the load-until-failure rule: rows are added one by one until a
// read fails; the end of the file is tested only before each run of 1000 rows.
// Adds one row per line (a line ends at CR LF, a lone CR or a lone LF).
void AddLines(std::string_view bytes, std::vector<std::string>& rows);
// Adds one row per field, so "a,b" gives two rows and "\"a,b\"" one.
void AddFields(std::string_view bytes, std::vector<std::string>& rows);

// Empties the rows, then adds the lines of symbols.txt in file order.
void GetSymbolsFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows);
// Empties the rows, then adds the fields of commands.txt in file order.
void GetCommandsFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows);
// Empties the rows, then adds the lines of custom.txt, sorted into list order.
void GetCustomFromDisk(const std::filesystem::path& folder, std::vector<std::string>& rows);
// The custom list from bytes, as GetCustomFromDisk reads it.
void ReadCustomList(std::string_view bytes, std::vector<std::string>& rows);

// The bytes of custom.txt: every row as a plain line, first to last.
std::string CustomListText(const std::vector<std::string>& rows);
// Writes custom.txt safely from the rows alone.
Result SaveCustomList(const std::filesystem::path& folder, const std::vector<std::string>& rows);

// The custom list's changes. Each saves custom.txt at once. When the file
// cannot be written, the old file stays, the rows are put back as they were
// and the result says why; so the user still sees the row and, for Add, the
// typed text (the window empties its field only on success).
//
// Adds the text in its sorted place (duplicates allowed); an empty text does
// nothing and succeeds.
Result AddToCustomList(const std::filesystem::path& folder, std::vector<std::string>& rows,
                       const std::string& text);
// Removes the selected row; no row selected (-1, or out of range) does
// nothing and succeeds.
Result DeleteFromCustomList(const std::filesystem::path& folder, std::vector<std::string>& rows,
                            int selected);

enum class PaletteList {
  MainSymbols,  // the main window's symbol list: the row number picks the character
  Symbols,      // the symbol palette window's list
  Commands,
  Custom,
};

// What a click on a row (0 first) puts on the clipboard; nothing when there is
// no such row, or for the main symbol list when row + 33 passes 255.
std::optional<std::string> ClickText(PaletteList list, const std::vector<std::string>& rows,
                                     int row);

// The math palette's labels (control-array index) and their captions. 0xFF
// marks where an argument is to be typed; other bytes above 0x7F are
// calculator characters. A click copies the caption.
struct MathCaption {
  int label;
  std::string_view caption;
};
extern const std::array<MathCaption, 20> kMathCaptions;

// The caption of a math label, nothing for a number that is not a math label.
std::optional<std::string_view> MathCaptionOf(int label);

}  // namespace corvella
