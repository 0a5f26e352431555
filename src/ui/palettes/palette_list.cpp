// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palette_list.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <cstdint>
#include <utility>

#include "calculator/problems.h"
#include "model/calculator_characters.h"
#include "model/character_names.h"
#include "platform/shown_text.h"

namespace corvella {

namespace {

// The tip reads as the character and its name, then one of two lines. One is its code given twice,
// so code 7 gives "calculator code 7, char(7)". The other is the sentence saying why the character
// is not inserted.
QString CharacterTip(unsigned char byte) {
  const QString name = QString::fromUtf8(CharacterName(byte));
  const std::optional<std::uint8_t> code = CalculatorCode(byte);
  const QString where = code ? QStringLiteral("calculator code %1, char(%1)").arg(*code)
                             : QStringLiteral("Not inserted: %1")
                                   .arg(QString::fromStdString(MissingCharacterSentence(byte)));
  return QStringLiteral("%1  %2\n%3").arg(CharOfByte(byte), name, where);
}

// Each row fills its cell of the grid, so a click anywhere in the cell takes
// it; the width its text needs is the plain delegate's.
class CellDelegate : public QStyledItemDelegate {
 public:
  // The view is kept so that sizeHint can read the grid size FitColumns sets.
  explicit CellDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
  // Until FitColumns sets a valid grid, items fall back to the width of their own text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return view_->gridSize().isValid() ? view_->gridSize()
                                       : QStyledItemDelegate::sizeHint(option, index);
  }
  // This calls the base sizeHint directly, bypassing the grid override, so FitColumns gets each
  // row's natural width.
  int TextWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index).width();
  }

 private:
  QListView* view_;
};

}  // namespace

// The first byte with no calculator code decides the message. Empty text has no such byte and
// counts as available.
std::optional<QString> Unavailable(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!CalculatorCode(byte)) return QString::fromStdString(MissingCharacterSentence(byte));
  }
  return std::nullopt;
}

// The clipboard is filled before the hook runs. An empty hook is skipped.
void CopyToClipboard(Platform& platform, const std::string& text, const InsertHook& copied) {
  platform.ClearClipboard();
  platform.PutClipboardText(text);
  if (copied) copied(text);
}

// The list is flat: any valid parent has no children.
int PaletteRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// The display text comes straight from the row. Colour and tooltip depend on the click text, so a
// row that copies nothing gets neither.
QVariant PaletteRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return BytesToText(rows_[static_cast<std::size_t>(index.row())]);
  const std::optional<std::string> inserted = ClickText(index.row());
  if (!inserted) return {};
  // A row the calculator cannot take stays in the list, greyed, and says why.
  const std::optional<QString> unavailable = Unavailable(*inserted);
  // Dense4Pattern draws the grey text as a dotted brush.
  if (role == Qt::ForegroundRole && unavailable) return QBrush(QColor(Qt::gray), Qt::Dense4Pattern);
  if (role == Qt::ToolTipRole) {
    // A single-byte symbol row shows its character tip even when it is unavailable. A longer row
    // that is available gets no tip.
    if ((kind_ == PaletteList::Symbols || kind_ == PaletteList::MainSymbols) &&
        inserted->size() == 1)
      return CharacterTip(static_cast<unsigned char>(inserted->front()));
    if (unavailable) return QStringLiteral("Not inserted: %1").arg(*unavailable);
  }
  return {};
}

// The reset makes views query everything again. It also fires the modelReset handler from
// ShowPalette, which measures the widest row again.
void PaletteRows::SetRows(std::vector<std::string> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

std::optional<std::string> PaletteRows::ClickText(int row) const {
  return corvella::ClickText(kind_, rows_, row);
}

// The count is kept at least 1, because FitColumns divides by it; 0 or a negative count becomes 1.
ColumnList::ColumnList(int columns, QWidget* parent)
    : QListView(parent), columns_(columns > 0 ? columns : 1) {
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  // Asked at every layout, so the rows follow a new grid size.
  setUniformItemSizes(false);
  setItemDelegate(new CellDelegate(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Each call makes a new model owned by the list. The same lambda serves clicked and activated
// (Enter), and a row the calculator cannot take emits refused instead of copying.
void ColumnList::ShowPalette(PaletteList kind, Platform& platform, InsertHook copied) {
  rows_ = new PaletteRows(kind, this);
  setModel(rows_);
  auto copy = [this, &platform, copied = std::move(copied)](const QModelIndex& index) {
    const std::optional<std::string> text = rows_->ClickText(index.row());
    if (!text) return;
    if (const std::optional<QString> unavailable = Unavailable(*text))
      emit refused(*unavailable);
    else
      CopyToClipboard(platform, *text, copied);
  };
  connect(this, &QListView::clicked, this, copy);
  connect(this, &QListView::activated, this, copy);
  // Clearing widestRow_ makes FitColumns measure every new row.
  connect(rows_, &QAbstractItemModel::modelReset, this, [this] {
    widestRow_ = 0;
    FitColumns();
  });
}

void ColumnList::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  FitColumns();
}

void ColumnList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  // Text widths change with the font, so the widest row is measured again.
  if (event->type() == QEvent::FontChange) {
    widestRow_ = 0;
    FitColumns();
  }
}

// The scroll bar's extent is always subtracted, shown or not. The result is never below 1.
int ColumnList::ColumnsWidth() const {
  return qMax(
      1, contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

// byShare rounds to the nearest count, byWidest rounds down. Example: a first column width of 40,
// a width of 600 and a widest row of 50 give byShare = (600 + 20) / 40 = 15 and byWidest = 12, so
// 12 columns show. Before the first fit, columns_ is returned.
int ColumnList::ShownColumns() const {
  if (firstColumnWidth_ <= 0) return columns_;
  const int byShare = (ColumnsWidth() + firstColumnWidth_ / 2) / firstColumnWidth_;
  const int byWidest = widestRow_ > 0 ? ColumnsWidth() / widestRow_ : byShare;
  return qMax(1, qMin(byShare, byWidest));
}

// The columns share the width equally. They are about as wide as the share
// of the list's first width that its number of columns gives, so a wider list
// shows more of them, and never narrower than the widest row, which they
// would cut.
void ColumnList::FitColumns() {
  // This is set only at the first fit, so later widths are always shared by the first column
  // width.
  if (firstColumnWidth_ <= 0) firstColumnWidth_ = ColumnsWidth() / columns_;
  // Every row is measured, but only after a reset or a font change has cleared widestRow_.
  if (widestRow_ <= 0 && rows_) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = 0; row < rows_->rowCount(); ++row)
      widestRow_ =
          qMax(widestRow_,
               static_cast<CellDelegate*>(itemDelegate())->TextWidth(option, rows_->index(row)));
  }
  // Each cell takes an equal share of the width and one row's height; the delegate makes each item
  // fill its cell.
  setGridSize(QSize(ColumnsWidth() / ShownColumns(), RowHeight()));
}

int ColumnList::RowHeight() const { return fontMetrics().height() + 2; }

int ColumnList::HeightForAllRows() const {
  const int rows = rows_ ? rows_->rowCount() : 0;
  // The line count is rounded up: 25 rows in 12 columns need 3 lines.
  return HeightForLines((rows + ShownColumns() - 1) / ShownColumns());
}

int ColumnList::HeightForLines(int lines) const {
  ensurePolished();  // the style's frame
  // The frame is counted on both sides, plus one pixel.
  return lines * RowHeight() + 2 * frameWidth() + 1;
}

}  // namespace corvella
