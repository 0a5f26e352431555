// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bar_files.h"

#include <string>
#include <utility>

#include "storage/menu_bar_file.h"
#include "ui/load_panel.h"

namespace corvella {

namespace {

// File -> Open... and Save As...: bars in any folder, through the desktop's
// file dialogs, which start in the working folder. They ask about unsaved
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

BarFiles::BarFiles(Session& session, Platform& platform, std::function<void()> storePage)
    : session_(session), platform_(platform), storePage_(std::move(storePage)) {}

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

// The guard looks at the stored name of menu 1; the page being edited is
// stored first, so it is part of the file.
// Saving the open file replaces it quietly; another file of that name holds
// another bar, which would be lost: the user is asked first.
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
  // The page being edited is stored first, as one step, so it is part of the file.
  session_.Edit([this](MenuBar&) { storePage_(); });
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
  session_.LoadPicked();
  return Loaded(QStringLiteral("Loaded"), loaded);
}

QString BarFiles::Open() {
  const std::string chosen =
      platform_.ChooseOpenFile("Open Menu Bar", session_.Folder(), kBarFilters);
  if (chosen.empty()) return {};
  if (!session_.LoadFrom(chosen)) {
    platform_.ShowMessage("Could not open \"" + chosen + "\": the file cannot be read.");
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
      session_.Folder() / ((typed.empty() ? std::string("menubar") : typed) + kMenuBarExtension),
      kBarFilters);
  if (chosen.empty()) return {};
  // The page being edited is stored first, as one step, so it is part of the file.
  session_.Edit([this](MenuBar&) { storePage_(); });
  const Result saved = session_.SaveTo(chosen);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error());
    return {};
  }
  return QStringLiteral("Saved %1").arg(ShownFileName(chosen));
}

}  // namespace corvella
