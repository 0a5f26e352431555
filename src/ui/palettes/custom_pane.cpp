// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/custom_pane.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "platform/shown_text.h"
#include "storage/palette_lists.h"

namespace corvella {

// The pane is parented to the list, so it is deleted with it. The buttons are only connected and
// not kept, and copied is handed on to the list's click handling.
CustomPane::CustomPane(ColumnList* list, QLineEdit* addText, QPushButton* addButton,
                       QPushButton* deleteButton, Platform& platform, std::filesystem::path folder,
                       InsertHook copied)
    : QObject(list),
      list_(list),
      addText_(addText),
      platform_(platform),
      folder_(std::move(folder)) {
  list_->ShowPalette(PaletteList::Custom, platform, std::move(copied));
  connect(addButton, &QPushButton::clicked, this, &CustomPane::Add);
  connect(deleteButton, &QPushButton::clicked, this, &CustomPane::Delete);
}

// The whole list is replaced by a model reset, which drops any selection.
void CustomPane::Load() {
  std::vector<std::string> rows;
  GetCustomFromDisk(folder_, rows);
  list_->Rows().SetRows(std::move(rows));
}

// The rows change in a copy, so a failed save leaves the list, its selection
// and the typed text as they were.
void CustomPane::Add() {
  // Empty text returns before anything is written, so Add with an empty field does nothing.
  const std::string text = TextToBytes(addText_->text());
  if (text.empty()) return;
  std::vector<std::string> rows = list_->Rows().Rows();
  if (Result saved = AddToCustomList(folder_, rows, text); !saved.ok()) {
    platform_.ShowMessage(saved.error());
    return;
  }
  list_->Rows().SetRows(std::move(rows));
  addText_->clear();
}

void CustomPane::Delete() {
  // Only the first selected row is deleted, even when several are selected. An empty selection
  // does nothing.
  const QModelIndexList picked = list_->selectionModel()->selectedIndexes();
  if (picked.isEmpty()) return;
  std::vector<std::string> rows = list_->Rows().Rows();
  if (Result saved = DeleteFromCustomList(folder_, rows, picked.first().row()); !saved.ok()) {
    platform_.ShowMessage(saved.error());
    return;
  }
  list_->Rows().SetRows(std::move(rows));
}

}  // namespace corvella
