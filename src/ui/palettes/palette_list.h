// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lists of the insert palettes: a core list's rows shown through a model,
// in as many whole columns as the width holds, scrolling only down. A click
// on a row, or Enter on the current one, puts the row's text on the clipboard.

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

// Why the calculator cannot take the text, in the words of the program's
// check; nothing when it can. A palette refuses such a row.
std::optional<QString> Unavailable(const std::string& text);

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

// A list whose rows run across whole columns and then on down the next line,
// in the order the core gives them. Its first width is split into the given
// number of columns, fewer when the widest row would not fit one, and a wider
// list shows more; it scrolls only down, never sideways.
class ColumnList : public QListView {
  Q_OBJECT
 public:
  explicit ColumnList(int columns, QWidget* parent = nullptr);
  // The columns its first width is split into.
  int columns() const { return columns_; }
  // The columns its width shows now.
  int ShownColumns() const;
  // The height that shows every row in the columns of its width, so that
  // nothing needs scrolling.
  int HeightForAllRows() const;
  // The height that shows this many lines of rows.
  int HeightForLines(int lines) const;
  int RowHeight() const;

  // Shows the rows of the palette list and copies a row's text on a click.
  void ShowPalette(PaletteList kind, Platform& platform, InsertHook copied);
  PaletteRows& Rows() const { return *rows_; }

 signals:
  // A row the calculator cannot take was chosen: nothing was inserted or copied.
  void refused(const QString& why);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitColumns();
  // The width the columns share: the view's, less the frame and a vertical
  // scroll bar's room, so that the columns stay the same with or without it.
  int ColumnsWidth() const;
  int columns_;
  // The width the widest row needs, measured when the rows or the font change.
  int widestRow_ = 0;
  // A column's width at the list's first width.
  int firstColumnWidth_ = 0;
  PaletteRows* rows_ = nullptr;
};

}  // namespace corvella
