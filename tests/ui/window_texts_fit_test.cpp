// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a user must read are shown whole on a screen of 800 x 600: the
// problems wrap within their pane, at any width of the window, and the
// status line's message has the line to itself.

#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"

namespace corvella {

namespace {

// Whether the row's whole text, wrapped at the row's width, fits its row.
bool RowShowsWholeText(const QListWidget* list, int row) {
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  const QString text = list->item(row)->text();
  const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, rect.width() - 8, 10000),
                                                        Qt::TextWordWrap, text);
  return rect.right() <= list->viewport()->width() && needed.height() <= rect.height();
}

}  // namespace

class WindowTextsFitTest : public test::WindowTest {
  Q_OBJECT

 public:
  WindowTextsFitTest() : WindowTest(true) {}

 private slots:
  void problemsWrapWithinThePane();
  void statusMessageHasTheLineToItself();
};

void WindowTextsFitTest::problemsWrapWithinThePane() {
  test::Click(ui().Title);
  test::Type("Alg");
  test::Click(ui().Item(1));
  test::Type(QString::fromUtf8("Solve\u2022"));
  auto* problems = test::Child<QListWidget>(form_.get(), "ProblemList");
  QCOMPARE(problems->count(), 1);
  QVERIFY(problems->fontMetrics().horizontalAdvance(problems->item(0)->text()) >
          problems->viewport()->width());
  QVERIFY(RowShowsWholeText(problems, 0));
  for (int width : {form_->width() + 150, form_->width() - 150}) {
    form_->resize(width, form_->height());
    QTRY_VERIFY(RowShowsWholeText(problems, 0));
  }
  // A taller window gives the problems more room; the client area keeps its
  // controls where they are.
  const int listHeight = problems->height();
  const int clientHeight = form_->centralWidget()->height();
  form_->resize(form_->width(), form_->height() + 60);
  QTRY_VERIFY(problems->height() >= listHeight + 50);
  QCOMPARE(form_->centralWidget()->height(), clientHeight);
}

// No control of the status line stands where its message is drawn.
void WindowTextsFitTest::statusMessageHasTheLineToItself() {
  test::Click(ui().Title);
  test::Type("Alg");
  test::Click(ui().Item(1));
  test::Type(QString::fromUtf8("Solve\u2022"));
  test::Click(ui().CopyClipboardCmd);
  QStatusBar* status = form_->statusBar();
  const QString message = status->currentMessage();
  QVERIFY(message.contains("error"));
  const int drawnTo = 8 + status->fontMetrics().horizontalAdvance(message);
  QVERIFY(drawnTo < status->width());
  for (QWidget* control : status->findChildren<QWidget*>())
    if (control->isVisible() && !control->objectName().startsWith("qt_"))
      QVERIFY2(control->geometry().left() > drawnTo, qPrintable(control->objectName()));
  // The count, which a long message ran into, stands in the Problems pane.
  auto* count = test::Child<QLabel>(form_.get(), "ProblemCount");
  QVERIFY(count->isVisible());
  QVERIFY(!status->isAncestorOf(count));
  QVERIFY(test::Child<QWidget>(form_.get(), "ProblemsPane")->isAncestorOf(count));
}

}  // namespace corvella

QTEST_MAIN(corvella::WindowTextsFitTest)
#include "window_texts_fit_test.moc"
