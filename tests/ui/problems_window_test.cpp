// SPDX-License-Identifier: GPL-3.0-or-later
// The problem list in the main window: it follows typing, leaving fields and
// the form; a double-click goes to the field at fault with the fault
// selected; Copy and Export say how many problems there are, and Export
// refuses an error before asking anything.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "calculator/calculator_names.h"
#include "storage/menu_bar_file.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/problem_list.h"

namespace corvella {

class ProblemsWindowTest : public test::WindowTest {
  Q_OBJECT

 public:
  ProblemsWindowTest() : WindowTest(true) {}

 private slots:
  void listFollowsTypingAndTheForm();
  void eachKindShowsAtItsPlace_data();
  void eachKindShowsAtItsPlace();
  void doubleClickGoesToTheFieldAndSelectsTheFault_data();
  void doubleClickGoesToTheFieldAndSelectsTheFault();
  void copyAndExportSayHowMany();
  void exportRefusesTheFirstErrorBeforeAsking();
  void checksForTheCalculatorChosenInThePreview();

 private:
  // The list and the labels below are found by object name on each call.
  ProblemList* List() const { return test::Child<ProblemList>(form_.get(), "ProblemList"); }
  QString Count() const { return test::Child<QLabel>(form_.get(), "ProblemCount")->text(); }
  QString Status() const {
    // currentMessage is what the status line shows at this moment.
    return test::Child<QStatusBar>(form_.get(), "StatusLine")->currentMessage();
  }
  // Menu 1 "Alg" with entry 1 "Solve", typed; the focus stays in the entry.
  void TypeBar();
  // Loads a bar through the Load panel, as a user would.
  void Load(const MenuBar& bar);
};

void ProblemsWindowTest::TypeBar() {
  // Clicking the title field, typing, then Tab moves the focus into entry 1.
  test::Click(ui().Title);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  test::Type("Solve");
}

void ProblemsWindowTest::Load(const MenuBar& bar) {
  // The bar is written as a file in the test folder, then picked from the Load panel's listing
  // like a user would.
  Write("bar.dat", MenuBarFileText(bar));
  test::Click(ui().Command1);
  const QList<QListWidgetItem*> found = ui().FileListing->findItems("bar.dat", Qt::MatchExactly);
  // Exactly one listing item must match, so the click below lands on the right file.
  QCOMPARE(found.size(), 1);
  // The click goes to the viewport at the centre of the item's rectangle, where a mouse click
  // would land.
  QTest::mouseClick(ui().FileListing->viewport(), Qt::LeftButton, {},
                    ui().FileListing->visualItemRect(found.first()).center());
  test::Click(ui().CommandLoad);
  // A matching menu count shows the load went through.
  QCOMPARE(doc().MenuCount, bar.MenuCount);
}

void ProblemsWindowTest::listFollowsTypingAndTheForm() {
  QCOMPARE(test::RowCount(List()), 0);
  QCOMPARE(Count(), QString("no problems"));
  TypeBar();
  // Option 2 is the EQW form. With only a title and an entry, description 1 is empty, which gives
  // the single warning.
  test::Click(ui().ProgramOption(2));
  const QString noEquation =
      "menu 1, entry 1, description 1: warning: Description 1 is the equation EQW sends, and it "
      "is empty: the entry sends nothing.";
  QCOMPARE(test::Texts(List()), QStringList({noEquation}));
  QCOMPARE(Count(), QString("1 warning"));

  // Each key counts: a quote typed into the entry is listed before the field is left.
  test::Click(ui().Item(1));
  // End puts the cursor after "Solve", so the quote is added to the end.
  QTest::keyClick(ui().Item(1), Qt::Key_End);
  test::Type("\"");
  // The quote error shows as the key is typed, next to the warning, before the entry field is
  // left.
  QCOMPARE(test::RowCount(List()), 2);
  QCOMPARE(Count(), QString("1 error, 1 warning"));
  // Backspace removes the quote; an equation typed into description 1 then clears the warning too.
  QTest::keyClick(ui().Item(1), Qt::Key_Backspace);
  test::Click(ui().Description(1));
  test::Type("solve(x^2=4,x)");
  QCOMPARE(test::RowCount(List()), 0);
  QCOMPARE(Count(), QString("no problems"));

  // The other forms carry other texts: the entry cut by the standard form.
  test::Click(ui().Item(2));
  test::Type("Factor over the rationals");
  test::Click(ui().Description(1));
  test::Type("factor(x)");
  // Option 1 is the standard form, which keeps 18 characters: "Factor over the rationals" becomes
  // "Factor over the ra".
  test::Click(ui().ProgramOption(1));
  QCOMPARE(test::Texts(List()),
           QStringList({"menu 1, entry 2: warning: The standard menu keeps the first 18 "
                        "characters: the calculator shows \"Factor over the ra\"."}));
  // Option 0 checks the pull-down width instead: the name is 25 characters long and the TI-89
  // shows 22.
  test::Click(ui().ProgramOption(0));
  QCOMPARE(test::Texts(List()),
           QStringList({"menu 1, entry 2: warning: The entry is 25 characters long; the TI-89's "
                        "pull-down shows 22, so the calculator cannot show it whole."}));
}

void ProblemsWindowTest::eachKindShowsAtItsPlace_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("field");  // control name, after the bar is typed
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("listed");  // the start of the one row; empty: no row
  // The form numbers are 0 matrix, 1 standard and 2 EQW, the same as the ProgramOption indexes.
  QTest::newRow("separator in a matrix description")
      << 0 << "Description_2"
      << "a\u00A9b"
      << "menu 1, entry 1, description 2: warning: \"\u00A9\" separates an entry";
  // The same separator in the standard form is not a problem, so no row is expected.
  QTest::newRow("separator in a standard toolbar") << 1 << "Description_2"
                                                   << "a\u00A9b"
                                                   << "";
  QTest::newRow("placeholder in an equation")
      << 2 << "Description_1"
      << "solve(\u00FF,x)"
      << "menu 1, entry 1, description 1: warning: The placeholder";
  QTest::newRow("character the calculator lacks")
      << 1 << "Item_2"
      << "a\u2022"
      << "menu 1, entry 2: error: The calculator has no character for \"\u2022\"";
  QTest::newRow("quote in a menu name") << 0 << "Title"
                                        << "\""
                                        << "menu 1: error: The double quote";
  // A quote in description 3 of an EQW bar gives no row, while the same quote in a menu name is an
  // error.
  QTest::newRow("quote in description 3 of an EQW bar") << 2 << "Description_3"
                                                        << "\""
                                                        << "";
}

void ProblemsWindowTest::eachKindShowsAtItsPlace() {
  QFETCH(int, form);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, listed);
  TypeBar();
  // Description 1 gets "x" first so that the EQW form has its equation and every row starts from
  // an empty list.
  test::Click(ui().Description(1));
  test::Type("x");
  test::Click(ui().ProgramOption(form));
  QCOMPARE(test::RowCount(List()), 0);
  // The field is found by its control name, for example "Description_2".
  auto* target = test::Child<QLineEdit>(form_.get(), field);
  test::Click(target);
  QTest::keyClick(target, Qt::Key_End);
  test::Type(typed);
  // The typed text only reaches the bar when the field is left.
  test::Click(ui().Item(1));  // leaving the field stores it
  const QStringList rows = test::Texts(List());
  if (listed.isEmpty()) {
    QVERIFY2(rows.isEmpty(), qPrintable(rows.join('\n')));
  } else {
    QCOMPARE(rows.size(), 1);
    // Only the start of the row is compared, so the rest of the message can be longer.
    QVERIFY2(rows[0].startsWith(listed), qPrintable(rows[0]));
  }
}

void ProblemsWindowTest::doubleClickGoesToTheFieldAndSelectsTheFault_data() {
  QTest::addColumn<int>("menu");
  QTest::addColumn<int>("entry");
  QTest::addColumn<int>("description");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("selected");
  // Each row names a fault in the bar built below: "•" in menu 1, entry 2, description 3; the
  // quote in menu 2's name; "ÿ" in menu 2, entry 1.
  QTest::newRow("a description of another menu") << 1 << 2 << 3 << "Description_3"
                                                 << "\u2022";
  QTest::newRow("a menu name") << 2 << 0 << 0 << "Title"
                               << "\"";
  QTest::newRow("an entry") << 2 << 1 << 0 << "Item_1"
                            << "\u00FF";
}

// The page shows menu 2, entry 1 and the Symbols panel when the row is
// double-clicked: the window goes to the menu, the entry and the field.
void ProblemsWindowTest::doubleClickGoesToTheFieldAndSelectsTheFault() {
  QFETCH(int, menu);
  QFETCH(int, entry);
  QFETCH(int, description);
  QFETCH(QString, focus);
  QFETCH(QString, selected);
  MenuBar bar;
  bar.NewMenuBar();
  // NewMenuBar resets the bar, and the menu count is set afterwards so that two menus are used.
  bar.MenuCount = 2;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Item(2) = "Factor";
  // The literal is split because "\x95c" would be read as one hex escape that swallows the c.
  bar.Menus(1).Description(2, 3) =
      "ab\x95"
      "c";
  bar.Menus(2).Title = "Ca\"lc";
  bar.Menus(2).Item(1) = "f(\xFF)";
  Load(bar);
  // Moving to menu 2 makes the menu-1 row need a change of menu when it is double-clicked.
  test::Click(ui().Command3);  // Menu +
  QCOMPARE(ui().CurrentLable->text(), QString("2"));
  test::Click(ui().SymbolsCmd);

  const std::vector<Problem> problems = List()->Problems();
  // Rows are found by their place in the bar, not by their order in the list.
  int row = -1;
  for (std::size_t i = 0; i < problems.size(); ++i)
    if (problems[i].menu == menu && problems[i].entry == entry &&
        problems[i].description == description)
      row = static_cast<int>(i);
  QVERIFY(row >= 0);
  test::DoubleClickRow(List(), row);
  QCOMPARE(test::FocusName(), focus);
  // CurrentLable shows the number of the menu the window moved to.
  QCOMPARE(ui().CurrentLable->text(), QString::number(menu));
  // A menu-name problem has entry 0 and no entry to show, so only entry and description rows check
  // the entry number and the descriptions frame.
  if (entry > 0) {
    QCOMPARE(ui().Text5->text(), QString::number(entry));
    QVERIFY(ui().FrameDescriptions->isVisible());
  }
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(field);
  // The fault's characters are selected, so typing replaces exactly them.
  QCOMPARE(field->selectedText(), selected);
  // Typing replaces the fault, and the row goes.
  test::Type("x");
  // Replacing the fault removes its row, leaving one row fewer.
  QCOMPARE(test::RowCount(List()), static_cast<int>(problems.size()) - 1);
}

void ProblemsWindowTest::copyAndExportSayHowMany() {
  TypeBar();
  test::Click(ui().ProgramOption(2));  // no equation: one warning
  test::Click(ui().CopyClipboardCmd);
  // The copy message ends with the warning count from the problem list.
  QVERIFY2(Status().startsWith("Program copied (") && Status().endsWith("), with 1 warning"),
           qPrintable(Status()));
  // Copying with only a warning brings up no message box.
  QVERIFY(platform_->messages.empty());

  // The fake platform answers the save-file request with this path.
  platform_->chosenFiles = {(Folder() / "tb.89p").string()};
  QTimer watch;
  watch.setInterval(10);
  // Ctrl+E blocks in the export dialog's modal loop; the timer waits for the dialog named
  // "ExportDialog", sets the program name to "tb" and accepts it.
  connect(&watch, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != "ExportDialog") return;
    watch.stop();
    auto* name = test::Child<QLineEdit>(dialog, "ProgramNameTxt");
    name->selectAll();
    QTest::keyClicks(name, "tb");
    dialog->accept();
  });
  watch.start();
  test::PressKey(Qt::Key_E, Qt::ControlModifier);
  watch.stop();
  // The main window is made active again after the modal dialogs.
  test::Reactivate(form_.get());
  QVERIFY2(platform_->messages.empty(),
           platform_->messages.empty() ? "" : platform_->messages.front().c_str());
  QCOMPARE(Status(),
           QString("Exported tb.89p for the TI-89: program tb in folder main, with 1 warning"));
  QVERIFY(std::filesystem::exists(Folder() / "tb.89p"));
}

void ProblemsWindowTest::exportRefusesTheFirstErrorBeforeAsking() {
  TypeBar();
  test::Click(ui().Description(2));
  // "•" in description 2 is one error; the character typed into description 4 is the second.
  test::Type("a\u2022");
  test::Click(ui().Description(4));
  test::Type("\u00AD");
  // Clicking entry 1 leaves description 4 and stores it.
  test::Click(ui().Item(1));
  QCOMPARE(Count(), QString("2 errors"));
  bool asked = false;
  QTimer watch;
  watch.setInterval(10);
  // Any modal dialog at all counts as asking, and it is rejected so the test goes on.
  connect(&watch, &QTimer::timeout, this, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      asked = true;
      dialog->reject();
    }
  });
  watch.start();
  test::PressKey(Qt::Key_E, Qt::ControlModifier);
  watch.stop();
  test::Reactivate(form_.get());
  // No dialog opened: the errors stop the export before anything is asked.
  QVERIFY(!asked);
  QCOMPARE(platform_->messages.size(), std::size_t(1));
  // Only the first error, in description 2, is named, as a single message.
  QCOMPARE(QString::fromStdString(platform_->messages[0]),
           QString("The program cannot be exported. Menu 1, entry 1, description 2: The "
                   "calculator has no character for \"\u2022\": the program cannot go to the "
                   "calculator with it."));
  // No file was asked for either.
  QVERIFY(platform_->fileRequests.empty());
}

// The list and the preview check for one calculator, the session's: an entry
// too long for the TI-89's pull-down is no problem on a TI-92 Plus.
void ProblemsWindowTest::checksForTheCalculatorChosenInThePreview() {
  test::Click(ui().Title);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  // An entry of 30 characters is more than the TI-89's pull-down shows; Tab stores it.
  test::Type(QString(30, QChar('e')));
  test::PressKey(Qt::Key_Tab);
  // The warning names the TI-89, the session's calculator at the start.
  QVERIFY(test::Texts(List()).join("\n").contains("TI-89"));
  auto* menu = test::Child<QMenu>(form_.get(), "CalculatorMenubar");
  // The preview is opened from the calculator menu.
  QVERIFY(test::ChooseFromMenu(form_.get(), menu, ui().previewmenubar));
  auto* model = test::Child<QComboBox>(form_.get(), "PreviewModel");
  model->setFocus();
  // Down in the model box moves from TI-89 to the next model, TI-92 Plus.
  QTest::keyClick(model, Qt::Key_Down);
  QCOMPARE(model->currentText(), QString("TI-92 Plus"));
  // Choosing a model in the preview re-checks the list for it and sets the session's calculator.
  QCOMPARE(test::RowCount(List()), 0);
  QCOMPARE(form_->session().Model(), CalculatorModel::Ti92Plus);
}

}  // namespace corvella

QTEST_MAIN(corvella::ProblemsWindowTest)
#include "problems_window_test.moc"
