// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu bar file named on corvella-build's command line: read as the
// window's Load reads it, with what a damaged file lacked.

#include <iosfwd>
#include <string>

#include "model/menu_bar.h"
#include "model/result.h"
#include "storage/menu_bar_file.h"

namespace corvella {

struct LoadedBar {
  MenuBar bar;
  // What the file lacked; empty when it was read whole.
  LoadNotes notes;
};

// Reset, read, menu 1 shown, as the window's Load does; fails with
// `cannot read "FILE": <the system's reason>` when the file cannot be read.
ResultOf<LoadedBar> LoadBarFile(const std::string& file);

// One warning line per note, naming the file.
void WarnOfDamage(std::ostream& out, const std::string& file, const LoadNotes& notes);
// One error line per note in the check's listing, with "file" as the place.
void ListDamage(std::ostream& out, const LoadNotes& notes);

}  // namespace corvella
