// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's fixed texts: its title, the About panel and the palette
// hint. The version in them is the one --version prints.

#include <QString>
#include <string>

#include "version.h"

namespace corvella {

// Two lines in the hint's box, in the desktop's fonts as well.
inline constexpr const char* kPaletteHint =
    "Click a symbol or command, or press Enter on it: it goes in where you were typing, and "
    "onto the clipboard for Ctrl+V.";
// Follows the line with the version.
inline constexpr const char* kAboutText =
    "\r\n"
    "Free software, licensed under GPL-3.0-or-later.\r\n"
    "\r\n"
    "Corvella designs the custom menu bar (toolbar) of a TI-89 or TI-92 graphing calculator: up "
    "to 8 menus of up to 10 entries, each entry with up to 8 descriptions, the first of which is "
    "its equation.\r\n"
    "\r\n"
    "From the design it builds a calculator program in one of three forms: a toolbar for Tavlo "
    "3.0, the standard TI toolbar, or a toolbar for EQW. Export it as a calculator program file "
    "(.89p, .9xp, .v2p) that link software such as TiLP sends, or copy its text. Import Program "
    "reads such a file back into a menu bar.\r\n"
    "\r\n"
    "All texts are the calculator's own characters, shown as the calculator shows them.\r\n"
    "\r\n"
    "Click here to return to the descriptions.";

inline std::string AboutText() {
  return std::string("Corvella Version ") + kVersionText + kAboutText;
}

// The title names the open file, if any; "[*]" stands where the mark of
// unsaved changes goes.
inline QString WindowTitle(const QString& file) {
  const QString program = QStringLiteral("Corvella Version %1").arg(kVersionText);
  return file.isEmpty() ? program + QStringLiteral("[*]")
                        : QStringLiteral("%1[*] - %2").arg(file, program);
}

}  // namespace corvella
