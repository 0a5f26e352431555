// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widget kinds the windows share: a multi-line box that only takes
// characters with a byte, and a button drawn as plain text; and the keys of
// the window's commands against those of its text controls.

#include <QAbstractButton>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

class QAction;
class QKeyEvent;

namespace corvella {

// A multi-line text box that drops typed, composed, pasted or dropped
// characters that stand for no byte, and names them; Tab moves the focus on.
class ByteTextEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ByteTextEdit(QWidget* parent = nullptr);

 signals:
  // Characters typed or pasted that were left out.
  void leftOut(const QString& characters);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

// A button that looks like a line of text: no frame, the text left-aligned
// and centred in its height, a focus frame while it has the focus. Space,
// Enter and a click press it.
class TextButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TextButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The platform's keys for a standard command, led by the key Linux desktops
// use when the platform lacks it (Qt's offscreen platform has no Quit key
// and no Ctrl+Shift+Z for Redo).
QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& usual);
bool IsKeyOf(const QAction* action, const QKeyEvent* key);
// Whether a text control takes the Undo or Redo key itself: only while it
// has typing of its own to take back or make again.
bool KeepsUndoKey(QObject* control, const QKeyEvent* key);

}  // namespace corvella
