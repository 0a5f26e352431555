// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bar_files.h"

#include <string>
#include <utility>

#include "storage/menu_bar_file.h"
#include "ui/file_names.h"

namespace corvella {

namespace {

// File -> Open... and Save As...: bars in any folder, through the desktop's
// file dialogs, which start in the working folder (Save As in the open
// file's); the file opened or saved is the open file. They ask about unsaved
// changes as Load does; the save dialog asks itself before it replaces a file.
constexpr const char* kBarFilters = "Menu bars (*.dat);;All files (*)";

}  // namespace

// A damaged file is loaded as far as it reads; the user is told what is missing.
QString BarFiles::Loaded(const QString& verb, const QString& file) {
  const LoadNotes& notes = session_.LastLoadNotes();
  if (notes.empty()) return QStringLiteral("%1 %2").arg(verb, file);
  std::string message = "The menu bar file \"" + file.toStdString() + "\" was not read whole:";
  for (const std::string& note : notes) message += "\n" + note;
  platform_.ShowMessage(message);
  return QStringLiteral("%1 %2 in part").arg(verb, file);
}

BarFiles::BarFiles(Session& session, Platform& platform, std::function<void()> storeFields)
    : session_(session), platform_(platform), storeFields_(std::move(storeFields)) {}

bool BarFiles::MayDiscardChanges(const std::function<bool()>& save) {
  if (!session_.HasUnsavedChanges()) return true;
  enum { kSave, kDiscard, kCancel };
  switch (platform_.Ask(session_.UnsavedChangesQuestion(), {"Save", "Discard", "Cancel"}, kSave,
                        kCancel)) {
    case kSave:
      return save();
    case kDiscard:
      return true;
    default:
      return false;
  }
}

bool BarFiles::MayDiscardLibraryChanges() {
  if (!session_.LibraryHasUnsavedChanges()) return true;
  enum { kSave, kDiscard, kCancel };
  switch (platform_.Ask("The master item list has unsaved changes. Save them?",
                        {"Save", "Discard", "Cancel"}, kSave, kCancel)) {
    case kSave:
      if (const Result saved = session_.SaveLibrary(); !saved.ok()) {
        platform_.ShowMessage(saved.error());
        return false;
      }
      return true;
    case kDiscard:
      return true;
    default:
      return false;
  }
}

// The guard looks at the stored name of menu 1. Saving the open file
// replaces it quietly; another file of that name holds another bar, which
// would be lost: the user is asked first. The fields being edited are then
// stored, as one step, so they are part of the file.
BarSave BarFiles::Save() {
  if (const std::string refusal = session_.SaveRefusal(); !refusal.empty()) {
    platform_.ShowMessage(refusal);
    return {};
  }
  const std::string name = session_.FileNameText();
  if (const std::string target = session_.FileToReplace(name); !target.empty()) {
    enum { kReplace, kCancel };
    if (platform_.Ask("Replace " + target + "?", {"Replace", "Cancel"}, kCancel, kCancel) !=
        kReplace)
      return {};
  }
  storeFields_();
  const Result saved = session_.Save(name);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error());
    // Without a name the user is shown where to type one.
    return {.written = false, .wantsName = name.empty(), .status = {}};
  }
  return {.written = true,
          .status = QStringLiteral("Saved %1").arg(ShownFileName(session_.OpenFile()))};
}

// Loading replaces the bar. The bar as loaded is what later changes are
// measured against.
QString BarFiles::LoadPicked() {
  const QString loaded = ShownFileName(session_.PickedFile());
  if (const Result result = session_.LoadPicked(); !result.ok()) {
    platform_.ShowMessage(result.error());
    return {};
  }
  return Loaded(QStringLiteral("Loaded"), loaded);
}

QString BarFiles::Open() {
  const std::string chosen =
      platform_.ChooseOpenFile("Open Menu Bar", session_.Folder(), kBarFilters);
  if (chosen.empty()) return {};
  if (const Result result = session_.LoadFrom(chosen); !result.ok()) {
    platform_.ShowMessage(result.error());
    return {};
  }
  return Loaded(QStringLiteral("Opened"), ShownFileName(chosen));
}

QString BarFiles::SaveAs() {
  if (const std::string refusal = session_.SaveRefusal(); !refusal.empty()) {
    platform_.ShowMessage(refusal);
    return {};
  }
  const std::string typed = session_.FileNameText();
  const std::string chosen = platform_.ChooseSaveFile(
      "Save Menu Bar As",
      session_.SaveFolder() /
          ((typed.empty() ? std::string("menubar") : typed) + kMenuBarExtension),
      kBarFilters);
  if (chosen.empty()) return {};
  storeFields_();
  const Result saved = session_.SaveTo(chosen);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error());
    return {};
  }
  return QStringLiteral("Saved %1").arg(ShownFileName(chosen));
}

}  // namespace corvella
