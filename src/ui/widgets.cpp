// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>

#include "platform/shown_text.h"

namespace corvella {

namespace {

// Characters with a byte are kept in order. Each other character is added to `left` once, in the
// order first seen. Example: for "xyx" where y has no byte, the result is "xx" and `left` gains
// "y".
QString KeepBytes(const QString& text, QString& left) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if (ByteOfChar(c))
      kept.append(c);
    else if (!left.contains(c))
      left.append(c);
  }
  return kept;
}

}  // namespace

ByteTextEdit::ByteTextEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void ByteTextEdit::keyPressEvent(QKeyEvent* event) {
  // When the typed text fails HasBytes, the key is accepted without inserting anything, and only
  // the characters left out are reported.
  if (!HasBytes(event->text())) {
    QString left;
    KeepBytes(event->text(), left);
    event->accept();
    emit leftOut(left);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void ByteTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (HasBytes(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // The preedit text and its attributes are kept while only the commit string is filtered, with
  // the replacement range unchanged, so the composition goes on.
  QInputMethodEvent kept(event->preeditString(), event->attributes());
  QString left;
  kept.setCommitString(KeepBytes(event->commitString(), left), event->replacementStart(),
                       event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&kept);
  emit leftOut(left);
}

void ByteTextEdit::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  // A fresh QMimeData with plain text alone is inserted, so rich text or other formats in the
  // source are dropped.
  QMimeData kept;
  QString left;
  kept.setText(KeepBytes(source->text(), left));
  QPlainTextEdit::insertFromMimeData(&kept);
  if (!left.isEmpty()) emit leftOut(left);
}

TextButton::TextButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

QSize TextButton::sizeHint() const {
  // Four pixels beyond the text leave room for the focus frame.
  return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(4, 4);
}

void TextButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
  }
}

void TextButton::keyPressEvent(QKeyEvent* event) {
  // Return and Enter press the button; Space and other keys are left to QAbstractButton.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  // The usual key is added only when missing, so it leads without being listed twice.
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

bool IsKeyOf(const QAction* action, const QKeyEvent* key) {
  // The whole key combination is compared as a one-key sequence, so a shortcut of two or more keys
  // never matches.
  return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

// True only for the Undo or Redo key on an editable QLineEdit or QPlainTextEdit that has that step
// available. Any other case leaves the key to the window's command.
bool KeepsUndoKey(QObject* control, const QKeyEvent* key) {
  const bool undo = key->matches(QKeySequence::Undo);
  if (!undo && !key->matches(QKeySequence::Redo)) return false;
  if (auto* line = qobject_cast<QLineEdit*>(control))
    return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
  if (auto* text = qobject_cast<QPlainTextEdit*>(control))
    return !text->isReadOnly() &&
           (undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable());
  return false;
}

}  // namespace corvella
