// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palette_list.h"

#include <QEvent>
#include <cstdint>
#include <utility>

#include "model/calculator_characters.h"
#include "model/character_names.h"
#include "platform/shown_text.h"

namespace corvella {

namespace {

QString CharacterTip(unsigned char byte) {
  const QString name = QString::fromUtf8(CharacterName(byte));
  const std::optional<std::uint8_t> code = CalculatorCode(byte);
  const QString where = code ? QStringLiteral("calculator code %1, char(%1)").arg(*code)
                             : QStringLiteral("no calculator character");
  return QStringLiteral("%1  %2\n%3").arg(CharOfByte(byte), name, where);
}

}  // namespace

void CopyToClipboard(Platform& platform, const std::string& text, const InsertHook& copied) {
  platform.ClearClipboard();
  platform.PutClipboardText(text);
  if (copied) copied(text);
}

int PaletteRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PaletteRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return BytesToText(rows_[static_cast<std::size_t>(index.row())]);
  if (role == Qt::ToolTipRole &&
      (kind_ == PaletteList::Symbols || kind_ == PaletteList::MainSymbols)) {
    const std::optional<std::string> inserted = ClickText(index.row());
    if (inserted && inserted->size() == 1)
      return CharacterTip(static_cast<unsigned char>(inserted->front()));
  }
  return {};
}

void PaletteRows::SetRows(std::vector<std::string> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

std::optional<std::string> PaletteRows::ClickText(int row) const {
  return corvella::ClickText(kind_, rows_, row);
}

ColumnList::ColumnList(int columns, QWidget* parent)
    : QListView(parent), columns_(columns > 0 ? columns : 1) {
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ColumnList::ShowPalette(PaletteList kind, Platform& platform, InsertHook copied) {
  rows_ = new PaletteRows(kind, this);
  setModel(rows_);
  auto copy = [this, &platform, copied = std::move(copied)](const QModelIndex& index) {
    if (std::optional<std::string> text = rows_->ClickText(index.row()))
      CopyToClipboard(platform, *text, copied);
  };
  connect(this, &QListView::clicked, this, copy);
  connect(this, &QListView::activated, this, copy);
}

void ColumnList::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  FitColumns();
}

void ColumnList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitColumns();
}

// The columns share the width; what is left over is kept out of the view, so
// that no sliver of the next column shows beside the last whole one.
void ColumnList::FitColumns() {
  const int full = viewport()->width() + viewportMargins().right();
  const int width = qMax(1, full / columns_);
  const int spare = qMax(0, full - width * columns_);
  if (viewportMargins().right() != spare) setViewportMargins(0, 0, spare, 0);
  setGridSize(QSize(width, fontMetrics().height() + 2));
}

}  // namespace corvella
