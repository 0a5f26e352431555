#pragma once

// Small widget kinds the windows share: a multi-line box that only takes
// characters with a byte, a list that flows into a fixed number of columns,
// and a label that reports clicks.

#include <QLabel>
#include <QListWidget>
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

// A list whose rows run down a column and then on into the next, with the
// visible width split into the given number of whole columns. Rows are shown in
// the order they are added; a sorted list is sorted by whoever fills it.
class ColumnList : public QListWidget {
  Q_OBJECT
 public:
  ColumnList(int columns, QWidget* parent = nullptr);
  int columns() const { return columns_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitColumns();
  int columns_;
};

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
