// SPDX-License-Identifier: GPL-3.0-or-later
// The editing page driven as a user drives it: clicks, typing, Tab, the
// buttons and the menu bar, with the document and the program box checked
// after each step.

#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <string>

#include "platform/shown_text.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

// A one-character string holding a double quote, so the quotes that belong in the built program
// read apart from the C++ literal quotes around them.
const std::string kQ = "\"";

// The matrix form of a bar whose only menu has the given name and entries
// without descriptions.
std::string MatrixOfOneMenu(const std::string& name, const std::vector<std::string>& entries) {
  // The menu name is the only cell of the first row; for "Alg" the text so far is
  // :():Prgm:[["Alg"].
  std::string text = ":():Prgm:[[" + kQ + name + kQ + "]";
  // Eleven entry cells always follow the name, whatever the size of entries: a missing entry and
  // an empty one both give a cell holding just two quotes.
  for (int e = 0; e < 11; ++e) {
    // With entries {"Solve", "", "Zeros"}, cells 0 and 2 are filled and cells 1 and 3 to 10 are
    // empty pairs of quotes, which is what leavingAFieldRebuilds expects once entry 3 is left.
    const bool filled = e < static_cast<int>(entries.size()) && !entries[e].empty();
    // A filled cell holds the entry followed by eight 0xA8 bytes inside its quotes;
    // descriptionsFollowTheCurrentEntry shows typed descriptions landing between those bytes, so
    // here, with no descriptions, they stay side by side.
    text += "[" + (filled ? kQ + entries[e] + test::Repeat("\xA8", 8) + kQ : kQ + kQ) + "]";
  }
  // The same tail closes every menu, so the result depends only on the name and the entries.
  return text + "]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm";
}

// Reads the program box back through TextToBytes, so it can be compared with MatrixOfOneMenu and
// the clipboard byte for byte rather than as shown text.
std::string Bytes(const QPlainTextEdit* box) { return TextToBytes(box->toPlainText()); }

// Only the current entry field is drawn in this text colour; the checks compare every other entry
// field against it to show it is not red.
const QColor kRedText(0xFF, 0, 0);

}  // namespace

// None of the slots calls Start, unlike MainFormChangesTest, so each one begins on a window that
// is already open, with the focus in Title and an empty bar, as startState checks.
class MainFormEditingTest : public test::WindowTest {
  Q_OBJECT

 public:
  MainFormEditingTest() : WindowTest(true) {}

 private slots:
  // Qt runs these slots in order, and each _data slot feeds rows to the slot of the same name,
  // which reads them with QFETCH.
  void startState();
  void entryRefusedWithoutMenuName_data();
  void entryRefusedWithoutMenuName();
  void descriptionRefusedWithoutEntry();
  void hintsAndRedEntryFollowTheFocus();
  void leavingAFieldRebuilds();
  void descriptionsFollowTheCurrentEntry();
  void nextStoresTypedDescription_data();
  void nextStoresTypedDescription();
  void menuPlusAndMinusBounds();
  void optionButtonsChooseTheForm_data();
  void optionButtonsChooseTheForm();
  void programBoxEnlargesAndRestores();
  void copyTakesHandEditsUntilNextRebuild();
  void copyKeepsBytesTheBoxCannotShow();
  void copyRightAfterTypingHoldsTheText_data();
  void copyRightAfterTypingHoldsTheText();
  void quoteIsNamedWhereItIsTyped_data();
  void quoteIsNamedWhereItIsTyped();
  void copyNamesTheTextsThatHoldAQuote();
  void statusLineConfirmsCopies();
  void programBoxRefusesCharactersWithoutByte();
  void resetClearsTheBar_data();
  void resetClearsTheBar();
  void descriptionAndAboutPanels();
  void exitEndsAtOnce();
  void typedTextsAreCut_data();
  void typedTextsAreCut();
  void loadedLongTextsShowAndStoreCut();
  void everyByteSurvivesTheFields();
  void openingAMenuTwiceChangesNothing();
  void switchingWindowsKeepsTheDocument();
  void clickIntoInactiveWindowEntersTheField();

 private:
  // Types a menu name on a fresh page and the given entries below it.
  void TypeMenu(const QString& name, const QStringList& entries = {});
};

// Each entry is typed after a click on Item(k + 1), which leaves the field before it and so stores
// it. The last text typed stays in edit until the focus moves on.
void MainFormEditingTest::TypeMenu(const QString& name, const QStringList& entries) {
  test::Click(ui().Title);
  test::Type(name);
  for (int k = 0; k < entries.size(); ++k) {
    test::Click(ui().Item(k + 1));
    test::Type(entries[k]);
  }
}

// The window is at the origin and the placeholder text is in the program box. Both counters show
// 1, the focus is in the menu name with its hint, and only entry 1 is red. The first form is
// chosen, only the descriptions panel is shown, and the document is empty.
void MainFormEditingTest::startState() {
  QCOMPARE(form_->pos(), QPoint(0, 0));
  QCOMPARE(ui().tiprogram->toPlainText(), QString("No Menu Entered"));
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(ui().Text5->text(), QString("1"));
  QCOMPARE(test::FocusName(), QString("Title"));
  QCOMPARE(ui().comments->text(), QString("Enter Menu Name"));
  QCOMPARE(ui().Item(1)->palette().color(QPalette::Text), kRedText);
  // Entries 2 to 10 must all use some colour other than red.
  for (int k = 2; k <= 10; ++k) QVERIFY(ui().Item(k)->palette().color(QPalette::Text) != kRedText);
  QVERIFY(ui().ProgramOption(0)->isChecked());
  QVERIFY(ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().FrameAbout->isVisible());
  QVERIFY(!ui().FrameLoad->isVisible());
  QVERIFY(!ui().FrameMove->isVisible());
  QVERIFY(!ui().Text2->isVisible());
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(doc().CurrentMenu, 1);
  QCOMPARE(doc().CurrentItem, 1);
}

// The rows name their fields by object name for findChild; neither field is the first of its row.
void MainFormEditingTest::entryRefusedWithoutMenuName_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("entry") << "Item_3";
  QTest::newRow("description") << "Description_2";
}

// With no menu name, entries and descriptions wait, disabled: a click does
// not enter them and the focus stays where it was.
void MainFormEditingTest::entryRefusedWithoutMenuName() {
  QFETCH(QString, target);
  // The disabled field is clicked while the focus is on a button, so the check that follows shows
  // the click did not move it.
  test::Click(ui().Command9);  // the focus leaves the menu name first
  auto* field = form_->findChild<QWidget*>(target);
  QVERIFY(!field->isEnabled());
  test::Click(field);
  QCOMPARE(test::FocusName(), QString("Command9"));
  QCOMPARE(ui().comments->text(), QString("Enter Menu Name"));
  // Neither the current entry, the red mark nor the menu count moves.
  QCOMPARE(doc().CurrentItem, 1);
  QCOMPARE(ui().Item(1)->palette().color(QPalette::Text), kRedText);
  QCOMPARE(doc().MenuCount, 0);
}

// Descriptions wait, disabled, until the current entry has a text.
void MainFormEditingTest::descriptionRefusedWithoutEntry() {
  // With no entries given, the focus stays in Title with "Alg" typed but not yet stored.
  TypeMenu("Alg");
  QVERIFY(ui().Item(1)->isEnabled());
  // Description 2 is disabled because entry 1, the current one, has no text yet.
  QVERIFY(!ui().Description(2)->isEnabled());
  test::Click(ui().Description(2));
  QCOMPARE(test::FocusName(), QString("Title"));
  // Tab leaves the menu name, which stores it: the menu count becomes 1 and the hint turns to the
  // entry prompt.
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("Item_1"));
  QCOMPARE(ui().comments->text(), QString("Enter Title Name"));
  QCOMPARE(doc().MenuCount, 1);
  // Typing alone enables the descriptions, before entry 1 is left.
  test::Type("Solve");
  QVERIFY(ui().Description(2)->isEnabled());
  test::Click(ui().Description(2));
  QCOMPARE(test::FocusName(), QString("Description_2"));
  QCOMPARE(ui().comments->text(), QString("Enter Description"));
}

// One click on entry 4 moves the entry counter, the document's current entry and the single red
// field together.
void MainFormEditingTest::hintsAndRedEntryFollowTheFocus() {
  TypeMenu("Alg");
  test::Click(ui().Item(4));
  QCOMPARE(ui().comments->text(), QString("Enter Title Name"));
  QCOMPARE(ui().Text5->text(), QString("4"));
  QCOMPARE(doc().CurrentItem, 4);
  for (int k = 1; k <= 10; ++k)
    QCOMPARE(ui().Item(k)->palette().color(QPalette::Text) == kRedText, k == 4);

  // Description 3 takes the click only because entry 4 now has a text.
  test::Type("Expand");
  test::Click(ui().Description(3));
  QCOMPARE(test::FocusName(), QString("Description_3"));
  QCOMPARE(ui().comments->text(), QString("Enter Description"));
  test::Click(ui().Title);
  QCOMPARE(ui().comments->text(), QString("Enter Menu Name"));
  // Entry 4 stays current and red while the menu name is edited.
  QCOMPARE(ui().Text5->text(), QString("4"));
  QCOMPARE(ui().Item(4)->palette().color(QPalette::Text), kRedText);
}

// The focus starts in Title. Typing alone leaves the placeholder, and Tab stores the name and
// rebuilds, giving the matrix of a menu with no entries.
void MainFormEditingTest::leavingAFieldRebuilds() {
  test::Type("Alg");
  QCOMPARE(ui().tiprogram->toPlainText(), QString("No Menu Entered"));
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(doc().MenuCount, 1);
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Alg", {}));

  test::Type("Solve");
  // Typing into entry 1 changes nothing in the box yet; only leaving a field rebuilds.
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Alg", {}));  // not while typing
  test::Click(ui().Item(3));
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Alg", {"Solve"}));
  test::Type("Zeros");
  // The button click leaves entry 3, which rebuilds; entry 2, never typed, stays an empty cell
  // between Solve and Zeros.
  test::Click(ui().Command9);
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Alg", {"Solve", "", "Zeros"}));
  QCOMPARE(doc().MenuCount, 1);
}

// Description(n) shows the nth description of the current entry, which the document keeps as
// Description(entry, n).
void MainFormEditingTest::descriptionsFollowTheCurrentEntry() {
  TypeMenu("Alg", {"Solve"});
  test::Click(ui().Description(1));
  test::Type("solve(x=1,x)");
  test::Click(ui().Description(2));
  // Leaving a description that changed stores it and rebuilds at once.
  QCOMPARE(doc().Menus(1).Description(1, 1), std::string("solve(x=1,x)"));
  // Description 1 sits after the first 0xA8 byte behind "Solve", and the rest of the eight bytes
  // follow it.
  QVERIFY(Bytes(ui().tiprogram).find("Solve\xA8solve(x=1,x)\xA8\xA8") != std::string::npos);
  test::Type("two");
  // Clicking entry 2 stores description 2 of entry 1, then shows entry 2's descriptions, which are
  // still empty.
  test::Click(ui().Item(2));
  QCOMPARE(doc().Menus(1).Description(1, 2), std::string("two"));
  QVERIFY(Bytes(ui().tiprogram).find("Solve\xA8solve(x=1,x)\xA8two") != std::string::npos);
  QCOMPARE(ui().Description(1)->text(), QString());

  test::Type("Factor");
  test::Click(ui().Description(1));
  test::Type("factor(x)");
  test::Click(ui().Item(1));
  // Coming back to entry 1 shows both of its descriptions again. Leaving Description 1 stored
  // "factor(x)" as entry 2's first description, and its second one stays empty.
  QCOMPARE(ui().Description(1)->text(), QString("solve(x=1,x)"));
  QCOMPARE(ui().Description(2)->text(), QString("two"));
  QCOMPARE(doc().Menus(1).Description(2, 1), std::string("factor(x)"));
  QCOMPARE(doc().Menus(1).Description(2, 2), std::string());
  QVERIFY(Bytes(ui().tiprogram).find("Solve\xA8solve(x=1,x)\xA8two") != std::string::npos);
}

void MainFormEditingTest::nextStoresTypedDescription_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Menu + button") << "button";
  QTest::newRow("Next chosen from the menu") << "menu";
  QTest::newRow("Next triggered without focus change") << "trigger";
}

// A button click that moves the focus, a menu pick and a bare trigger() that moves no focus: each
// must store the description still being typed before going to menu 2.
void MainFormEditingTest::nextStoresTypedDescription() {
  QFETCH(QString, how);
  TypeMenu("Alg", {"Solve"});
  test::Click(ui().Description(1));
  test::Type("d1");
  if (how == "button") {
    test::Click(ui().Command3);
  } else if (how == "menu") {
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().NextMenubar));
  } else {
    ui().NextMenubar->trigger();
  }
  // The description lands on menu 1, and menu 2 opens empty with entry 1 current and red.
  QCOMPARE(doc().Menus(1).Description(1, 1), std::string("d1"));
  QCOMPARE(doc().MenuCount, 1);
  QCOMPARE(doc().CurrentMenu, 2);
  QCOMPARE(ui().CurrentLable->text(), QString("2"));
  QCOMPARE(ui().Text5->text(), QString("1"));
  QCOMPARE(ui().Title->text(), QString());
  QCOMPARE(ui().Item(1)->text(), QString());
  QCOMPARE(ui().Description(1)->text(), QString());
  QCOMPARE(ui().Item(1)->palette().color(QPalette::Text), kRedText);
  QVERIFY(Bytes(ui().tiprogram)
              .find("Solve\xA8"
                    "d1") != std::string::npos);

  // And back: the first menu shows again with entry 1's descriptions.
  ui().PreviousMenubar->trigger();
  // Previous shows menu 1 with entry 1 current, so Description(1) shows its "d1".
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(ui().Description(1)->text(), QString("d1"));
}

void MainFormEditingTest::menuPlusAndMinusBounds() {
  // No name has been typed, so there is no menu and Menu + stays on menu 1.
  test::Click(ui().Command3);  // no menu name: no menu to step past
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(doc().CurrentMenu, 1);

  // After menu m is named and Menu + clicked, the count is m and the counter shows min(m + 1, 8).
  // For m = 8 it stays at 8 and the Title still shows M8.
  for (int m = 1; m <= 8; ++m) {
    test::Click(ui().Title);
    test::Type(QString("M%1").arg(m));
    test::Click(ui().Command3);
    QCOMPARE(doc().MenuCount, m);
    QCOMPARE(ui().CurrentLable->text(), QString::number(qMin(m + 1, 8)));
  }
  QCOMPARE(ui().Title->text(), QString("M8"));  // menu 8 is the last

  // Menu - steps back one menu at a time; six more clicks reach M1, and one more at menu 1 stays
  // there.
  test::Click(ui().Command4);
  QCOMPARE(ui().CurrentLable->text(), QString("7"));
  QCOMPARE(ui().Title->text(), QString("M7"));
  for (int m = 6; m >= 1; --m) test::Click(ui().Command4);
  QCOMPARE(ui().Title->text(), QString("M1"));
  test::Click(ui().Command4);
  QCOMPARE(doc().CurrentMenu, 1);

  // A menu whose name was emptied is not stored, and the step past it stops.
  test::Click(ui().Command3);
  // Trace: from menu 1, Menu + shows M2, the name is cleared, and Menu + again leaves the stored
  // name "M2" in place and lands on menu 3.
  ui().Title->clear();
  test::Click(ui().Command3);
  QCOMPARE(doc().Menus(2).Title, std::string("M2"));
  QCOMPARE(doc().CurrentMenu, 3);
}

// Options 1 and 2 give these whole program texts for Alg with Solve; option 0, the matrix form, is
// checked through MatrixOfOneMenu.
void MainFormEditingTest::optionButtonsChooseTheForm_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("program");
  QTest::newRow("Std Toolbar") << 1
                               << ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":EndCustm:CustmOn:"
                                  "EndPrgm";
  // In this form each entry gets a label, a1 for entry 1, whose code calls ins with its
  // description; with no description typed, ins gets an empty string.
  QTest::newRow("EQW Toolbar")
      << 2
      << ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
         "Title\"Alg\":Item\"Solve\",a1:EndTBar:Return:Lbl a1:ins(\"\"):return:EndPrgm";
}

// Going back to option 0 rebuilds the matrix, so choosing a form alone rebuilds the box.
void MainFormEditingTest::optionButtonsChooseTheForm() {
  QFETCH(int, option);
  QFETCH(QString, program);
  TypeMenu("Alg", {"Solve"});
  test::Click(ui().ProgramOption(option));
  QVERIFY(ui().ProgramOption(option)->isChecked());
  QCOMPARE(ui().tiprogram->toPlainText(), program);
  test::Click(ui().ProgramOption(0));
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Alg", {"Solve"}));
}

// At 15 twips per pixel: 120/15 = 8, 4920/15 = 328, 8895/15 = 593, 1125/15 = 75; enlarged, 100/15
// gives 7 and 5900/15 gives 393.
void MainFormEditingTest::programBoxEnlargesAndRestores() {
  const QRect normal(8, 328, 593, 75);   // 120, 4920, 8895 x 1125 twips
  const QRect enlarged(8, 7, 593, 393);  // top 100, height 5900 twips
  QCOMPARE(ui().tiprogram->geometry(), normal);
  // Each single click on the box switches its size.
  test::Click(ui().tiprogram);
  QCOMPARE(ui().tiprogram->geometry(), enlarged);
  // Enlarged, it covers the description fields but not the bottom strip.
  QWidget* client = form_->centralWidget();
  const QPoint onDescription =
      ui().Description(1)->mapTo(client, ui().Description(1)->rect().center());
  // The point at the centre of description 1 now finds the box's viewport, so the enlarged box
  // lies on top of it.
  QCOMPARE(client->childAt(onDescription), ui().tiprogram->viewport());
  const QPoint onCopy = ui().CopyClipboardCmd->geometry().center();
  // The Copy button stays the widget found at its own centre, so it can still be clicked.
  QCOMPARE(client->childAt(onCopy), ui().CopyClipboardCmd);

  test::Click(ui().tiprogram);
  QCOMPARE(ui().tiprogram->geometry(), normal);
  // A double click is one click and a double click: one switch.
  test::DoubleClick(ui().tiprogram);
  QCOMPARE(ui().tiprogram->geometry(), enlarged);
}

void MainFormEditingTest::copyTakesHandEditsUntilNextRebuild() {
  TypeMenu("Alg");
  test::PressKey(Qt::Key_Tab);
  const std::string built = MatrixOfOneMenu("Alg", {});
  test::Click(ui().tiprogram);
  // Ctrl+End moves the cursor to the end of the box, so the typed text is added after the built
  // program.
  test::PressKey(Qt::Key_End, Qt::ControlModifier);
  test::Type(" :Disp \"hi\"");

  test::Click(ui().CopyClipboardCmd);
  QCOMPARE(platform_->clipboard, built + " :Disp \"hi\"");
  // The clipboard was cleared before the last put.
  QVERIFY(platform_->clearedBeforeLastPut);

  platform_->clipboard.clear();
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().clipboardmenubar));
  QCOMPARE(platform_->clipboard, built + " :Disp \"hi\"");
  // Two copies so far, each with one clear and one put.
  QCOMPARE(platform_->clipboardPuts, 2);
  QCOMPARE(platform_->clipboardClears, 2);

  // Moving through fields that stay as they were keeps the hand edit.
  test::Click(ui().Title);
  test::Click(ui().Item(1));
  test::Click(ui().Description(1));
  test::Click(ui().Title);
  QCOMPARE(Bytes(ui().tiprogram), built + " :Disp \"hi\"");

  // A change rebuilds, and the hand edit is gone.
  test::Type("x");
  test::Click(ui().Item(1));
  QCOMPARE(Bytes(ui().tiprogram), MatrixOfOneMenu("Algx", {}));
  ui().clipboardmenubar->trigger();
  QCOMPARE(platform_->clipboard, MatrixOfOneMenu("Algx", {}));
}

// The box shows CR as a line break and a no-break space as a blank; an
// unedited program is copied with its own bytes all the same.
void MainFormEditingTest::copyKeepsBytesTheBoxCannotShow() {
  // EditDoc writes the document directly, past the fields, so the title holds a CR and the byte
  // 0xA0 as they are.
  EditDoc([](MenuBar& bar) {
    bar.MenuCount = 1;
    bar.Menus(1).Title =
        "a\rb\xA0"
        "c";
  });
  // Choosing the standard form rebuilds from the document, so the box holds a program nobody has
  // edited by hand.
  test::Click(ui().ProgramOption(1));
  test::Click(ui().CopyClipboardCmd);
  // Compared byte for byte: the CR and the 0xA0 are both inside the copied title.
  QCOMPARE(platform_->clipboard, std::string(":():Prgm:Custom:Title\"a\rb\xA0"
                                             "c\":EndCustm:CustmOn:EndPrgm"));
}

// Each row gives a fragment the copy must hold: in the matrix form, the entry and its description
// after a 0xA8 byte; in the EQW form, the description inside ins("...").
void MainFormEditingTest::copyRightAfterTypingHoldsTheText_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("how");
  QTest::addColumn<QByteArray>("copied");
  const QByteArray matrix = "\"Solve\xA8solve(x^2=4,x)\xA8";
  const QByteArray eqw = "ins(\"solve(x^2=4,x)\")";
  QTest::newRow("matrix, Copy button") << 0 << "button" << matrix;
  QTest::newRow("matrix, Calculator menu") << 0 << "menu" << matrix;
  QTest::newRow("EQW, Copy button") << 2 << "button" << eqw;
  QTest::newRow("EQW, menu entry without a focus change") << 2 << "trigger" << eqw;
  // The standard form carries names and entries only: the entry typed last.
  QTest::newRow("standard, Copy button") << 1 << "button" << QByteArray("Item\"Solve\":");
  QTest::newRow("standard, Calculator menu") << 1 << "menu" << QByteArray("Item\"Solve\":");
}

// The field typed last is still being edited when Copy is chosen; its text is
// part of the copy all the same.
void MainFormEditingTest::copyRightAfterTypingHoldsTheText() {
  QFETCH(int, option);
  QFETCH(QString, how);
  QFETCH(QByteArray, copied);
  test::Click(ui().ProgramOption(option));
  test::Click(ui().Title);
  test::Type("Algebra");
  test::Click(ui().Item(1));
  // The standard form carries no descriptions, so only the entry is typed; otherwise the
  // description is left in edit when Copy comes.
  if (option == 1) {
    test::Type("Solve");
  } else {
    test::Type("Solve");
    test::Click(ui().Description(1));
    test::Type("solve(x^2=4,x)");
  }
  if (how == "button")
    test::Click(ui().CopyClipboardCmd);
  else if (how == "menu")
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().clipboardmenubar));
  else
    ui().clipboardmenubar->trigger();
  // On failure the whole clipboard text is printed.
  QVERIFY2(platform_->clipboard.find(copied.toStdString()) != std::string::npos,
           platform_->clipboard.c_str());
  // What was copied is what the box shows.
  QCOMPARE(platform_->clipboard, Bytes(ui().tiprogram));
  // No text holds a quote, so no message follows the copy.
  QVERIFY(platform_->messages.empty());
}

// Each row gives a field's object name, the hint while it holds a quote, and the hint it has
// without one.
void MainFormEditingTest::quoteIsNamedWhereItIsTyped_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QString>("plainHint");
  QTest::newRow("menu name") << "Title"
                             << "No \" in menu name"
                             << "Enter Menu Name";
  QTest::newRow("entry 10") << "Item_10"
                            << "No \" in entry 10"
                            << "Enter Title Name";
  QTest::newRow("description 8") << "Description_8"
                                 << "No \" in description 8"
                                 << "Enter Description";
}

void MainFormEditingTest::quoteIsNamedWhereItIsTyped() {
  QFETCH(QString, field);
  QFETCH(QString, hint);
  QFETCH(QString, plainHint);
  // Entry 10 is given a text so that it is current and the target field of each row holds text.
  TypeMenu("Alg", {"Solve"});
  test::Click(ui().Item(10));
  test::Type("Last");
  auto* target = form_->findChild<QLineEdit*>(field);
  test::Click(target);
  test::PressKey(Qt::Key_End);
  // The quote goes in before "x": the first Backspace takes the x and keeps the quote hint, and
  // the second takes the quote.
  test::Type("\"x");
  QCOMPARE(ui().comments->text(), hint);
  // The hint fits its box.
  QVERIFY(QFontMetrics(ui().comments->font()).horizontalAdvance(hint) < ui().comments->width());
  // Gone with the quote.
  test::PressKey(Qt::Key_Backspace);
  QCOMPARE(ui().comments->text(), hint);
  test::PressKey(Qt::Key_Backspace);
  QCOMPARE(ui().comments->text(), plainHint);
  // Coming back to a field that holds a quote names it again.
  test::Type("\"");
  test::Click(ui().Title);
  test::Click(target);
  QCOMPARE(ui().comments->text(), hint);
}

// The copy is made all the same; the user is then told where the quotes are.
void MainFormEditingTest::copyNamesTheTextsThatHoldAQuote() {
  // The menu name and entry 2 hold quotes; entry 1 holds none, so it must not be named.
  TypeMenu("Say \"hi\"", {"Solve", "x\"y"});
  test::Click(ui().CopyClipboardCmd);
  QVERIFY(platform_->clipboard.find("Say \"hi\"") != std::string::npos);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  const std::string& message = platform_->messages.front();
  // Each place is named with its text in parentheses.
  QVERIFY2(message.find("menu 1 (Say \"hi\")\n") != std::string::npos, message.c_str());
  QVERIFY2(message.find("entry 2 (x\"y)") != std::string::npos, message.c_str());
  QVERIFY2(message.find("entry 1") == std::string::npos, message.c_str());
}

void MainFormEditingTest::statusLineConfirmsCopies() {
  // The status bar comes from the main window and shows copy messages.
  QStatusBar* status = form_->statusBar();
  QVERIFY(status->isVisible());
  // The status line comes below the client area, which keeps its size.
  QCOMPARE(form_->centralWidget()->size(), QSize(614, 427));
  QVERIFY(status->geometry().top() >= form_->centralWidget()->geometry().bottom());
  QVERIFY(form_->height() >= form_->menuBar()->height() + 427 + status->height());

  TypeMenu("Alg", {"Solve"});
  test::Click(ui().ProgramOption(1));
  test::Click(ui().CopyClipboardCmd);
  // 63 counts as 9 for :():Prgm:, 7 for Custom:, 11 for Title"Alg":, 12 for Item"Solve":, 9 for
  // EndCustm:, 8 for CustmOn: and 7 for EndPrgm.
  QCOMPARE(status->currentMessage(), QString("Program copied (63 characters)"));
  // Five more menus, each with ten entries of 18 letters, push the copy past 1000 bytes, so the
  // count is shown with an English thousands separator.
  const QStringList entries(10, QString(18, QChar('e')));
  for (int m = 2; m <= 6; ++m) {
    test::Click(ui().Command3);
    TypeMenu(QString("M%1").arg(m), entries);
  }
  test::Click(ui().CopyClipboardCmd);
  QCOMPARE(status->currentMessage(),
           QString("Program copied (%1 characters)")
               .arg(QLocale(QLocale::English)
                        .toString(static_cast<qlonglong>(platform_->clipboard.size()))));
  QVERIFY(platform_->clipboard.size() >= 1000);
  QVERIFY(status->currentMessage().contains(','));

  // After Command7, one click on Symbols(40) puts the single byte 0xBB on the clipboard, and the
  // status line says where it was put as well.
  test::Click(ui().Command7);
  QTest::mouseClick(ui().Symbols(40), Qt::LeftButton);
  QCOMPARE(platform_->clipboard, std::string("\xBB"));
  // It also went in where the user was typing: the last entry of menu 6.
  QCOMPARE(status->currentMessage(),
           QString("Inserted %1 into Title 10; also copied for Ctrl+V").arg(BytesToText("\xBB")));
}

// Four characters are typed but only three bytes follow the built program: one of the four has no
// byte and the box refuses it.
void MainFormEditingTest::programBoxRefusesCharactersWithoutByte() {
  TypeMenu("Alg", {});
  test::Click(ui().tiprogram);
  test::PressKey(Qt::Key_End, Qt::ControlModifier);
  test::Type(QString::fromUtf8("x\u0394\u20AC\u2192"));
  ui().clipboardmenubar->trigger();
  QCOMPARE(platform_->clipboard, MatrixOfOneMenu("Alg", {}) + "x\x84\xBB");
}

// Both rows answer the same question with Discard; only the way New is chosen differs.
void MainFormEditingTest::resetClearsTheBar_data() {
  QTest::addColumn<bool>("fromMenu");
  QTest::newRow("New Menu button") << false;
  QTest::newRow("New Menu Bar from the menu") << true;
}

// Before New, the bar has two menus, a description, a file name, the third form and the About
// panel shown, so each of these can be checked as reset.
void MainFormEditingTest::resetClearsTheBar() {
  QFETCH(bool, fromMenu);
  TypeMenu("Alg", {"Solve", "Factor"});
  test::Click(ui().Description(1));
  test::Type("factor(x)");
  test::Click(ui().Command3);
  TypeMenu("Calc", {"Deriv"});
  test::Click(ui().FileNameTxt);
  test::Type("bar1");
  test::Click(ui().ProgramOption(2));
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().helpmenubar, ui().aboutmenu));
  QVERIFY(ui().FrameAbout->isVisible());

  platform_->answers = {"Discard"};
  if (fromMenu) {
    // The click first moves the focus into entry 1, so the menu pick starts from an entry field.
    test::Click(ui().Item(1));
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().NewMenubar));
  } else {
    test::Click(ui().Command2);
  }
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(doc().CurrentMenu, 1);
  QCOMPARE(doc().CurrentItem, 1);
  // All eight menu records are back to a default MenuRecord.
  for (int p = 1; p <= 8; ++p) QVERIFY(doc().Menus(p) == MenuRecord{});
  QCOMPARE(ui().Title->text(), QString());
  for (int k = 1; k <= 10; ++k) QCOMPARE(ui().Item(k)->text(), QString());
  for (int n = 1; n <= 8; ++n) QCOMPARE(ui().Description(n)->text(), QString());
  QCOMPARE(ui().FileNameTxt->text(), QString());
  QCOMPARE(ui().tiprogram->toPlainText(), QString("No Menu Entered"));
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(ui().Text5->text(), QString("1"));
  QVERIFY(ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().FrameAbout->isVisible());
  for (int k = 1; k <= 10; ++k)
    QCOMPARE(ui().Item(k)->palette().color(QPalette::Text) == kRedText, k == 1);
  QVERIFY(ui().ProgramOption(2)->isChecked());  // the form is not part of the bar
}

// The About text must name the program, its version and its licence; a click on that text, or on
// Command9, brings back the descriptions panel.
void MainFormEditingTest::descriptionAndAboutPanels() {
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().helpmenubar, ui().aboutmenu));
  QVERIFY(ui().FrameAbout->isVisible());
  QVERIFY(!ui().FrameDescriptions->isVisible());
  QVERIFY(ui().Text3->toPlainText().contains("Corvella"));
  QVERIFY(ui().Text3->toPlainText().contains(kVersionText));
  QVERIFY(ui().Text3->toPlainText().contains("GPL-3.0-or-later"));
  test::Click(ui().Text3);
  QVERIFY(ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().FrameAbout->isVisible());

  ui().aboutmenu->trigger();
  QVERIFY(ui().FrameAbout->isVisible());
  test::Click(ui().Command9);
  QVERIFY(ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().FrameAbout->isVisible());
  QVERIFY(!ui().Text2->isVisible());
}

// The File menu is opened by a click on its title in the menu bar, then Exit by a click in the
// popup. Nothing was typed, so nothing is asked.
void MainFormEditingTest::exitEndsAtOnce() {
  QVERIFY(!platform_->ended);
  QTest::mouseClick(form_->menuBar(), Qt::LeftButton, {},
                    form_->menuBar()->actionGeometry(ui().FileMenubar->menuAction()).center());
  QTRY_VERIFY(ui().FileMenubar->isVisible());
  QTest::mouseClick(ui().FileMenubar, Qt::LeftButton, {},
                    ui().FileMenubar->actionGeometry(ui().ExitMenubar).center());
  QVERIFY(platform_->ended);
}

// The limits are 25 for a menu name, 35 for an entry, 48 for a description and 8 for the file
// name.
void MainFormEditingTest::typedTextsAreCut_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("limit");
  QTest::newRow("menu name") << "Title" << 25;
  QTest::newRow("entry") << "Item_1" << 35;
  QTest::newRow("description") << "Description_1" << 48;
  QTest::newRow("file name") << "FileNameTxt" << 8;
}

void MainFormEditingTest::typedTextsAreCut() {
  QFETCH(QString, field);
  QFETCH(int, limit);
  TypeMenu("Alg", {"Solve"});
  auto* target = form_->findChild<QLineEdit*>(field);
  test::Click(target);
  target->selectAll();
  // Sixty letters are typed over a selected text; the field keeps only its limit.
  test::Type(QString(60, QChar('w')));
  QCOMPARE(target->text(), QString(limit, QChar('w')));
}

// The document holds texts of 40, 40 and 60 characters. Menu + then Menu - shows menu 1, cut to
// 25, 35 and 48, while the document keeps 40 until the fields are left.
void MainFormEditingTest::loadedLongTextsShowAndStoreCut() {
  EditDoc([](MenuBar& bar) {
    bar.MenuCount = 1;
    bar.Menus(1).Title = std::string(40, 'T');
    bar.Menus(1).Item(1) = std::string(40, 'i');
    bar.Menus(1).Description(1, 1) = std::string(60, 'd');
  });
  test::Click(ui().Command3);  // to menu 2 and back shows menu 1
  test::Click(ui().Command4);
  QCOMPARE(ui().Title->text(), QString(25, QChar('T')));
  QCOMPARE(ui().Item(1)->text(), QString(35, QChar('i')));
  QCOMPARE(ui().Description(1)->text(), QString(48, QChar('d')));
  QCOMPARE(doc().Menus(1).Title.size(), std::size_t{40});  // not stored yet

  // Leaving entry 1, description 1 and then entry 2 stores all three cut texts, the title among
  // them, though its field was never entered.
  test::Click(ui().Item(1));
  test::Click(ui().Description(1));
  test::Click(ui().Item(2));
  QCOMPARE(doc().Menus(1).Title, std::string(25, 'T'));
  QCOMPARE(doc().Menus(1).Item(1), std::string(35, 'i'));
  QCOMPARE(doc().Menus(1).Description(1, 1), std::string(48, 'd'));
}

// Bytes 0x00-0xFF put into the fields by the window come back unchanged
// when the fields are stored again.
void MainFormEditingTest::everyByteSurvivesTheFields() {
  // The 256 bytes 0 to 255, cut into slices for the menu's texts.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  MenuRecord menu;
  // "A" followed by the last six bytes, 250 to 255.
  menu.Title = "A" + all.substr(250);
  // Entry k takes 35 bytes from (k - 1) * 35; entry 8 starts at 245 and, cut short by substr,
  // holds only bytes 245 to 255.
  for (int k = 1; k <= 8; ++k)
    menu.Item(k) = all.substr(static_cast<std::size_t>((k - 1) * 35), 35);
  // Description n of entry 1 takes 48 bytes from (n - 1) * 48: five full slices cover 0 to 239 and
  // the sixth covers 240 to 255.
  for (int n = 1; n <= 6; ++n)
    menu.Description(1, n) = all.substr(static_cast<std::size_t>((n - 1) * 48), 48);
  EditDoc([&menu](MenuBar& bar) {
    bar.MenuCount = 1;
    bar.Menus(1) = menu;
  });

  // Menu + then Menu - loads the menu into the fields; each later click leaves a field, and the
  // stored record must then equal the original.
  test::Click(ui().Command3);
  test::Click(ui().Command4);
  test::Click(ui().Item(1));
  test::Click(ui().Description(1));
  test::Click(ui().Description(2));
  test::Click(ui().Item(2));
  QCOMPARE(doc().Menus(1), menu);
}

// Opening a menu and closing it takes the focus away and gives it back:
// the field's rules may run more than once and change nothing more.
void MainFormEditingTest::openingAMenuTwiceChangesNothing() {
  // "f" goes into description 1 of entry 1, then "s" is added to entry 2 and left in edit.
  TypeMenu("Alg", {"Solve", "Factor"});
  test::Click(ui().Description(1));
  test::Type("f");
  test::Click(ui().Item(2));
  test::PressKey(Qt::Key_End);
  test::Type("s");
  // Each open and close takes the focus from entry 2 and gives it back; after two rounds the "s"
  // is stored once and nothing else moves.
  for (int i = 0; i < 2; ++i) QVERIFY(test::OpenAndCloseMenu(form_.get(), ui().MenuMenubar));
  QCOMPARE(test::FocusName(), QString("Item_2"));
  QCOMPARE(doc().MenuCount, 1);
  QCOMPARE(doc().CurrentItem, 2);
  QCOMPARE(doc().Menus(1).Item(2), std::string("Factors"));
  QCOMPARE(doc().Menus(1).Description(2, 1), std::string("f"));
  QCOMPARE(ui().Description(1)->text(), QString("f"));
  // The program box was rebuilt with the stored entry.
  QCOMPARE(Bytes(ui().tiprogram).find("Factors") != std::string::npos, true);
}

// After "Factor", entry 2 is current, so "d" is its first description; moving to description 2 and
// back stores it.
void MainFormEditingTest::switchingWindowsKeepsTheDocument() {
  TypeMenu("Alg", {"Solve", "Factor"});
  test::Click(ui().Description(1));
  test::Type("d");
  test::Click(ui().Description(2));
  test::Click(ui().Description(1));
  const MenuRecord before = doc().Menus(1);
  const QString program = ui().tiprogram->toPlainText();
  QVERIFY(program.contains("Factor\u00A9d"));

  QWidget other;
  other.resize(100, 100);
  // Two rounds of showing another window and coming back must leave the focus, the hint, the
  // current entry and the program box unchanged.
  for (int i = 0; i < 2; ++i) {
    QVERIFY(test::ShowActive(&other));
    QVERIFY(test::Reactivate(form_.get()));
  }
  QCOMPARE(test::FocusName(), QString("Description_1"));
  QCOMPARE(ui().comments->text(), QString("Enter Description"));
  QCOMPARE(doc().CurrentItem, 2);
  QCOMPARE(doc().Menus(1).Description(2, 1), std::string("d"));
  QCOMPARE(doc().Menus(1).Item(2), before.Item(2));
  QCOMPARE(ui().tiprogram->toPlainText(), program);

  // Hand edits in the program box survive a switch as well.
  test::Click(ui().tiprogram);
  test::PressKey(Qt::Key_End, Qt::ControlModifier);
  test::Type("!");
  QVERIFY(test::ShowActive(&other));
  QVERIFY(test::Reactivate(form_.get()));
  QCOMPARE(ui().tiprogram->toPlainText(), program + "!");
}

// A click on another field of the inactive window (after a palette click, say)
// lands before the window is active again, so the field only hears of the
// focus when the window comes back: that is still the user entering it.
void MainFormEditingTest::clickIntoInactiveWindowEntersTheField() {
  // The last entry typed, entry 3, is current.
  TypeMenu("Alg", {"Solve", "Factor", "Expand"});
  QCOMPARE(doc().CurrentItem, 3);

  QWidget other;
  other.resize(100, 100);
  QVERIFY(test::ShowActive(&other));
  // The click lands while the other window is active; once the main window is active again, entry
  // 1 is current, counted, red and hinted.
  test::Click(ui().Item(1));
  QVERIFY(test::Reactivate(form_.get()));
  QCOMPARE(test::FocusName(), QString("Item_1"));
  QCOMPARE(doc().CurrentItem, 1);
  QCOMPARE(ui().Text5->text(), QString("1"));
  QCOMPARE(ui().comments->text(), QString("Enter Title Name"));
  QCOMPARE(ui().Item(1)->palette().color(QPalette::Text), kRedText);

  QVERIFY(test::ShowActive(&other));
  // The same holds for description 2: the "x" typed after it is stored as entry 1's second
  // description when entry 2 is clicked, and entry 3 gets none.
  test::Click(ui().Description(2));
  QVERIFY(test::Reactivate(form_.get()));
  test::Type("x");
  QCOMPARE(ui().comments->text(), QString("Enter Description"));
  test::Click(ui().Item(2));
  QCOMPARE(doc().Menus(1).Description(1, 2), std::string("x"));
  QCOMPARE(doc().Menus(1).Description(3, 2), std::string());
}

}  // namespace corvella

// Builds the main that runs every private slot of MainFormEditingTest.
QTEST_MAIN(corvella::MainFormEditingTest)
#include "main_form_editing_test.moc"
