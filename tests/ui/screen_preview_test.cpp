// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator screen preview, driven as a user meets it: shown from the
// Calculator menu and remembered, following what is typed (a menu name
// becomes a tab, entries fill the pull-down, the entry being edited is
// highlighted), a click on a tab opening that menu in the editor, and the
// model chosen in the preview.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"

namespace corvella {

class ScreenPreviewTest : public test::WindowTest {
  Q_OBJECT

 public:
  ScreenPreviewTest() : WindowTest(false) {}

 private slots:
  void initTestCase();
  void shownFromTheCalculatorMenuAndRemembered();
  void typedMenuNameBecomesATabAndEntriesFillThePullDown();
  void clickOnATabOpensThatMenuInTheEditor();
  void modelChosenInThePreview();

 private:
  QWidget* PreviewWindow() const { return test::Child<QWidget>(form_.get(), "ScreenPreview"); }
  QWidget* PreviewScreen() const { return test::Child<QWidget>(form_.get(), "PreviewScreen"); }
  QComboBox* Box(const char* name) const { return test::Child<QComboBox>(form_.get(), name); }
  int Scale() const { return Box("PreviewScale")->currentIndex() + 2; }
  void ShowPreview();
  // Closes the window and opens a new one in the same folder.
  void Restart() {
    form_.reset();
    Start();
  }
  // A calculator pixel of the preview as drawn on the screen.
  bool Dark(int x, int y) const;
  std::set<int> DarkColumns(int y, int width = 160) const;
  // Clicks a calculator pixel of the preview.
  void ClickPixel(int x, int y);

  QTemporaryDir settings_;
};

namespace {
constexpr int kMargin = 4;  // the pale border around the screen, in calculator pixels
}  // namespace

void ScreenPreviewTest::initTestCase() {
  QCoreApplication::setOrganizationName("CorvellaTest");
  QCoreApplication::setApplicationName("screen_preview");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void ScreenPreviewTest::ShowPreview() {
  auto* menu = test::Child<QMenu>(form_.get(), "CalculatorMenubar");
  QVERIFY(test::ChooseFromMenu(form_.get(), menu, ui().previewmenubar));
  QVERIFY(PreviewWindow()->isVisible());
}

bool ScreenPreviewTest::Dark(int x, int y) const {
  const QImage image = PreviewScreen()->grab().toImage();
  const int s = Scale();
  return qGray(image.pixel((x + kMargin) * s + s / 2, (y + kMargin) * s + s / 2)) < 128;
}

std::set<int> ScreenPreviewTest::DarkColumns(int y, int width) const {
  const QImage image = PreviewScreen()->grab().toImage();
  const int s = Scale();
  std::set<int> columns;
  for (int x = 0; x < width; ++x)
    if (qGray(image.pixel((x + kMargin) * s + s / 2, (y + kMargin) * s + s / 2)) < 128)
      columns.insert(x);
  return columns;
}

void ScreenPreviewTest::ClickPixel(int x, int y) {
  const int s = Scale();
  QTest::mouseClick(PreviewScreen(), Qt::LeftButton, {},
                    QPoint((x + kMargin) * s + s / 2, (y + kMargin) * s + s / 2));
}

void ScreenPreviewTest::shownFromTheCalculatorMenuAndRemembered() {
  QSettings().clear();
  Start();
  QVERIFY(!PreviewWindow()->isVisible());
  QVERIFY(!ui().previewmenubar->isChecked());
  ShowPreview();
  QVERIFY(ui().previewmenubar->isChecked());
  // An empty bar: one empty box across the screen, at 2x, 3x or 4x size.
  QCOMPARE(PreviewScreen()->size(), QSize(168 * Scale(), 108 * Scale()));
  QCOMPARE(DarkColumns(13), (std::set<int>{0, 159}));

  // The next start shows it again, beside the main window, which keeps the
  // keyboard: typing goes on into the menu name. Closing it unticks the entry
  // and is kept.
  Restart();
  QVERIFY(PreviewWindow()->isVisible());
  QTest::qWait(100);
  QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form_.get()));
  QCOMPARE(test::FocusName(), QString("Title"));
  QVERIFY(ui().previewmenubar->isChecked());
  PreviewWindow()->close();
  QVERIFY(!ui().previewmenubar->isChecked());
  Restart();
  QVERIFY(!PreviewWindow()->isVisible());
}

void ScreenPreviewTest::typedMenuNameBecomesATabAndEntriesFillThePullDown() {
  QSettings().clear();
  Start();
  ShowPreview();
  test::Click(ui().Title);
  test::Type("Zoom");
  // Z, o, o, m: 4 + 4 + 4 + 6 pixels, and one each side of the title.
  QCOMPARE(DarkColumns(13), (std::set<int>{0, 20, 159}));

  test::Click(ui().Item(1));
  test::Type("Box");
  test::Click(ui().Item(2));
  test::Type("Standard");
  // Menu 1's pull-down, open under its inverted tab: "2:Standard" is 10
  // characters, so the box reaches 6 x 10 + 14; two entries down to row 33.
  QVERIFY(Dark(5, 13));
  for (int y : {16, 20, 33}) {
    QVERIFY2(Dark(0, y), qPrintable(QString::number(y)));
    QVERIFY2(Dark(74, y), qPrintable(QString::number(y)));
    QVERIFY2(!Dark(75, y), qPrintable(QString::number(y)));
  }
  // The entry being edited, the second, is highlighted: rows 25-32.
  QVERIFY(!Dark(3, 16));
  QVERIFY(Dark(3, 25));
  QVERIFY(Dark(3, 32));
  test::Click(ui().Item(1));
  QVERIFY(Dark(3, 16));
  QVERIFY(!Dark(3, 32));
  // The status line's text while the pull-down is open.
  QVERIFY(!DarkColumns(97).empty());
}

void ScreenPreviewTest::clickOnATabOpensThatMenuInTheEditor() {
  QSettings().clear();
  Start();
  ShowPreview();
  test::Click(ui().Title);
  test::Type("Alg");
  test::Click(ui().Item(1));
  test::Type("Solve");
  test::Click(ui().Command3);  // Menu +
  test::Click(ui().Title);
  test::Type("Calc");
  test::Click(ui().Item(1));
  test::Type("Deriv");
  // Alg 11 + 2, Calc 15 + 2: Calc's tab is open.
  QCOMPARE(DarkColumns(7), (std::set<int>{0,  13, 14, 15, 16, 17, 18, 19, 20, 21,
                                          22, 23, 24, 25, 26, 27, 28, 29, 30, 159}));

  ClickPixel(6, 10);
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(ui().Item(1)->text(), QString("Solve"));
  QVERIFY(Dark(6, 13));    // Alg's tab now open
  QVERIFY(!Dark(20, 13));  // Calc's closed
  ClickPixel(20, 4);
  QCOMPARE(ui().Title->text(), QString("Calc"));
  QCOMPARE(ui().Item(1)->text(), QString("Deriv"));
  // A click off the tabs changes nothing.
  ClickPixel(100, 10);
  QCOMPARE(ui().Title->text(), QString("Calc"));
}

void ScreenPreviewTest::modelChosenInThePreview() {
  QSettings().clear();
  Start();
  ShowPreview();
  auto* notes = test::Child<QLabel>(form_.get(), "PreviewNotes");
  QVERIFY(!notes->text().contains("approximate"));
  QComboBox* model = Box("PreviewModel");
  model->setFocus();
  QTest::keyClick(model, Qt::Key_Down);
  QCOMPARE(model->currentText(), QString("TI-92 Plus"));
  // The calculator chosen here is the session's, which the check and the
  // export and send dialogs go by.
  QCOMPARE(form_->session().Model(), CalculatorModel::Ti92Plus);
  QCOMPARE(PreviewScreen()->size(), QSize(248 * Scale(), 136 * Scale()));
  QCOMPARE(DarkColumns(16, 240), (std::set<int>{0, 239}));
  QVERIFY(notes->text().contains("approximate"));
  QCOMPARE(PreviewScreen()->toolTip(), notes->text());
  QComboBox* scale = Box("PreviewScale");
  scale->setFocus();
  QTest::keyClick(scale, Qt::Key_Down);
  QCOMPARE(PreviewScreen()->size(), QSize(248 * 4, 136 * 4));

  Restart();
  QCOMPARE(Box("PreviewModel")->currentText(), QString("TI-92 Plus"));
  QCOMPARE(Scale(), 4);
}

}  // namespace corvella

QTEST_MAIN(corvella::ScreenPreviewTest)
#include "screen_preview_test.moc"
