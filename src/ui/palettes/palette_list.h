// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lists of the insert palettes: a core list's rows shown through a model,
// flowing down and into whole columns. A click on a row, or Enter on the
// current one, puts the row's text on the clipboard.

#include <QAbstractListModel>
#include <QListView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/palette_lists.h"

namespace corvella {

inline constexpr const char* kTipInsert =
    "Click a symbol or command, or press Enter on it, to insert it at the cursor of the field you "
    "were typing in; it is also copied for Ctrl+V";

// Where a palette's choice goes once it is on the clipboard: the window
// inserts it into the field last typed in.
using InsertHook = std::function<void(const std::string& bytes)>;

// Empties the clipboard, puts the text on it and tells the one who listens.
void CopyToClipboard(Platform& platform, const std::string& text, const InsertHook& copied);

// The rows of one palette list as the core holds them. A row becomes shown
// text only when the view paints or asks for it; a symbol row's tooltip tells
// which character a click inserts: its name and its calculator code.
class PaletteRows : public QAbstractListModel {
  Q_OBJECT
 public:
  PaletteRows(PaletteList kind, QObject* parent) : QAbstractListModel(parent), kind_(kind) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<std::string>& Rows() const { return rows_; }
  void SetRows(std::vector<std::string> rows);
  // What a click on the row copies; nothing for a row that copies nothing.
  std::optional<std::string> ClickText(int row) const;

 private:
  PaletteList kind_;
  std::vector<std::string> rows_;
};

// A list whose rows run down a column and then on into the next, with the
// visible width split into the given number of whole columns. Rows are shown
// in the order the core gives them.
class ColumnList : public QListView {
  Q_OBJECT
 public:
  explicit ColumnList(int columns, QWidget* parent = nullptr);
  int columns() const { return columns_; }

  // Shows the rows of the palette list and copies a row's text on a click.
  void ShowPalette(PaletteList kind, Platform& platform, InsertHook copied);
  PaletteRows& Rows() const { return *rows_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitColumns();
  int columns_;
  PaletteRows* rows_ = nullptr;
};

}  // namespace corvella
