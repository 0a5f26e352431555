#include "ui/widgets.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/shown_text.h"

namespace corvella {

namespace {

QString KeepBytes(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text)
    if (ByteOfChar(c)) kept.append(c);
  return kept;
}

}  // namespace

ByteTextEdit::ByteTextEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void ByteTextEdit::keyPressEvent(QKeyEvent* event) {
  if (!HasBytes(event->text())) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void ByteTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (HasBytes(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent kept(event->preeditString(), event->attributes());
  kept.setCommitString(KeepBytes(event->commitString()), event->replacementStart(),
                       event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&kept);
}

void ByteTextEdit::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QMimeData kept;
  kept.setText(KeepBytes(source->text()));
  QPlainTextEdit::insertFromMimeData(&kept);
}

ColumnList::ColumnList(int columns, QWidget* parent)
    : QListWidget(parent), columns_(columns > 0 ? columns : 1) {
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ColumnList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  FitColumns();
}

void ColumnList::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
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

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

}  // namespace corvella
