// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Edit Menus page: a panel covering the whole main window on which the
// user reorders the menus of the bar and the entries of one menu, deletes a
// menu, and exchanges entries with the master item library. The page shows
// the session's bar and library and asks the session for every change; it is
// never typed into.

#include <QGroupBox>
#include <QList>

#include "model/master_library.h"
#include "model/menu_bar.h"
#include "platform/platform.h"
#include "session/session.h"
#include "ui/control_array.h"

class QLineEdit;
class QListWidget;

namespace corvella {

class EditMenusPage : public QGroupBox {
  Q_OBJECT

 public:
  // Works on the session's bar and library.
  EditMenusPage(Session& session, Platform& platform, QWidget* parent);
  ~EditMenusPage() override;

  // Starts on menu 1 and entry 1. The caller has ended the editing of the
  // main page's field and shown the page.
  void Open();
  // Shows the bar again after it was changed from outside the page
  // (undo, redo). A current menu beyond those in use, as the main page may
  // leave it, becomes the last one in use, so the page's buttons act on a
  // menu it shows.
  void Refresh();

 signals:
  // Editing Finished was pressed: the window shows the main page again.
  void finished();
  // The page had the session change the bar or move to another menu or
  // entry: the window shows the session again.
  void edited();
  // A change reached the disk; the text confirms it.
  void saved(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(const Platform& platform);
  void MenuBoxClicked(int k);
  void EntryBoxClicked(int k);
  // Has the session change the menus or the current menu's entries; when its
  // guard let it act, shows the result and tells the window.
  void ChangeMenus(bool (Session::*change)());
  void ChangeEntries(bool (Session::*change)());
  void ShowMenus();
  void ShowEntries();
  void InsertFromLibrary();
  void MasterRowChosen(int row);
  void SaveMasterFile();

  void RedrawMenus();
  void RedrawEntries();
  void RecolourMenus();
  void RecolourEntries();
  // Mirrors the library's sorted rows, selected row and descriptions.
  void ShowMasterList();
  void ShowMasterDescriptions();
  // Tab and Shift+Tab go round the page's own controls only: the main page's
  // fields lie beneath it and must not be reached unseen.
  bool MoveFocusWithin(QObject* from, bool forward);

  Session& session_;
  Platform& platform_;

  // The boxes and the list the page redraws; its other controls are
  // connected where they are built.
  ControlArray<QLineEdit, 1, kMaxMenus> menuBoxes_;
  ControlArray<QLineEdit, 1, kEntries> entryBoxes_;
  QListWidget* masterList_ = nullptr;
  ControlArray<QLineEdit, 1, kDescriptions> masterDescriptions_;
  QList<QWidget*> focusOrder_;
};

}  // namespace corvella
