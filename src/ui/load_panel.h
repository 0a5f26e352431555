// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Load panel over the lower left of the editing page: the bar files of
// the session's folder with Load, Cancel and Delete. The panel picks, lists
// and deletes files on the session; the window loads the picked one.

#include <QGroupBox>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "session/session.h"
#include "ui/file_names.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace corvella {

class LoadPanel : public QGroupBox {
  Q_OBJECT

 public:
  // A click (or Enter) on a row of the shown panel picks its file in the
  // session.
  LoadPanel(Session& session, Platform& platform, QWidget* parent);

  // Shows the panel with the bar files of the session's folder.
  void Open();
  // Hides the panel; no file stays picked.
  void Cancel();
  // Deletes the picked file once the user says so.
  void DeletePicked();

  QListWidget* fileList() const { return fileList_; }
  QPushButton* loadButton() const { return loadButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* deleteButton() const { return deleteButton_; }

 signals:
  // Load, or a double click on a row, which picks its file first.
  void loadRequested();
  // A file was deleted; the text confirms it.
  void deleted(const QString& text);

 private:
  // The files, their names as the file system holds them; the picked file
  // stays marked.
  void ShowFiles();

  Session& session_;
  Platform& platform_;
  QListWidget* fileList_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
};

}  // namespace corvella
