// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bar_input.h"

#include <ostream>
#include <utility>

#include "storage/menu_bar_file.h"

namespace corvella {

ResultOf<LoadedBar> LoadBarFile(const std::string& file) {
  LoadedBar loaded;
  // The bar is reset before the file is read, as the window's Load does, so the load starts from a
  // new bar and not from an empty MenuBar.
  loaded.bar.NewMenuBar();
  ResultOf<LoadNotes> notes = LoadMenuBarFile(file, loaded.bar);
  // Only a file that cannot be read ends the load; a damaged file still comes back as a bar, with
  // its notes.
  if (!notes.ok())
    return ResultOf<LoadedBar>::Fail("cannot read \"" + file + "\": " + notes.error());
  loaded.notes = std::move(*notes);
  return loaded;
}

void WarnOfDamage(std::ostream& out, const std::string& file, const LoadNotes& notes) {
  // One line per note, so a file read whole writes nothing.
  for (const std::string& note : notes)
    out << "corvella-build: warning: \"" << file << "\" was not read whole: " << note << "\n";
}

void ListDamage(std::ostream& out, const LoadNotes& notes) {
  for (const std::string& note : notes) out << "file: error: " << note << "\n";
}

}  // namespace corvella
