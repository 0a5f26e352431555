// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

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

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

bool IsKeyOf(const QAction* action, const QKeyEvent* key) {
  return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

constexpr const char* kWindowTitle = "Corvella Version 2.0 beta";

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
