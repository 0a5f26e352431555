// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved changes, driven as a user meets them: every action that replaces
// or leaves the bar, with each answer to the question and with a save that
// fails; the title that names the open file and marks changes; and Save,
// which asks before it writes over a file other than the open one.

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>

#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"

namespace corvella {
namespace {

using test::MenuLines;

namespace fs = std::filesystem;

enum Action {
  kNewButton,
  kNewEntry,
  kNewKey,
  kLoadButton,
  kLoadDoubleClick,
  kExitEntry,
  kExitKey,
  kClose,
  kImportFile,
  kImportClipboard
};
enum Outcome { kNoChange, kSave, kDiscard, kCancel, kSaveFails };

const char* const kQuestion = "The menu bar has unsaved changes. Save them";

}  // namespace

class MainFormChangesTest : public test::WindowTest {
  Q_OBJECT

 public:
  MainFormChangesTest() : WindowTest(false) {}

 private slots:
  void guardedActionsAsk_data();
  void guardedActionsAsk();
  void titleNamesTheFileAndMarksChanges();
  void changesAreMeasuredAgainstTheBarAsLoaded();
  void saveAsksBeforeReplacingAnotherFile_data();
  void saveAsksBeforeReplacingAnotherFile();
  void replaceCancelledFromTheQuestionKeepsTheWindow();
  void closingFromTheEditMenusPageSavesTheBarAsArranged();
  void closingAPaletteWindowNeverAsks();
  void sessionChangedFollowsEveryChange();

 private:
  void TypeInto(QWidget* field, const QString& text);
  // Replaces the whole text of a field by typing.
  void Retype(QLineEdit* field, const QString& text);
  void Pick(const QString& name);
  // The title as the window system shows it, the mark resolved.
  QString ShownTitle() const { return form_->windowHandle()->title(); }
};

void MainFormChangesTest::TypeInto(QWidget* field, const QString& text) {
  test::Click(field);
  test::Type(text);
}

void MainFormChangesTest::Retype(QLineEdit* field, const QString& text) {
  test::Click(field);
  field->selectAll();
  test::PressKey(Qt::Key_Delete);
  test::Type(text);
}

void MainFormChangesTest::Pick(const QString& name) {
  const QList<QListWidgetItem*> found = ui().FileListing->findItems(name, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(name));
  QTest::mouseClick(ui().FileListing->viewport(), Qt::LeftButton, {},
                    ui().FileListing->visualItemRect(found.first()).center());
}

void MainFormChangesTest::guardedActionsAsk_data() {
  QTest::addColumn<int>("action");
  QTest::addColumn<int>("outcome");
  const std::pair<Action, const char*> actions[] = {{kNewButton, "New Menu button"},
                                                    {kNewEntry, "New Menu Bar entry"},
                                                    {kNewKey, "Ctrl+N"},
                                                    {kLoadButton, "Load button"},
                                                    {kLoadDoubleClick, "double click"},
                                                    {kExitEntry, "Exit entry"},
                                                    {kExitKey, "Ctrl+Q"},
                                                    {kClose, "closing the window"},
                                                    {kImportFile, "Import Program"},
                                                    {kImportClipboard, "Import from Clipboard"}};
  const std::pair<Outcome, const char*> outcomes[] = {{kNoChange, "no change"},
                                                      {kSave, "Save"},
                                                      {kDiscard, "Discard"},
                                                      {kCancel, "Cancel"},
                                                      {kSaveFails, "Save fails"}};
  for (const auto& [action, actionName] : actions)
    for (const auto& [outcome, outcomeName] : outcomes)
      QTest::addRow("%s, %s", actionName, outcomeName) << int(action) << int(outcome);
}

// The last field typed is still being edited when the action comes: the
// action stores it before it asks. Typing a name and deleting it again is no
// change.
void MainFormChangesTest::guardedActionsAsk() {
  QFETCH(int, action);
  QFETCH(int, outcome);
  Write("other.dat", MenuLines("Other", "o1"));
  const std::string otherProgram =
      ":():Prgm:Custom:Title\"Other\":Item\"o1\":EndCustm:CustmOn:EndPrgm";
  Write("other.txt", otherProgram);
  Start();
  if (outcome != kSaveFails) TypeInto(ui().FileNameTxt, "mine");
  if (outcome == kNoChange) {
    TypeInto(ui().Title, "Alg");
    for (int i = 0; i < 3; ++i) test::PressKey(Qt::Key_Backspace);
  } else {
    TypeInto(ui().Title, "Alg");
    TypeInto(ui().Item(1), "Solve");
  }
  const bool loads = action == kLoadButton || action == kLoadDoubleClick;
  if (loads) {
    test::PressKey(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(ui().FrameLoad->isVisible());
    Pick("other.dat");
  }
  const char* answers[] = {"", "Save", "Discard", "Cancel", "Save"};
  if (outcome != kNoChange) platform_->answers = {answers[outcome]};

  bool closed = false;
  switch (action) {
    case kNewButton:
      test::Click(ui().Command2);
      break;
    case kNewEntry:
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().NewMenubar));
      break;
    case kNewKey:
      test::PressKey(Qt::Key_N, Qt::ControlModifier);
      break;
    case kLoadButton:
      test::Click(ui().CommandLoad);
      break;
    case kLoadDoubleClick: {
      const QList<QListWidgetItem*> row =
          ui().FileListing->findItems("other.dat", Qt::MatchExactly);
      QTest::mouseDClick(ui().FileListing->viewport(), Qt::LeftButton, {},
                         ui().FileListing->visualItemRect(row.first()).center());
      break;
    }
    case kExitEntry:
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar, ui().ExitMenubar));
      break;
    case kExitKey:
      test::PressKey(Qt::Key_Q, Qt::ControlModifier);
      break;
    case kClose:
      closed = form_->windowHandle()->close();
      break;
    case kImportFile:
      platform_->chosenFiles = {(Folder() / "other.txt").string()};
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().importmenubar));
      break;
    case kImportClipboard:
      platform_->clipboardText = otherProgram;
      QVERIFY(
          test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().importclipboardmenubar));
      break;
  }

  if (outcome == kNoChange) {
    QVERIFY(platform_->questions.empty());
  } else {
    QCOMPARE(platform_->questions.size(), std::size_t{1});
    const FakePlatform::Question& asked = platform_->questions.front();
    QCOMPARE(asked.text, std::string(kQuestion) + (outcome == kSaveFails ? "?" : " to mine.dat?"));
    QCOMPARE(asked.buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
    QCOMPARE(asked.defaultButton, std::string("Save"));
  }

  const bool done = outcome == kNoChange || outcome == kSave || outcome == kDiscard;
  if (!done) {
    QCOMPARE(doc().Menus(1).Title, std::string("Alg"));
    QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));
    QCOMPARE(ui().Title->text(), QString("Alg"));
  }
  switch (action) {
    case kNewButton:
    case kNewEntry:
    case kNewKey:
      QCOMPARE(ui().FileNameTxt->text().isEmpty(), done || outcome == kSaveFails);
      if (done) QCOMPARE(doc().MenuCount, 0);
      break;
    case kLoadButton:
    case kLoadDoubleClick:
      QCOMPARE(ui().Title->text() == "Other", done);
      QCOMPARE(ui().FrameLoad->isVisible(), !done);
      QCOMPARE(form_->session().PickedFile(), done ? std::string() : std::string("other.dat"));
      break;
    case kExitEntry:
    case kExitKey:
      QCOMPARE(platform_->ended, done);
      break;
    case kClose:
      QCOMPARE(closed, done);
      QCOMPARE(form_->isVisible(), !done);
      break;
    case kImportFile:
    case kImportClipboard:
      // The file dialog opens only once the bar may give way.
      QCOMPARE(platform_->fileRequests.size(), std::size_t(done && action == kImportFile));
      QCOMPARE(ui().Title->text() == "Other", done);
      if (done) QCOMPARE(ui().FileNameTxt->text(), action == kImportFile ? "other" : "");
      break;
  }

  if (outcome == kSave) {
    QCOMPARE(Read("mine.dat"), MenuLines("Alg", "Solve"));
  } else {
    QVERIFY(!fs::exists(Folder() / "mine.dat"));
  }
  if (outcome == kSaveFails) {
    // The user sees why, where to type the missing name, and the bar as it was.
    QCOMPARE(platform_->messages.size(), std::size_t{1});
    QVERIFY(platform_->messages.front().find("needs a name") != std::string::npos);
    QCOMPARE(test::FocusName(), QString("FileNameTxt"));
    QVERIFY(form_->isWindowModified());
  } else {
    QVERIFY(platform_->messages.empty());
  }
}

void MainFormChangesTest::titleNamesTheFileAndMarksChanges() {
  Write("other.dat", MenuLines("Other"));
  Write("a[*]b.dat", MenuLines("Odd"));
  Start();
  QCOMPARE(ShownTitle(), test::ProgramTitle());

  // Typing marks the title at once; deleting what was typed takes the mark away.
  TypeInto(ui().Title, "A");
  QCOMPARE(ShownTitle(), test::ProgramTitle() + "*");
  test::PressKey(Qt::Key_Backspace);
  QCOMPARE(ShownTitle(), test::ProgramTitle());
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  QVERIFY(form_->isWindowModified());

  TypeInto(ui().FileNameTxt, "alg");
  test::Click(ui().SaveCmd);
  QCOMPARE(ShownTitle(), "alg.dat - " + test::ProgramTitle());
  TypeInto(ui().Item(2), "x");
  QCOMPARE(ShownTitle(), "alg.dat* - " + test::ProgramTitle());
  test::PressKey(Qt::Key_Backspace);
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(ShownTitle(), "alg.dat - " + test::ProgramTitle());

  // A change made on the Edit Menus page marks it too.
  test::Click(ui().Command3);
  TypeInto(ui().Title, "Calc");
  test::Click(ui().SaveCmd);
  test::Click(ui().Command11);
  EditMenusControls page(ui().FrameMove);
  test::Click(page.Move_Right);
  QCOMPARE(ShownTitle(), "alg.dat* - " + test::ProgramTitle());
  test::Click(page.Move_Left);
  QCOMPARE(ShownTitle(), "alg.dat - " + test::ProgramTitle());
  test::Click(page.Menu_Move_Finished);

  test::PressKey(Qt::Key_O, Qt::ControlModifier);
  Pick("other.dat");
  test::Click(ui().CommandLoad);
  QVERIFY(platform_->questions.empty());
  QCOMPARE(ShownTitle(), "other.dat - " + test::ProgramTitle());
  test::PressKey(Qt::Key_O, Qt::ControlModifier);
  Pick("a[*]b.dat");
  test::Click(ui().CommandLoad);
  QCOMPARE(ShownTitle(), "a[*]b.dat - " + test::ProgramTitle());

  // New Menu closes the file: a new bar has none.
  test::Click(ui().Command2);
  QCOMPARE(ShownTitle(), test::ProgramTitle());
  QCOMPARE(form_->session().OpenFile(), std::string());
}

// A bar is compared with itself as loaded, not with the file's bytes: line
// ends are no change. A name longer than its field is cut once the field is
// left, and a save would write it cut: that is a change.
void MainFormChangesTest::changesAreMeasuredAgainstTheBarAsLoaded() {
  std::string unix = MenuLines("Alg", "Solve");
  for (std::size_t at; (at = unix.find("\r\n")) != std::string::npos;) unix.erase(at, 1);
  Write("unix.dat", unix);
  Write("long.dat", MenuLines(std::string(30, 'n'), "e1"));
  Start();
  test::PressKey(Qt::Key_O, Qt::ControlModifier);
  Pick("unix.dat");
  test::Click(ui().CommandLoad);
  QVERIFY(!form_->isWindowModified());
  test::PressKey(Qt::Key_N, Qt::ControlModifier);
  QVERIFY(platform_->questions.empty());

  test::PressKey(Qt::Key_O, Qt::ControlModifier);
  Pick("long.dat");
  test::Click(ui().CommandLoad);
  QVERIFY(!form_->isWindowModified());
  test::Click(ui().Item(1));
  QVERIFY(!form_->isWindowModified());
  test::Click(ui().Title);
  test::Click(ui().Item(1));
  QCOMPARE(doc().Menus(1).Title, std::string(25, 'n'));
  QVERIFY(form_->isWindowModified());
  test::PressKey(Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(doc().MenuCount, 1);  // escaped: nothing happened
}

void MainFormChangesTest::saveAsksBeforeReplacingAnotherFile_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("openFirst");
  QTest::addColumn<bool>("fromMenu");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("written");
  QTest::newRow("another file, Replace") << "old" << false << false << "Replace" << true << true;
  QTest::newRow("another file, Cancel") << "old" << false << false << "Cancel" << true << false;
  QTest::newRow("another file, File Save, Replace")
      << "old" << false << true << "Replace" << true << true;
  QTest::newRow("another file, File Save, Escape") << "old" << false << true << "" << true << false;
  QTest::newRow("the open file") << "old" << true << false << "" << false << true;
  QTest::newRow("a new name") << "fresh" << false << false << "" << false << true;
}

// The bar is typed, then its name field emptied: Save would store the page
// with an empty name. A cancelled save stores nothing and writes nothing.
void MainFormChangesTest::saveAsksBeforeReplacingAnotherFile() {
  QFETCH(QString, name);
  QFETCH(bool, openFirst);
  QFETCH(bool, fromMenu);
  QFETCH(QString, answer);
  QFETCH(bool, asked);
  QFETCH(bool, written);
  const std::string old = MenuLines("Old", "o1");
  Write("old.dat", old);
  Start();
  if (openFirst) {
    test::PressKey(Qt::Key_O, Qt::ControlModifier);
    Pick("old.dat");
    test::Click(ui().CommandLoad);
  }
  Retype(ui().Title, "New");
  Retype(ui().Item(1), "n1");
  Retype(ui().Title, "");
  Retype(ui().FileNameTxt, name);
  if (!answer.isEmpty()) platform_->answers = {answer.toStdString()};
  const MenuBar before = doc();
  if (fromMenu)
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar, ui().SaveMenubar));
  else
    test::Click(ui().SaveCmd);

  QCOMPARE(platform_->questions.size(), std::size_t(asked ? 1 : 0));
  if (asked) {
    const FakePlatform::Question& question = platform_->questions.front();
    QCOMPARE(question.text, "Replace " + name.toStdString() + ".dat?");
    QCOMPARE(question.buttons, (std::vector<std::string>{"Replace", "Cancel"}));
    QCOMPARE(question.defaultButton, std::string("Cancel"));
  }
  const std::string file = name.toStdString() + ".dat";
  QVERIFY(platform_->messages.empty());
  if (written) {
    QCOMPARE(Read(file), MenuLines("", "n1"));
    QCOMPARE(form_->session().OpenFile(), file);
    QVERIFY(!form_->isWindowModified());
  } else {
    QCOMPARE(Read("old.dat"), old);
    QVERIFY(!ChangedByStep(before, doc()));
    QCOMPARE(doc().Menus(1).Title, std::string("New"));
    QCOMPARE(form_->session().OpenFile(), std::string());
    QVERIFY(form_->isWindowModified());
  }
}

// A save started by the question about unsaved changes asks too; cancelled,
// the window stays open and the other file keeps its bar.
void MainFormChangesTest::replaceCancelledFromTheQuestionKeepsTheWindow() {
  const std::string old = MenuLines("Old", "o1");
  Write("old.dat", old);
  Start();
  TypeInto(ui().Title, "New");
  TypeInto(ui().FileNameTxt, "old");
  platform_->answers = {"Save", "Cancel"};
  QVERIFY(!form_->windowHandle()->close());
  QCOMPARE(platform_->questions.size(), std::size_t{2});
  QCOMPARE(platform_->questions.back().text, std::string("Replace old.dat?"));
  QVERIFY(form_->isVisible());
  QCOMPARE(Read("old.dat"), old);

  platform_->answers = {"Save", "Replace"};
  QVERIFY(form_->windowHandle()->close());
  QCOMPARE(Read("old.dat"), MenuLines("New"));
  QVERIFY(!form_->isVisible());
}

// The Edit Menus page covers the main page, whose fields still show a menu
// as it was before the page opened: a save asked for by closing the window
// writes the bar as arranged and stores none of them.
void MainFormChangesTest::closingFromTheEditMenusPageSavesTheBarAsArranged() {
  Start();
  TypeInto(ui().FileNameTxt, "em");
  TypeInto(ui().Title, "A");
  TypeInto(ui().Item(1), "a1");
  test::Click(ui().Command3);
  TypeInto(ui().Title, "B");
  TypeInto(ui().Item(1), "b1");
  test::Click(ui().Command11);
  test::Click(EditMenusControls(ui().FrameMove).Move_Right);
  platform_->answers = {"Save"};
  QVERIFY(form_->windowHandle()->close());
  QCOMPARE(Read("em.dat"), MenuLines("B", "b1") + MenuLines("A", "a1"));
}

// The palette windows are tools beside the bar: closing one asks nothing.
// They close with the main window, and only when it really closes.
void MainFormChangesTest::closingAPaletteWindowNeverAsks() {
  Start(test::kTallScreen);
  PaletteWindows& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(QTest::qWaitFor([&] {
    return palettes.Symbols() && palettes.Symbols()->isVisible() && palettes.Math() &&
           palettes.Custom() && palettes.Commands() && form_->isActiveWindow();
  }));
  TypeInto(ui().Title, "Alg");
  test::PressKey(Qt::Key_Tab);
  QVERIFY(palettes.Symbols()->windowHandle()->close());
  QVERIFY(!palettes.Symbols());
  QVERIFY(platform_->questions.empty());
  QVERIFY(form_->isVisible());

  platform_->answers = {"Cancel"};
  QVERIFY(test::Reactivate(form_.get()));
  QVERIFY(!form_->windowHandle()->close());
  QVERIFY(palettes.Math() && palettes.Math()->isVisible());
  QVERIFY(palettes.Custom()->isVisible() && palettes.Commands()->isVisible());

  QPointer<MathForm> math = palettes.Math();
  platform_->answers = {"Discard"};
  QVERIFY(form_->windowHandle()->close());
  QVERIFY(!palettes.Math() && !palettes.Custom() && !palettes.Commands());
  QTRY_VERIFY(math.isNull());
}

// A view beside the window follows the session through one signal: it comes
// after a change of the bar, of the current menu or entry, of the program
// form and of the File Name, and not while nothing changes.
void MainFormChangesTest::sessionChangedFollowsEveryChange() {
  Start();
  QSignalSpy spy(form_.get(), &MainForm::sessionChanged);
  const auto announced = [&spy](const char* what, const std::function<void()>& act) {
    spy.clear();
    act();
    QVERIFY2(!spy.isEmpty(), what);
  };
  announced("a menu name stored", [&] {
    test::Type("Alg");
    test::Click(ui().Item(1));
  });
  QCOMPARE(form_->session().Bar().Menus(1).Title, std::string("Alg"));
  announced("another entry", [&] { test::Click(ui().Item(2)); });
  QCOMPARE(form_->session().Bar().CurrentItem, 2);
  announced("Menu +", [&] { test::Click(ui().Command3); });
  QCOMPARE(form_->session().Bar().CurrentMenu, 2);
  announced("another form", [&] { test::Click(ui().ProgramOption(1)); });
  announced("the File Name", [&] { TypeInto(ui().FileNameTxt, "a"); });
  QCOMPARE(form_->session().FileNameText(), std::string("a"));
  // The field takes back its own typing; the session follows it.
  announced("Undo", [&] { test::PressKey(Qt::Key_Z, Qt::ControlModifier); });
  QCOMPARE(ui().FileNameTxt->text(), QString());
  QCOMPARE(form_->session().FileNameText(), std::string());
  announced("a menu on the Edit Menus page", [&] {
    test::Click(ui().Command11);
    test::Click(EditMenusControls(ui().FrameMove).MoveMenu(1));
  });
  spy.clear();
  QTest::mouseMove(ui().Command3);
  QVERIFY(spy.isEmpty());
}

}  // namespace corvella

QTEST_MAIN(corvella::MainFormChangesTest)
#include "main_form_changes_test.moc"
