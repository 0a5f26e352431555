// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Load panel over the lower left of the editing page: the bar files of
// the working folder with Load, Cancel and Delete. The panel shows the files
// and passes on what the user asks for; the window acts on it.

#include <QGroupBox>
#include <string>
#include <vector>

#include "platform/platform.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace corvella {

class LoadPanel : public QGroupBox {
  Q_OBJECT

 public:
  LoadPanel(const Platform& platform, QWidget* parent);

  // Shows the files, their names as the file system holds them; the file
  // named `picked` stays marked.
  void ShowFiles(const std::vector<std::string>& names, const std::string& picked);

  QListWidget* fileList() const { return fileList_; }
  QPushButton* loadButton() const { return loadButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* deleteButton() const { return deleteButton_; }

 signals:
  // A click (or Enter) on a row of the shown panel picks its file.
  void picked(const std::string& name);
  // A double click picks the file and loads it.
  void loadFileRequested(const std::string& name);
  void loadRequested();
  void cancelRequested();
  void deleteRequested();

 private:
  QListWidget* fileList_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
};

// File names are not calculator text: they are the file system's bytes,
// shown as the system decodes them.
QString ShownFileName(const std::string& name);
std::string FileNameOf(const QString& text);

}  // namespace corvella
