// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widget kinds the windows share: a multi-line box that only takes
// characters with a byte, and a label that reports clicks.

#include <QLabel>
#include <QPlainTextEdit>

namespace corvella {

// A multi-line text box that drops typed, composed, pasted or dropped
// characters that stand for no byte; Tab moves the focus on.
class ByteTextEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ByteTextEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

// A label that reports a left click released over it.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace corvella
