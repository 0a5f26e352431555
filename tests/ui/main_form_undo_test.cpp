// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo driven as a user drives them: a scripted sequence of every
// kind of step taken back and made again, checked against snapshots of the
// document; the typing in a field taken back before the document's steps;
// the Edit Menus page; how many steps are kept; and the keyboard shortcuts
// of the window's commands.

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/program_builder.h"
#include "model/undo_history.h"
#include "platform/shown_text.h"
#include "storage/master_library.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"

namespace corvella {
namespace {

using test::MenuLines;

namespace fs = std::filesystem;

void PressCtrl(Qt::Key key, bool shift = false) {
  test::PressKey(key, shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

}  // namespace

class MainFormUndoTest : public test::WindowTest {
  Q_OBJECT

 public:
  MainFormUndoTest() : WindowTest(true) {}

 private slots:
  void everyKindOfStepGoesBackAndForth();
  void typingInAFieldIsTakenBackFirst();
  void undoOnTheEditMenusPage();
  void movesBetweenMenusAreNoSteps();
  void undoOfALoadPutsBackTheFileAndTheTitle();
  void aHundredStepsAreKept();
  void undoWritesNoFileAndFindsTheSavedBar();
  void shortcutsRunTheCommands_data();
  void shortcutsRunTheCommands();
  void shortcutsAreShownInTheMenus();
  void shortcutsAreOffWhileTheEditMenusPageIsOpen();

 private:
  void Prepare() override;
  void TypeInto(QWidget* field, const QString& text);
  void Pick(const QString& name);
  // The document equals the state and the window shows it: its menu on the
  // page and the program text built from it.
  void ExpectShown(const MenuBar& state, const char* where);
  EditMenusControls page() const { return EditMenusControls(ui().FrameMove); }
};

void MainFormUndoTest::Prepare() {
  Write("master.txt", "\"Lib\",\"l1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  Write("other.dat", MenuLines("Other", "o1"));
}

void MainFormUndoTest::TypeInto(QWidget* field, const QString& text) {
  test::Click(field);
  test::Type(text);
}

void MainFormUndoTest::Pick(const QString& name) {
  const QList<QListWidgetItem*> found = ui().FileListing->findItems(name, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(name));
  QTest::mouseClick(ui().FileListing->viewport(), Qt::LeftButton, {},
                    ui().FileListing->visualItemRect(found.first()).center());
}

void MainFormUndoTest::ExpectShown(const MenuBar& state, const char* where) {
  QVERIFY2(!ChangedByStep(state, doc()), where);
  const MenuRecord& menu = state.Menus(state.CurrentMenu);
  QVERIFY2(ui().CurrentLable->text() == QString::number(state.CurrentMenu), where);
  QVERIFY2(ui().Text5->text() == QString::number(state.CurrentItem), where);
  QVERIFY2(ui().Title->text() == BytesToText(menu.Title), where);
  for (int k = 1; k <= kEntries; ++k)
    QVERIFY2(ui().Item(k)->text() == BytesToText(menu.Item(k)), where);
  QVERIFY2(ui().Description(1)->text() == BytesToText(menu.Description(state.CurrentItem, 1)),
           where);
  // An empty bar has no program.
  const QString program = state.MenuCount == 0
                              ? QString("No Menu Entered")
                              : BytesToText(BuildProgram(state, ProgramForm::Matrix));
  QVERIFY2(ui().tiprogram->toPlainText() == program, where);
}

// Each step is made by a real widget; the document is kept just before it.
// Undo gives back that state; Redo gives back the state the undo left.
void MainFormUndoTest::everyKindOfStepGoesBackAndForth() {
  std::vector<MenuBar> before;
  std::vector<std::string> names;
  const auto step = [&](const char* name, const std::function<void()>& make) {
    before.push_back(doc());
    names.push_back(name);
    make();
    QVERIFY2(ChangedByStep(before.back(), doc()), name);
  };
  // Moving to another menu is no step of its own.
  const auto move = [&](const char* name, const std::function<void()>& make) {
    const MenuBar was = doc();
    make();
    QVERIFY2(!ChangedByStep(was, doc()) && doc().CurrentMenu != was.CurrentMenu, name);
  };

  test::Type("Alg");
  step("menu name stored", [&] { test::Click(ui().Item(1)); });
  test::Type("Solve");
  step("entry stored", [&] { test::Click(ui().Description(1)); });
  test::Type("d1");
  step("description stored", [&] { test::Click(ui().Item(2)); });
  test::Type("Factor");
  step("second entry stored", [&] { test::Click(ui().Item(3)); });
  move("Menu +", [&] { test::Click(ui().Command3); });
  TypeInto(ui().Title, "Calc");
  step("new menu stored", [&] { test::Click(ui().Item(1)); });
  test::Type("Deriv");
  step("its entry stored", [&] { test::Click(ui().Item(2)); });
  move("Menu - from the Menu menu",
       [&] { QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().PreviousMenubar)); });

  test::Click(ui().Command11);
  test::Click(page().MoveMenu(2));
  step("Move Left", [&] { test::Click(page().Move_Left); });
  test::Click(page().MoveItem(1));
  step("Move Down", [&] { test::Click(page().Move_Down); });
  test::ClickRow(page().MasterItemList, 0);
  step("Insert from the master list", [&] { test::Click(page().InsertItemCmd); });
  step("Delete Current Menu", [&] { test::Click(page().Delete_Current_Menu); });
  test::Click(page().Menu_Move_Finished);

  platform_->answers = {"Discard"};
  step("New Menu", [&] { test::Click(ui().Command2); });
  PressCtrl(Qt::Key_O);
  Pick("other.dat");
  step("Load", [&] { test::Click(ui().CommandLoad); });
  QVERIFY(platform_->answers.empty());
  // In the matrix form, so the form option stays as it was.
  std::string matrix = ":():Prgm:[[\"Imp\"][\"i1";
  for (int n = 0; n < 8; ++n) matrix += "\u00A9";
  matrix += "\"]";
  for (int row = 0; row < 10; ++row) matrix += "[\"\"]";
  platform_->clipboardText =
      matrix + "]\u2192templib:convlib(templib):DelVar templib:DispHome:EndPrgm";
  step("Import from Clipboard", [&] {
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().importclipboardmenubar));
  });

  // Back to the start, by Ctrl+Z and the Edit menu in turn.
  std::vector<MenuBar> left;  // the state each undo leaves, which its redo gives back
  for (std::size_t k = before.size(); k-- > 0;) {
    left.push_back(doc());
    QVERIFY(ui().UndoMenubar->isEnabled());
    if (k % 2)
      PressCtrl(Qt::Key_Z);
    else
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().EditMenubar, ui().UndoMenubar));
    ExpectShown(before[k], ("undo of " + names[k]).c_str());
  }
  QVERIFY(!ui().UndoMenubar->isEnabled());
  PressCtrl(Qt::Key_Z);
  ExpectShown(before.front(), "an undo with nothing to undo");

  for (std::size_t k = 0; k < before.size(); ++k) {
    QVERIFY(ui().RedoMenubar->isEnabled());
    if (k % 2)
      PressCtrl(Qt::Key_Z, true);
    else
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().EditMenubar, ui().RedoMenubar));
    ExpectShown(left[before.size() - 1 - k], ("redo of " + names[k]).c_str());
  }
  QVERIFY(!ui().RedoMenubar->isEnabled());
  QCOMPARE(ui().Title->text(), QString("Imp"));
}

// Ctrl+Z takes back the typing in the field being edited, then the
// document's steps. Once a field is left, its typing is a step of the
// document and is taken back once only.
void MainFormUndoTest::typingInAFieldIsTakenBackFirst() {
  test::Type("Alg");
  test::Click(ui().Item(1));
  test::Type("Solve");
  PressCtrl(Qt::Key_Z);
  QCOMPARE(ui().Item(1)->text(), QString());
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(doc().MenuCount, 1);
  PressCtrl(Qt::Key_Z);
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(ui().Title->text(), QString());
  QCOMPARE(test::FocusName(), QString("Title"));  // no entry without a menu name
  PressCtrl(Qt::Key_Z, true);
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(doc().Menus(1).Title, std::string("Alg"));

  test::Click(ui().Item(1));
  test::Type("Solve");
  test::Click(ui().Description(1));
  test::Type("d1");
  test::Click(ui().Item(1));
  PressCtrl(Qt::Key_Z);
  QCOMPARE(ui().Description(1)->text(), QString());
  QCOMPARE(ui().Item(1)->text(), QString("Solve"));
  PressCtrl(Qt::Key_Z);
  QCOMPARE(ui().Item(1)->text(), QString());
  QCOMPARE(doc().Menus(1).Item(1), std::string());
  PressCtrl(Qt::Key_Z);
  QCOMPARE(doc().MenuCount, 0);

  // The field's context menu takes back its typing as Qt gives it, though
  // the menu's opening stored the field.
  TypeInto(ui().Title, "Alg");
  test::Click(ui().Item(1));
  test::Type("Solve");
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, ui().Item(1)->rect().center(),
                            ui().Item(1)->mapToGlobal(ui().Item(1)->rect().center()));
  QApplication::sendEvent(ui().Item(1), &menuKey);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));
  QAction* undo = menu->actions().value(0);  // Qt's "&Undo" comes first
  QVERIFY(undo && undo->text().startsWith("&Undo") && undo->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
  QTRY_VERIFY(!menu->isVisible());
  QVERIFY(test::Reactivate(form_.get()));
  QCOMPARE(ui().Item(1)->text(), QString());
  test::Click(ui().Item(2));
  QCOMPARE(doc().Menus(1).Item(1), std::string());
  for (int i = 0; i < 4; ++i) PressCtrl(Qt::Key_Z);
  QCOMPARE(doc().MenuCount, 0);

  // A field that is not part of the bar keeps its own undo too.
  TypeInto(ui().FileNameTxt, "abc");
  PressCtrl(Qt::Key_Z);
  QCOMPARE(ui().FileNameTxt->text(), QString());
  QCOMPARE(doc().MenuCount, 0);
  QVERIFY(ui().RedoMenubar->isEnabled());
}

// Two edits in two menus are two Undos, however often the user moved
// between the menus; each Undo shows the menu of the change it takes back.
void MainFormUndoTest::movesBetweenMenusAreNoSteps() {
  test::Type("One");
  test::Click(ui().Command3);
  TypeInto(ui().Title, "Two");
  test::Click(ui().Command4);
  test::Click(ui().Command3);
  test::Click(ui().Command4);
  QCOMPARE(doc().MenuCount, 2);
  QCOMPARE(ui().CurrentLable->text(), QString("1"));

  PressCtrl(Qt::Key_Z);
  QCOMPARE(doc().MenuCount, 1);
  QCOMPARE(ui().CurrentLable->text(), QString("2"));
  QCOMPARE(ui().Title->text(), QString());
  PressCtrl(Qt::Key_Z);
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(ui().Title->text(), QString());
  QVERIFY(!ui().UndoMenubar->isEnabled());
}

// Undo of a Load puts back the bar and its file: the title, the File Name
// and Save behave as before the Load, so Save never writes over the loaded
// file unasked.
void MainFormUndoTest::undoOfALoadPutsBackTheFileAndTheTitle() {
  const std::string other = Read("other.dat");
  TypeInto(ui().FileNameTxt, "mine");
  PressCtrl(Qt::Key_O);
  Pick("other.dat");
  test::Click(ui().CommandLoad);
  QCOMPARE(ui().FileNameTxt->text(), QString("other"));
  QVERIFY(form_->windowTitle().startsWith("other.dat"));

  PressCtrl(Qt::Key_Z);
  QCOMPARE(ui().FileNameTxt->text(), QString("mine"));
  QCOMPARE(form_->windowTitle(), test::ProgramTitle() + "[*]");
  QVERIFY(!form_->isWindowModified());
  TypeInto(ui().Title, "New");
  PressCtrl(Qt::Key_S);
  QVERIFY(platform_->questions.empty());
  QCOMPARE(Read("mine.dat"), MenuLines("New"));
  QCOMPARE(Read("other.dat"), other);

  // With the loaded file's name typed again, Save asks first.
  PressCtrl(Qt::Key_O);
  Pick("other.dat");
  test::Click(ui().CommandLoad);
  PressCtrl(Qt::Key_Z);
  TypeInto(ui().Title, "Newer");
  test::Click(ui().FileNameTxt);
  ui().FileNameTxt->selectAll();
  test::Type("other");
  platform_->answers = {"Cancel"};
  PressCtrl(Qt::Key_S);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(platform_->questions.front().text, std::string("Replace other.dat?"));
  QCOMPARE(Read("other.dat"), other);
}

// Undo works on the Edit Menus page too: its boxes show the bar as it comes
// back, the menu that was current red. A menu current on the main page that
// is not in use yet becomes the last one in use there. The master list is
// no part of the document's steps.
void MainFormUndoTest::undoOnTheEditMenusPage() {
  test::Type("A");
  TypeInto(ui().Item(1), "a1");
  test::Click(ui().Command3);
  TypeInto(ui().Title, "B");
  test::Click(ui().Command3);
  TypeInto(ui().Title, "C");
  test::Click(ui().Command3);
  TypeInto(ui().Title, "D");
  test::Click(ui().Item(1));  // stored on the page of menu 4, the first not in use
  test::Click(ui().Command11);
  test::Click(page().MoveMenu(3));
  test::Click(page().Move_Left);
  test::Click(page().Delete_Current_Menu);
  QCOMPARE(page().MoveMenu(2)->text(), QString("B"));
  QCOMPARE(page().MoveMenu(4)->text(), QString());
  test::Click(page().MoveItem(1));
  test::Click(page().InsertMasterCmd);
  QCOMPARE(form_->session().Library().MasterListCount, 2);

  QVERIFY(!ui().SaveMenubar->isEnabled());
  QVERIFY(ui().UndoMenubar->isEnabled());
  PressCtrl(Qt::Key_Z);  // Delete Current Menu
  QCOMPARE(page().MoveMenu(2)->text(), QString("C"));
  QCOMPARE(page().MoveMenu(4)->text(), QString("D"));
  QCOMPARE(page().MoveMenu(2)->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
  QCOMPARE(form_->session().Library().MasterListCount, 2);
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().EditMenubar, ui().UndoMenubar));  // Move Left
  QCOMPARE(page().MoveMenu(2)->text(), QString("B"));
  QCOMPARE(page().MoveMenu(3)->text(), QString("C"));
  QCOMPARE(page().MoveMenu(3)->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
  PressCtrl(Qt::Key_Z);  // menu D stored on the page of menu 4
  QCOMPARE(doc().MenuCount, 3);
  QCOMPARE(page().MoveMenu(4)->text(), QString());
  QCOMPARE(doc().CurrentMenu, 3);
  QCOMPARE(page().MoveMenu(3)->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
  QVERIFY(ui().FrameMove->isVisible());

  PressCtrl(Qt::Key_Z, true);
  PressCtrl(Qt::Key_Z, true);
  QCOMPARE(page().MoveMenu(2)->text(), QString("C"));
  QCOMPARE(page().MoveMenu(3)->text(), QString("B"));
  test::Click(page().Menu_Move_Finished);
  QVERIFY(ui().tiprogram->toPlainText().startsWith(":():Prgm:[[\"A\",\"C\",\"B\",\"D\"]"));
  QCOMPARE(form_->session().Library().MasterListCount, 2);
}

void MainFormUndoTest::aHundredStepsAreKept() {
  test::Type("A");
  test::Click(ui().Item(1));  // the first step: the name stored
  // 105 more: the name retyped and stored each time.
  for (int i = 0; i < 105; ++i) {
    test::Click(ui().Title);
    ui().Title->selectAll();
    test::Type(QString(QChar('a' + i % 26)));
    test::Click(ui().Item(1));
  }
  QCOMPARE(doc().Menus(1).Title, std::string("a"));  // 104 % 26
  int undone = 0;
  while (ui().UndoMenubar->isEnabled() && undone < 200) {
    PressCtrl(Qt::Key_Z);
    ++undone;
  }
  QCOMPARE(undone, int(kUndoSteps));
  QCOMPARE(doc().Menus(1).Title, std::string("e"));  // the oldest steps are gone
  int redone = 0;
  while (ui().RedoMenubar->isEnabled() && redone < 200) {
    PressCtrl(Qt::Key_Z, true);
    ++redone;
  }
  QCOMPARE(redone, int(kUndoSteps));
  QCOMPARE(doc().Menus(1).Title, std::string("a"));
}

// Undo and Redo change the bar in the window only; back where it was saved,
// the title shows no change.
void MainFormUndoTest::undoWritesNoFileAndFindsTheSavedBar() {
  test::Type("Alg");
  TypeInto(ui().FileNameTxt, "alg");
  test::Click(ui().SaveCmd);
  const std::string saved = Read("alg.dat");
  const fs::file_time_type written = fs::last_write_time(Folder() / "alg.dat");
  TypeInto(ui().Item(1), "x");
  test::Click(ui().Item(2));
  QVERIFY(form_->isWindowModified());
  PressCtrl(Qt::Key_Z);
  QVERIFY(!form_->isWindowModified());
  PressCtrl(Qt::Key_Z);
  QVERIFY(form_->isWindowModified());
  QCOMPARE(doc().MenuCount, 0);
  PressCtrl(Qt::Key_Z, true);
  PressCtrl(Qt::Key_Z, true);
  QCOMPARE(doc().Menus(1).Item(1), std::string("x"));
  QCOMPARE(Read("alg.dat"), saved);
  QCOMPARE(fs::last_write_time(Folder() / "alg.dat"), written);
  QCOMPARE(Read("master.txt"),
           std::string("\"Lib\",\"l1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
}

void MainFormUndoTest::shortcutsRunTheCommands_data() {
  QTest::addColumn<QString>("key");
  QTest::newRow("Ctrl+S") << "Ctrl+S";
  QTest::newRow("Ctrl+O") << "Ctrl+O";
  QTest::newRow("Ctrl+N") << "Ctrl+N";
  QTest::newRow("Ctrl+Q") << "Ctrl+Q";
  QTest::newRow("Ctrl+Shift+C") << "Ctrl+Shift+C";
}

// A shortcut moves no focus: the field typed last is stored before the
// command runs, as from the menu entry.
void MainFormUndoTest::shortcutsRunTheCommands() {
  QFETCH(QString, key);
  TypeInto(ui().FileNameTxt, "s");
  TypeInto(ui().Title, "Alg");
  TypeInto(ui().Item(1), "Solve");
  platform_->answers = {"Discard"};
  const QKeySequence sequence(key);
  QTest::keySequence(QApplication::focusWidget(), sequence);
  if (key == "Ctrl+S") {
    QCOMPARE(Read("s.dat"), MenuLines("Alg", "Solve"));
  } else if (key == "Ctrl+O") {
    QVERIFY(ui().FrameLoad->isVisible());
    QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));
  } else if (key == "Ctrl+N") {
    QCOMPARE(platform_->questions.size(), std::size_t{1});
    QCOMPARE(doc().MenuCount, 0);
  } else if (key == "Ctrl+Q") {
    QCOMPARE(platform_->questions.size(), std::size_t{1});
    QVERIFY(platform_->ended);
  } else {
    QVERIFY(platform_->clipboard.find("\"Solve\xA8") != std::string::npos);
  }
}

void MainFormUndoTest::shortcutsAreShownInTheMenus() {
  const std::pair<QAction*, QKeySequence> shown[] = {
      {ui().SaveMenubar, QKeySequence("Ctrl+S")},
      {ui().LoadMenubar, QKeySequence("Ctrl+O")},
      {ui().ExitMenubar, QKeySequence("Ctrl+Q")},
      {ui().NewMenubar, QKeySequence("Ctrl+N")},
      {ui().clipboardmenubar, QKeySequence("Ctrl+Shift+C")},
      {ui().UndoMenubar, QKeySequence(QKeySequence::Undo)},
      {ui().RedoMenubar, QKeySequence(QKeySequence::Redo)},
  };
  for (const auto& [action, keys] : shown) QCOMPARE(action->shortcut(), keys);
  QVERIFY(ui().RedoMenubar->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
}

// The commands the Edit Menus page turns off are off by their keys too.
void MainFormUndoTest::shortcutsAreOffWhileTheEditMenusPageIsOpen() {
  TypeInto(ui().FileNameTxt, "s");
  TypeInto(ui().Title, "Alg");
  test::Click(ui().Command11);
  platform_->answers = {"Discard", "Discard"};
  for (const char* key : {"Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+Q", "Ctrl+Shift+C"})
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
  QVERIFY(ui().FrameMove->isVisible());
  QVERIFY(!fs::exists(Folder() / "s.dat"));
  QVERIFY(!ui().FrameLoad->isVisible());
  QCOMPARE(doc().Menus(1).Title, std::string("Alg"));
  QVERIFY(!platform_->ended);
  QCOMPARE(platform_->clipboardPuts, 0);
  QVERIFY(platform_->questions.empty());
}

}  // namespace corvella

QTEST_MAIN(corvella::MainFormUndoTest)
#include "main_form_undo_test.moc"
