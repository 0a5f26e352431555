// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The custom palette: the user's own commands in a list, a field and the Add
// and Delete buttons. Every change rewrites custom.txt; a file that cannot be
// written is reported and the list stays as it was.

#include <QObject>
#include <filesystem>

#include "platform/platform.h"
#include "ui/palettes/palette_list.h"

class QLineEdit;
class QPushButton;

namespace corvella {

class CustomPane : public QObject {
  Q_OBJECT
 public:
  // The controls are the host's, built from its table; the pane lives as
  // long as the list.
  CustomPane(ColumnList* list, QLineEdit* addText, QPushButton* addButton,
             QPushButton* deleteButton, Platform& platform, std::filesystem::path folder,
             InsertHook copied);

  // Reads custom.txt afresh.
  void Load();

 private:
  void Add();
  void Delete();

  ColumnList* list_;
  QLineEdit* addText_;
  Platform& platform_;
  std::filesystem::path folder_;
};

}  // namespace corvella
