// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through the keyboard and a screen reader's eyes: the Tab
// order, fields that wait until they may be used, mnemonics and F10,
// accessible names, palettes that insert where the user types, the Load
// panel's highlighted file, input taken as far as it can be, Open and Save
// As, and texts that fit.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "../link/fake_link.h"
#include "platform/shown_text.h"
#include "storage/menu_bar_file.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// What a keyboard user can work: buttons, lists and text controls that take
// typing. Of a group of option buttons only the chosen one is a Tab stop.
bool Operable(const QWidget* control) {
  if (auto* option = qobject_cast<const QRadioButton*>(control)) return option->isChecked();
  if (auto* field = qobject_cast<const QLineEdit*>(control)) return !field->isReadOnly();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return !box->isReadOnly();
  return qobject_cast<const QAbstractButton*>(control) ||
         qobject_cast<const QAbstractItemView*>(control);
}

// Texts that only inform.
bool ReadOnlyText(const QWidget* control) {
  if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->isReadOnly();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->isReadOnly();
  return qobject_cast<const QLabel*>(control);
}

QString AccessibleName(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face ? face->text(QAccessible::Name) : QString();
}

QString StatusText(const MainForm& form) { return form.statusBar()->currentMessage(); }

}  // namespace

class KeyboardAccessTest : public test::WindowTest {
  Q_OBJECT

 public:
  KeyboardAccessTest() : WindowTest(true) {}

 private slots:
  void tabReachesEveryOperableControlOnce_data();
  void tabReachesEveryOperableControlOnce();
  void tabGoesThroughEachEntrysDescriptions();
  void fieldsWaitDisabledUntilTheyMayBeUsed();
  void readOnlyTextsTakeNoTyping();
  void everyControlHasAName();
  void mnemonicsAndF10OpenTheMenus();
  void buttonMnemonicsDoNotClash();
  void mathFunctionsByKeyboard();
  void paletteInsertsAtTheCursorOfTheLastField();
  void paletteInsertsIntoAHiddenDescription();
  void paletteWindowInsertsIntoTheMainWindow();
  void paletteWindowsTakeTheFocusAndGiveItBack();
  void mainWindowKeysWorkInPaletteWindows();
  void everyControlOfEveryWindowHasAName();
  void everyControlOfEveryDialogHasAName();
  void loadAndDeleteActOnTheHighlightedFile();
  void pasteIsTakenAsFarAsItCan();
  void tooLongFileNameIsRefusedWithAMessage();
  void textsPastTheirLengthAreNamed();
  void dotDotFileNameIsExplained();
  void openAndSaveAsReachAnyFolder();
  void openAsksAboutUnsavedChanges();
  void programBoxScrollsAboveTheCopyButton();
  void panelTextsFitAt800x600();

 protected:
  void Prepare() override { Write("commands.txt", "ClrHome,\"Disp x,y\"\r\nClrIO\r\n"); }

 private:
  // Presses Tab (or Shift+Tab) until the focus comes back to where it
  // started; the names of the controls met on the way, the start first.
  QStringList Walk(bool forward);
  // A name for the menu and a first entry, so that every field is usable;
  // with all ten entries the descriptions stay usable whichever is current.
  void TypeMenu(int entries = 1);
};

QStringList KeyboardAccessTest::Walk(bool forward) {
  const QString start = test::FocusName();
  QStringList walked = {start};
  for (int step = 0; step < 250; ++step) {
    test::PressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
    if (test::FocusName() == start) return walked;
    walked << test::FocusName();
  }
  return walked << "(no way back to the start)";
}

void KeyboardAccessTest::TypeMenu(int entries) {
  test::Click(ui().Title);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  test::Type("Solve");
  for (int k = 2; k <= entries; ++k) {
    test::Click(ui().Item(k));
    test::Type(QString("e%1").arg(k));
  }
  test::Click(ui().Item(1));
}

void KeyboardAccessTest::tabReachesEveryOperableControlOnce_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<bool>("named");
  QTest::newRow("fresh page") << "" << false;
  QTest::newRow("descriptions") << "" << true;
  QTest::newRow("math") << "Command7" << true;
  QTest::newRow("symbols") << "SymbolsCmd" << true;
  QTest::newRow("custom") << "CustomCmd" << true;
  QTest::newRow("commands") << "CommandsCmd" << true;
  QTest::newRow("load") << "Command1" << true;
}

// Tab walks every visible operable control and comes back, and Shift+Tab
// walks the same way backwards; no text that only informs is met. Only the
// descriptions are met more than once: after each entry that holds a text.
// The Load panel covers the disk controls: Tab passes them by.
void KeyboardAccessTest::tabReachesEveryOperableControlOnce() {
  QFETCH(QString, panel);
  QFETCH(bool, named);
  if (named) TypeMenu(10);
  if (!panel.isEmpty()) test::Click(form_->findChild<QWidget*>(panel));
  test::Click(ui().tiprogram);
  test::Click(ui().tiprogram);  // back to its normal size

  const QStringList walked = Walk(true);
  QStringList back = Walk(false);
  back = back.mid(1);
  std::reverse(back.begin(), back.end());
  QCOMPARE(back, walked.mid(1));

  const QSet<QString> covered = {"SaveCmd", "Command1", "FileNameTxt", "Command2"};
  QStringList expected;
  for (QWidget* control : form_->centralWidget()->findChildren<QWidget*>()) {
    if (!control->isVisible() || !control->isEnabled()) continue;
    QVERIFY2(!ReadOnlyText(control) || !walked.contains(control->objectName()),
             qPrintable(control->objectName()));
    if (!Operable(control)) continue;
    if (panel == "Command1" && covered.contains(control->objectName())) continue;
    expected << control->objectName();
  }
  // The problems pane below the client area is walked as well.
  expected << "ProblemList";
  for (const QString& name : walked)
    QVERIFY2(walked.count(name) == 1 || name.startsWith("Description_"), qPrintable(name));
  QStringList sortedWalk = walked;
  sortedWalk.removeDuplicates();
  sortedWalk.sort();
  expected.sort();
  QCOMPARE(sortedWalk, expected);
  if (!named) QVERIFY(!walked.contains("Item_1") && !walked.contains("Description_1"));
  if (panel == "Command7") QVERIFY(walked.contains("Symbols_33"));
}

// From an entry with text, Tab goes through its descriptions and on to the
// next entry; an empty entry passes them by. What is typed there belongs to
// that entry. Shift+Tab walks the same way back.
void KeyboardAccessTest::tabGoesThroughEachEntrysDescriptions() {
  TypeMenu(3);
  test::Click(ui().Item(2));
  QStringList descriptions;
  for (int n = 1; n <= 8; ++n) descriptions << QString("Description_%1").arg(n);
  QStringList expected = descriptions;
  expected << "Item_3" << descriptions;
  for (int k = 4; k <= 10; ++k) expected << QString("Item_%1").arg(k);
  expected << "SaveCmd";

  QStringList walked;
  for (int step = 0; step < expected.size(); ++step) {
    test::PressKey(Qt::Key_Tab);
    walked << test::FocusName();
    if (step == 0) test::Type("x=2");
    if (step == 9) test::Type("x=3");
  }
  QCOMPARE(walked, expected);
  QCOMPARE(doc().Menus(1).Description(2, 1), std::string("x=2"));
  QCOMPARE(doc().Menus(1).Description(3, 1), std::string("x=3"));

  QStringList back;
  for (int step = 0; step < expected.size(); ++step) {
    test::PressKey(Qt::Key_Backtab);
    back << test::FocusName();
  }
  expected.removeLast();
  std::reverse(expected.begin(), expected.end());
  QCOMPARE(back, expected << "Item_2");
  QCOMPARE(ui().Description(1)->text(), QString("x=2"));
}

// A fresh page: the entries wait for a menu name, the descriptions for an
// entry; the fields are disabled meanwhile (so Tab passes them by) and the
// hint says what to fill in. Emptying the name disables the entries again.
void KeyboardAccessTest::fieldsWaitDisabledUntilTheyMayBeUsed() {
  QCOMPARE(test::FocusName(), QString("Title"));
  QVERIFY(!ui().Item(1)->isEnabled() && !ui().Item(10)->isEnabled());
  QVERIFY(!ui().Description(1)->isEnabled());
  QCOMPARE(ui().comments->text(), QString("Enter Menu Name"));
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("SaveCmd"));

  test::Click(ui().Title);
  test::Type("Alg");
  for (int k = 1; k <= 10; ++k) QVERIFY(ui().Item(k)->isEnabled());
  QVERIFY(!ui().Description(1)->isEnabled());
  // The empty tenth entry no longer holds the focus: Tab goes on.
  test::Click(ui().Item(10));
  QCOMPARE(ui().comments->text(), QString("Enter Title Name"));
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("SaveCmd"));
  test::Click(ui().Item(10));
  test::Type("x");
  for (int n = 1; n <= 8; ++n) QVERIFY(ui().Description(n)->isEnabled());
  test::PressKey(Qt::Key_Backspace);
  QVERIFY(!ui().Description(1)->isEnabled());

  test::Click(ui().Title);
  test::PressKey(Qt::Key_A, Qt::ControlModifier);
  test::PressKey(Qt::Key_Delete);
  QVERIFY(!ui().Item(1)->isEnabled());
  QCOMPARE(test::FocusName(), QString("Title"));
}

void KeyboardAccessTest::readOnlyTextsTakeNoTyping() {
  for (QLineEdit* note : {ui().comments, ui().Text5, ui().Text6, ui().Text1}) {
    const QString before = note->text();
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    QTest::keyClicks(note, "zz");
    QCOMPARE(note->text(), before);
  }
  for (QPlainTextEdit* note : {ui().Text2, ui().Text3, ui().Text4})
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
}

// Every control a user can work or read has a name for a screen reader;
// the fields' names say what they hold.
void KeyboardAccessTest::everyControlHasAName() {
  for (QWidget* control : form_->findChildren<QWidget*>()) {
    if (!Operable(control) && !ReadOnlyText(control) && !qobject_cast<QRadioButton*>(control))
      continue;
    if (control->objectName().startsWith("qt_")) continue;  // Qt's own parts
    if (qobject_cast<QLabel*>(control)) continue;           // labels are read as their text
    QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
  }
  const QList<std::pair<QWidget*, QString>> names = {
      {ui().Title, "Menu name"},
      {ui().Item(3), "Title 3"},
      {ui().Description(1), "Description 1 (equation)"},
      {ui().Description(8), "Description 8"},
      {ui().FileNameTxt, "File name"},
      {ui().tiprogram, "Program text"},
      {ui().List1, "Symbols"},
      {ui().List2, "All commands"},
      {ui().List3, "Custom commands"},
      {ui().CustomAddTxt, "New custom command"},
      {ui().FileListing, "Menu bar files"},
      {ui().comments, "Hint"},
      {ui().Command3, "Menu +"},
      {ui().SaveCmd, "Save"},
      {ui().ProgramOption(1), "Std Toolbar"},
      {ui().Symbols(33), BytesToText("\x8E(") + QString::fromUtf8("\u2026,\u2026,\u2026)")},
  };
  for (const auto& [control, name] : names) QCOMPARE(AccessibleName(control), name);
  // A label names the field it stands beside.
  QCOMPARE(ui().Label3->buddy(), ui().FileNameTxt);
}

// Alt+F opens the File menu instead of typing an "f"; F10 opens the menu bar.
void KeyboardAccessTest::mnemonicsAndF10OpenTheMenus() {
  test::PressKey(Qt::Key_F, Qt::AltModifier);
  QVERIFY(QTest::qWaitFor([this] { return ui().FileMenubar->isVisible(); }, 2000));
  QCOMPARE(ui().Title->text(), QString());
  QTest::keyClick(ui().FileMenubar, Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([this] { return !ui().FileMenubar->isVisible(); }, 2000));
  QVERIFY(test::Reactivate(form_.get()));
  if (form_->menuBar()->hasFocus()) QTest::keyClick(form_->menuBar(), Qt::Key_Escape);

  test::Click(ui().Title);
  test::PressKey(Qt::Key_F10);
  QVERIFY(QTest::qWaitFor([this] { return ui().FileMenubar->isVisible(); }, 2000));
  // Right moves on to the Edit menu, as in any menu bar.
  QTest::keyClick(ui().FileMenubar, Qt::Key_Right);
  QVERIFY(QTest::qWaitFor([this] { return ui().EditMenubar->isVisible(); }, 2000));
  QTest::keyClick(ui().EditMenubar, Qt::Key_Escape);
  QVERIFY(test::Reactivate(form_.get()));
  if (form_->menuBar()->hasFocus()) QTest::keyClick(form_->menuBar(), Qt::Key_Escape);

  // A button's mnemonic works from a field: Alt+Y shows the symbols.
  test::Click(ui().Title);
  test::PressKey(Qt::Key_Y, Qt::AltModifier);
  QTRY_VERIFY(ui().FrameSymbol->isVisible());
  QCOMPARE(ui().Title->text(), QString());
}

// No two mnemonics of the window's buttons and top menus share a letter.
void KeyboardAccessTest::buttonMnemonicsDoNotClash() {
  QStringList captions;
  for (QAction* menu : form_->menuBar()->actions()) captions << menu->text();
  for (QAbstractButton* button : form_->centralWidget()->findChildren<QAbstractButton*>())
    captions << button->text();
  QMap<QChar, QString> letters;
  int marked = 0;
  for (const QString& caption : captions) {
    const qsizetype at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.size()) continue;
    ++marked;
    const QChar letter = caption.at(at + 1).toLower();
    QVERIFY2(!letters.contains(letter), qPrintable(caption + " and " + letters.value(letter)));
    letters.insert(letter, caption);
  }
  QVERIFY(marked >= 20);
}

// The math functions are reached with Tab and chosen with Enter or Space:
// the function goes in at the cursor of the entry being typed, its first
// placeholder selected so that typing replaces it, and onto the clipboard.
void KeyboardAccessTest::mathFunctionsByKeyboard() {
  TypeMenu();
  test::PressKey(Qt::Key_End);
  test::PressKey(Qt::Key_A, Qt::AltModifier);  // Math
  QTRY_VERIFY(ui().FrameMath->isVisible());
  // The palette takes the focus, ready for the keyboard.
  QCOMPARE(test::FocusName(), QString("Symbols_36"));
  for (int step = 0; step < 60 && test::FocusName() != "Symbols_33"; ++step)
    test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("Symbols_33"));
  test::PressKey(Qt::Key_Return);

  const QString placeholder(CharOfByte(0xFF));
  QCOMPARE(test::FocusName(), QString("Item_1"));
  QCOMPARE(ui().Item(1)->text(), "Solve" + BytesToText("\x8E(\xFF,\xFF,\xFF)"));
  QCOMPARE(ui().Item(1)->selectedText(), placeholder);
  QCOMPARE(ui().Item(1)->selectionStart(), 7);
  QCOMPARE(platform_->clipboard, std::string("\x8E(\xFF,\xFF,\xFF)"));
  test::Type("k");
  QCOMPARE(ui().Item(1)->text(), "Solve" + BytesToText("\x8E(k,\xFF,\xFF)"));

  // Space on another function, the palette reached again by its mnemonic.
  test::PressKey(Qt::Key_A, Qt::AltModifier);
  QTRY_COMPARE(test::FocusName(), QString("Symbols_36"));
  for (int step = 0; step < 3; ++step) test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("Symbols_40"));
  test::PressKey(Qt::Key_Space);
  QCOMPARE(ui().Item(1)->text(), "Solve" + BytesToText("\x8E(k\xBB,\xFF,\xFF)"));
  test::PressKey(Qt::Key_Tab);  // leaving the entry stores it
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve\x8E(k\xBB,\xFF,\xFF)"));
}

// A click on a list row inserts at the cursor, replacing a selection.
void KeyboardAccessTest::paletteInsertsAtTheCursorOfTheLastField() {
  test::Click(ui().Title);
  test::Type("ab");
  test::PressKey(Qt::Key_Left);
  test::Click(ui().CommandsCmd);
  const QString row = test::Texts(ui().List2).value(0);
  QVERIFY(!row.isEmpty());
  test::ClickRow(ui().List2, 0);
  QCOMPARE(ui().Title->text(), "a" + row + "b");
  QCOMPARE(test::FocusName(), QString("Title"));
  QCOMPARE(StatusText(*form_),
           QString("Inserted %1 into Menu name; also copied for Ctrl+V").arg(row));
  QCOMPARE(platform_->clipboard, TextToBytes(row));
  // Enter on the current row does the same.
  test::PressKey(Qt::Key_End);
  ui().List2->setFocus();
  ui().List2->setCurrentIndex(ui().List2->model()->index(2, 0));
  test::PressKey(Qt::Key_Return);
  QCOMPARE(ui().Title->text(), "a" + row + "b" + test::Texts(ui().List2).value(2));
}

// The Symbols panel hides the descriptions: the symbol still goes into the
// description being typed, and is stored as leaving the field would.
void KeyboardAccessTest::paletteInsertsIntoAHiddenDescription() {
  Write("symbols.txt", "!\r\n\"\r\n#\r\n");
  TypeMenu();
  test::Click(ui().Description(2));
  test::Type("x=");
  test::Click(ui().CommandsCmd);
  QVERIFY(!ui().Description(2)->isVisible());
  test::ClickRow(ui().List2, 2);
  const std::string row = TextToBytes(test::Texts(ui().List2).value(2));
  QCOMPARE(TextToBytes(ui().Description(2)->text()), "x=" + row);
  QCOMPARE(doc().Menus(1).Description(1, 2), "x=" + row);
  QVERIFY(StatusText(*form_).contains("into Description 2"));
}

// On a tall screen the palettes are windows of their own: a click there
// inserts into the main window's field, which stores it once it is left.
void KeyboardAccessTest::paletteWindowInsertsIntoTheMainWindow() {
  Start(test::kTallScreen);
  QVERIFY(QTest::qWaitFor([this] { return form_->findChild<PaletteWindows*>()->Math(); }, 2000));
  QVERIFY(test::Reactivate(form_.get()));
  TypeMenu();
  test::Click(ui().Description(3));
  QWidget* math = form_->findChild<PaletteWindows*>()->Math();
  QVERIFY(test::ShowActive(math));
  test::Click(test::Child<TextButton>(math, "Symbols_33"));
  QCOMPARE(TextToBytes(ui().Description(3)->text()), std::string("\x8E(\xFF,\xFF,\xFF)"));
  // The click reaches the main window while the math window is active.
  test::Click(ui().Command4);
  QCOMPARE(doc().Menus(1).Description(1, 3), std::string("\x8E(\xFF,\xFF,\xFF)"));
}

// The key that shows a palette window gives it the focus; the window manager
// may give it the focus too (it is no tool window, which Alt+Tab skips).
// After an insert the focus is back in the field with the placeholder
// selected, so typing replaces it.
void KeyboardAccessTest::paletteWindowsTakeTheFocusAndGiveItBack() {
  Start(test::kTallScreen);
  auto& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(QTest::qWaitFor([&] { return palettes.Commands() && palettes.Math(); }, 2000));
  for (QWidget* window :
       {static_cast<QWidget*>(palettes.Symbols()), static_cast<QWidget*>(palettes.Math()),
        static_cast<QWidget*>(palettes.Custom()), static_cast<QWidget*>(palettes.Commands())}) {
    QVERIFY2(window->windowType() == Qt::Window || window->windowType() == Qt::Dialog,
             qPrintable(window->objectName()));
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint)));
  }
  QVERIFY(test::Reactivate(form_.get()));
  TypeMenu();
  test::PressKey(Qt::Key_End);

  test::PressKey(Qt::Key_A, Qt::AltModifier);  // Math
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(palettes.Math()));
  test::Click(test::Child<TextButton>(palettes.Math(), "Symbols_33"));
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form_.get()));
  QCOMPARE(test::FocusName(), QString("Item_1"));
  QCOMPARE(ui().Item(1)->selectedText(), QString(CharOfByte(0xFF)));
  test::Type("k");
  QCOMPARE(ui().Item(1)->text(), "Solve" + BytesToText("\x8E(k,\xFF,\xFF)"));

  test::PressKey(Qt::Key_Y, Qt::AltModifier);  // Symbols
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(palettes.Symbols()));
}

// While a palette window is active, the main window's keys still work there:
// its shortcuts, the palette keys and F10. A field of a palette window keeps
// the keys it needs: Ctrl+Z there takes back its own typing.
void KeyboardAccessTest::mainWindowKeysWorkInPaletteWindows() {
  Start(test::kTallScreen);
  auto& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(QTest::qWaitFor([&] { return palettes.Commands() && palettes.Math(); }, 2000));
  QVERIFY(test::Reactivate(form_.get()));
  TypeMenu();
  test::PressKey(Qt::Key_Y, Qt::AltModifier);  // Symbols
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(palettes.Symbols()));
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));

  // Undo and Redo of the bar from the Symbols window.
  QTest::keySequence(QApplication::focusWidget(), ui().UndoMenubar->shortcut());
  QCOMPARE(doc().Menus(1).Item(1), std::string());
  QTest::keySequence(QApplication::focusWidget(), ui().RedoMenubar->shortcut());
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));

  // Another palette's key, then the menu bar's F10.
  test::PressKey(Qt::Key_O, Qt::AltModifier);  // Commands
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(palettes.Commands()));
  test::PressKey(Qt::Key_F10);
  QVERIFY(QTest::qWaitFor([this] { return ui().FileMenubar->isVisible(); }, 2000));
  QTest::keyClick(ui().FileMenubar, Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([this] { return !ui().FileMenubar->isVisible(); }, 2000));

  // Copy to Clipboard from the math window, which is a window of its own.
  QVERIFY(test::ShowActive(palettes.Math()));
  platform_->clipboard.clear();
  QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : palettes.Math(),
                     ui().clipboardmenubar->shortcut());
  QCOMPARE(platform_->clipboard, form_->ProgramBytes());
  QVERIFY(!platform_->clipboard.empty());

  // The custom field takes its typing and its own Undo; the bar keeps its entry.
  QVERIFY(test::ShowActive(palettes.Custom()));
  auto* field = test::Child<QLineEdit>(palettes.Custom(), "CustomAddTxt");
  test::Click(field);
  test::Type("ab");
  QCOMPARE(field->text(), QString("ab"));
  QTest::keySequence(field, ui().UndoMenubar->shortcut());
  QCOMPARE(field->text(), QString());
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));
}

// Every control that takes the focus, in every window the program shows, has
// a name for a screen reader.
void KeyboardAccessTest::everyControlOfEveryWindowHasAName() {
  Start(test::kTallScreen);
  auto& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(QTest::qWaitFor([&] { return palettes.Commands() && palettes.Commands()->isVisible(); },
                          2000));
  form_->findChild<QAction*>("previewmenubar")->setChecked(true);
  int windows = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    ++windows;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(window) || control->focusPolicy() == Qt::NoFocus) continue;
      QVERIFY2(!AccessibleName(control).isEmpty(),
               qPrintable(window->objectName() + "/" + control->objectName()));
    }
  }
  QCOMPARE(windows, 6);
}

// The dialogs of the Calculator menu name every control that takes the focus
// as well (the parts Qt builds into a control, such as a spin box's field,
// are named by the control).
void KeyboardAccessTest::everyControlOfEveryDialogHasAName() {
  TypeMenu();
  testing_link::FakeLink link;
  form_->SetCalculatorLink(&link);
  platform_->answers = {"Discard"};  // Receive asks first about the bar typed
  for (const QString entry : {"exportmenubar", "sendmenubar", "receivemenubar"}) {
    QStringList unnamed;
    bool opened = false;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      watch.stop();
      opened = true;
      for (QWidget* control : dialog->findChildren<QWidget*>())
        if (control->isVisibleTo(dialog) && control->focusPolicy() != Qt::NoFocus &&
            !control->objectName().startsWith("qt_") && AccessibleName(control).isEmpty())
          unnamed << dialog->objectName() + "/" + control->objectName() + " (" +
                         control->metaObject()->className() + ")";
      dialog->reject();
    });
    watch.start();
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar,
                                 form_->findChild<QAction*>(entry)));
    watch.stop();
    QVERIFY(test::Reactivate(form_.get()));
    QVERIFY2(opened, qPrintable(entry));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  }
}

// Click a.dat, Down to b.dat: Load and Delete act on b.dat. The keyboard
// alone does the same.
void KeyboardAccessTest::loadAndDeleteActOnTheHighlightedFile() {
  Write("a.dat", test::MenuLines("A"));
  Write("b.dat", test::MenuLines("B"));
  Write("c.dat", test::MenuLines("C"));
  test::Click(ui().Command1);
  ui().FileListing->sortItems();
  test::ClickRow(ui().FileListing, 0);
  test::PressKey(Qt::Key_Down);
  platform_->answers = {"Cancel"};
  test::Click(ui().DeleteFileCmd);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(platform_->questions.front().text, std::string("Delete b.dat?"));
  test::Click(ui().CommandLoad);
  QCOMPARE(ui().Title->text(), QString("B"));

  test::PressKey(Qt::Key_O, Qt::ControlModifier);
  QVERIFY(ui().FrameLoad->isVisible());
  ui().FileListing->sortItems();
  ui().FileListing->setFocus(Qt::TabFocusReason);
  test::PressKey(Qt::Key_End);
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("CommandLoad"));
  test::PressKey(Qt::Key_Space);
  QCOMPARE(ui().Title->text(), QString("C"));
}

// Pasting a€b gives ab and names the €; typing a character the calculator
// lacks is named too.
void KeyboardAccessTest::pasteIsTakenAsFarAsItCan() {
  test::Click(ui().Title);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("a\u20ACb"));
  test::PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(ui().Title->text(), QString("ab"));
  QCOMPARE(StatusText(*form_),
           QString::fromUtf8("Left out \u20AC: the calculator has no such character"));
  form_->statusBar()->clearMessage();
  test::Type(QString::fromUtf8("\u2713"));
  QCOMPARE(ui().Title->text(), QString("ab"));
  QCOMPARE(StatusText(*form_),
           QString::fromUtf8("Left out \u2713: the calculator has no such character"));
  // The program box names what it leaves out as well.
  form_->statusBar()->clearMessage();
  test::Click(ui().tiprogram);
  test::Click(ui().tiprogram);
  test::Type(QString::fromUtf8("\u20AC"));
  QVERIFY(StatusText(*form_).contains(QString::fromUtf8("\u20AC")));
}

// A File Name longer than 8 characters is refused whole with a message, not
// cut to another file's name; typed, the ninth character is refused alike.
void KeyboardAccessTest::tooLongFileNameIsRefusedWithAMessage() {
  test::Click(ui().FileNameTxt);
  test::Type("abc");
  QGuiApplication::clipboard()->setText("defghijklmn");
  test::PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(ui().FileNameTxt->text(), QString("abc"));
  QVERIFY2(StatusText(*form_).startsWith("File Name takes at most 8 characters"),
           qPrintable(StatusText(*form_)));
  form_->statusBar()->clearMessage();
  test::Type("defgh");
  QCOMPARE(ui().FileNameTxt->text(), QString("abcdefgh"));
  QVERIFY(StatusText(*form_).isEmpty());
  test::Type("i");
  QCOMPARE(ui().FileNameTxt->text(), QString("abcdefgh"));
  QVERIFY(StatusText(*form_).startsWith("File Name takes at most 8 characters"));
}

// A paste longer than the field takes is taken as far as it fits and the
// rest is named; a character typed into a full field is named too.
void KeyboardAccessTest::textsPastTheirLengthAreNamed() {
  test::Click(ui().Title);
  test::Type(QString(20, QChar('a')));
  QGuiApplication::clipboard()->setText("bcdefghi");
  test::PressKey(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(ui().Title->text(), QString(20, QChar('a')) + "bcdef");
  QCOMPARE(StatusText(*form_),
           QString("The menu name takes at most 25 characters: left out \"ghi\""));
  form_->statusBar()->clearMessage();
  test::Type("z");
  QCOMPARE(ui().Title->text().size(), 25);
  QCOMPARE(StatusText(*form_), QString("The menu name takes at most 25 characters"));
  // Replacing a selection leaves room: nothing is named.
  form_->statusBar()->clearMessage();
  test::PressKey(Qt::Key_Left, Qt::ShiftModifier);
  test::Type("y");
  QVERIFY(ui().Title->text().endsWith('y'));
  QVERIFY(StatusText(*form_).isEmpty());
}

void KeyboardAccessTest::dotDotFileNameIsExplained() {
  TypeMenu();
  test::Click(ui().FileNameTxt);
  test::Type("..");
  test::PressKey(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  const std::string& message = platform_->messages.front();
  QVERIFY2(message.find("File Name \"..\"") != std::string::npos, message.c_str());
  QVERIFY2(message.find("...dat") == std::string::npos, message.c_str());
}

// Open reads a bar from any folder; Save As writes one anywhere. The open
// dialog starts in the working folder; the file opened or saved, wherever it
// lies, is the open file, and Save As starts beside it.
void KeyboardAccessTest::openAndSaveAsReachAnyFolder() {
  QTemporaryDir elsewhere;
  const std::filesystem::path other = elsewhere.path().toStdString();
  test::WriteFile(other / "far.dat", test::MenuLines("Far", "f1"));
  platform_->chosenFiles = {(other / "far.dat").string()};
  test::PressKey(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(platform_->fileRequests.size(), std::size_t{1});
  QVERIFY(!platform_->fileRequests[0].save);
  QCOMPARE(platform_->fileRequests[0].path, Folder());
  QCOMPARE(ui().Title->text(), QString("Far"));
  QCOMPARE(ui().Item(1)->text(), QString("f1"));
  QCOMPARE(ui().FileNameTxt->text(), QString("far"));
  QCOMPARE(form_->session().OpenFile(), std::string("far.dat"));
  QCOMPARE(form_->session().OpenPath(), other / "far.dat");
  QVERIFY(!form_->isWindowModified());

  test::Click(ui().Item(2));
  test::Type("f2");
  platform_->chosenFiles = {(other / "copy.dat").string()};
  test::PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(platform_->fileRequests.size(), std::size_t{2});
  QVERIFY(platform_->fileRequests[1].save);
  QCOMPARE(platform_->fileRequests[1].path, other / "far.dat");
  QCOMPARE(doc().Menus(1).Item(2), std::string("f2"));
  const std::string expected = MenuBarFileText(doc());
  QCOMPARE(test::ReadFile(other / "copy.dat"), expected);
  QVERIFY(!form_->isWindowModified());
  QVERIFY(!std::filesystem::exists(Folder() / "far.dat"));
  QCOMPARE(form_->session().OpenPath(), other / "copy.dat");

  // Save As into the working folder makes it the open file.
  platform_->chosenFiles = {(Folder() / "near.dat").string()};
  test::PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form_->session().OpenFile(), std::string("near.dat"));
  QCOMPARE(Read("near.dat"), expected);

  // A cancelled dialog changes nothing.
  test::PressKey(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ui().Title->text(), QString("Far"));
}

void KeyboardAccessTest::openAsksAboutUnsavedChanges() {
  QTemporaryDir elsewhere;
  const std::filesystem::path other = elsewhere.path().toStdString();
  test::WriteFile(other / "far.dat", test::MenuLines("Far"));
  TypeMenu();
  platform_->answers = {"Cancel"};
  platform_->chosenFiles = {(other / "far.dat").string()};
  test::PressKey(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QVERIFY(platform_->fileRequests.empty());
  QCOMPARE(ui().Title->text(), QString("Alg"));

  platform_->answers = {"Discard"};
  test::PressKey(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ui().Title->text(), QString("Far"));
  // One step to undo, as a Load is.
  test::PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ui().Title->text(), QString("Alg"));
}

// The program box scrolls when its text is long, and ends above the row of
// the Copy button.
void KeyboardAccessTest::programBoxScrollsAboveTheCopyButton() {
  QVERIFY(ui().tiprogram->geometry().bottom() < ui().CopyClipboardCmd->geometry().top());
  test::Click(ui().tiprogram);
  test::Click(ui().tiprogram);
  for (int line = 0; line < 12; ++line) {
    test::Type("line");
    test::PressKey(Qt::Key_Return);
  }
  QTRY_VERIFY(ui().tiprogram->verticalScrollBar()->isVisible());
  QVERIFY(ui().tiprogram->verticalScrollBar()->maximum() > 0);
}

// On a screen of 800 x 600 the window fits, and the panels' texts are shown
// whole in the DejaVu fonts: each laid out at its box's width is no taller
// than the box.
void KeyboardAccessTest::panelTextsFitAt800x600() {
  QVERIFY(form_->frameGeometry().width() <= 800);
  QVERIFY(form_->frameGeometry().height() <= 600);
  test::Click(ui().SymbolsCmd);
  form_->findChild<QAction*>("aboutmenu")->trigger();
  // The desktop's fonts set a text a few hundredths wider than this test's:
  // it must fit in nine tenths of the width.
  for (QPlainTextEdit* box : {ui().Text2, ui().Text3, ui().Text4}) {
    QTextDocument* text = box->document();
    text->setTextWidth(box->viewport()->width() * 9 / 10);
    QVERIFY2(text->size().height() <= box->viewport()->height(),
             qPrintable(QString("%1: %2 > %3")
                            .arg(box->objectName())
                            .arg(text->size().height())
                            .arg(box->viewport()->height())));
  }
  const QString about = ui().Text3->toPlainText();
  QVERIFY(about.contains("program file"));
  QVERIFY(!about.contains("paste it into the link software"));
  QVERIFY(!about.contains("1252"));
}

}  // namespace corvella

QTEST_MAIN(corvella::KeyboardAccessTest)
#include "keyboard_access_test.moc"
