// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bar file commands' questions and messages, on the session: Save with
// its Replace question, Save As..., Load of the picked file, File -> Open...
// and the question about unsaved changes. The window stores the page being
// edited when asked and shows what comes back: the status line, the focus.

#include <QString>
#include <functional>

#include "platform/platform.h"
#include "session/session.h"

namespace corvella {

// What a save ended with: whether the file was written and the status
// line's confirmation; `wantsName` when it failed for want of a file name.
struct BarSave {
  bool written = false;
  bool wantsName = false;
  QString status;
};

class BarFiles {
 public:
  // `storeFields` has the session store the fields being edited before a save.
  BarFiles(Session& session, Platform& platform, std::function<void()> storeFields);

  // Saves as the Save button does. When nothing was written, the user has
  // been told why or has cancelled.
  BarSave Save();
  // The status line's confirmation once the file is written, empty otherwise.
  QString SaveAs();
  // Asks, when the bar has unsaved changes, whether to save them first
  // (through `save`): true when the bar may be replaced or the window
  // closed, false when the user cancelled or the save failed.
  bool MayDiscardChanges(const std::function<bool()>& save);
  // The same for the master item list's unsaved changes, asked before the
  // window closes: Save writes master.txt.
  bool MayDiscardLibraryChanges();
  // Loads the file picked in the Load panel, or the one chosen in the open
  // dialog: the status line's confirmation, empty when nothing was loaded
  // (a file that cannot be read is named in a message, and nothing changes).
  // The caller has asked about unsaved changes first.
  // A file not read whole is named in a message with what is missing.
  QString LoadPicked();
  QString Open();

 private:
  QString Loaded(const QString& verb, const QString& file);
  Session& session_;
  Platform& platform_;
  std::function<void()> storeFields_;
};

}  // namespace corvella
