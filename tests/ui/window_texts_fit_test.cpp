// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a user must read are shown whole on a screen of 800 x 600: the
// problems wrap within their pane, at any width of the window, and the
// status line's message has the line to itself.

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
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

 protected:
  // The symbols the program ships, so the Symbols panel has its rows.
  void Prepare() override {
    Write("symbols.txt", test::ReadFile(CORVELLA_TEST_DATA "/../../../data/symbols.txt"));
  }

 private slots:
  void problemsWrapWithinThePane();
  void statusMessageHasTheLineToItself();
  void clientAreaGrowsWithTheWindow();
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
  // A taller window gives the problems more room.
  const int listHeight = problems->height();
  form_->resize(form_->width(), form_->height() + 60);
  QTRY_VERIFY(problems->height() >= listHeight + 25);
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

// A larger window gives its room to the program text, the palette panel and
// the problems; the editing controls keep their places, and the program's
// strip stays below the program text. Back at its size, all is as it was.
void WindowTextsFitTest::clientAreaGrowsWithTheWindow() {
  test::Click(ui().SymbolsCmd);
  auto* problems = test::Child<QListWidget>(form_.get(), "ProblemList");
  QWidget* program = ui().tiprogram;
  QWidget* list = ui().List1;
  const QList<QWidget*> kept = {ui().Title, ui().Item(1), ui().Command3, ui().SymbolsCmd,
                                ui().FileNameTxt};
  const QList<QWidget*> all =
      kept + QList<QWidget*>{
                 program,    ui().CopyClipboardCmd, ui().ProgramOption(2), ui().FrameSymbol, list,
                 ui().Text2, ui().FrameMove};
  std::vector<QRect> before;
  for (QWidget* control : all) before.push_back(control->geometry());
  const QRect box = program->geometry();
  const int problemsHeight = problems->height();
  const QSize size = form_->size();

  form_->resize(size + QSize(200, 160));
  QTRY_COMPARE(program->width(), box.width() + 200);
  QTRY_VERIFY(program->height() >= box.height() + 60);
  QCOMPARE(program->y(), box.y());
  QVERIFY(problems->height() >= problemsHeight + 60);
  const int down = program->height() - box.height();
  QCOMPARE(ui().CopyClipboardCmd->geometry(), before[6].translated(0, down));
  QCOMPARE(ui().ProgramOption(2)->geometry(), before[7].translated(0, down));
  QCOMPARE(ui().FrameSymbol->width(), before[8].width() + 200);
  QCOMPARE(list->width(), before[9].width() + 200);
  QCOMPARE(ui().Text2->width(), before[10].width() + 200);
  for (int k = 0; k < kept.size(); ++k)
    QCOMPARE(kept[k]->geometry(), before[static_cast<std::size_t>(k)]);
  // The wider symbol list shows more columns and still no sliver beyond them.
  auto* symbols = qobject_cast<QAbstractItemView*>(list);
  QVERIFY(test::RowCount(symbols) > 200);
  QCOMPARE(test::RowRect(symbols, 12).top(), test::RowRect(symbols, 0).top());
  QVERIFY(test::RowRect(symbols, 12).right() < symbols->viewport()->width());
  QVERIFY(!symbols->horizontalScrollBar()->isVisible());
  // The program text, enlarged by a click, and the Edit Menus page cover the
  // larger client area.
  test::Click(program);
  QTRY_VERIFY(program->height() > box.height() + down + 200);
  QCOMPARE(program->width(), box.width() + 200);
  test::Click(program);
  QTRY_COMPARE(program->height(), box.height() + down);
  test::Click(ui().Command11);
  QVERIFY(ui().FrameMove->isVisible());
  QVERIFY(ui().FrameMove->geometry().contains(program->geometry()));
  QCOMPARE(ui().FrameMove->size(), before[11].size() + QSize(200, down));

  form_->resize(size);
  QTRY_COMPARE(program->geometry(), box);
  for (int k = 0; k < all.size(); ++k)
    QCOMPARE(all[k]->geometry(), before[static_cast<std::size_t>(k)]);
}

}  // namespace corvella

QTEST_MAIN(corvella::WindowTextsFitTest)
#include "window_texts_fit_test.moc"
