// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, Save and the Load panel driven as a user drives them: the lists
// and library the window opens with, Save from the button and the File menu,
// picking, loading, cancelling and deleting bar files, and failures that are
// shown while nothing is lost.

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/shown_text.h"
#include "storage/menu_bar_file.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

using test::MenuLines;

namespace fs = std::filesystem;

// Drives the main window through test::WindowTest as a user would: each test first writes its bar
// and list files into the test folder, then calls Start (or StartIn) so the window reads them, and
// then acts only through clicks, typing, keys and menu choices. Answers to questions and files for
// the open dialog are queued on platform_ before the action that asks for them, and what the
// window said is read back from platform_->messages and platform_->questions. Results are checked
// on disk with Read, on the bar through doc() and in the widgets through ui(). Each _data function
// gives the rows for the test of the same name.
int LineCount(const std::string& bytes) {
  int lines = 0;
  // Counts CRLF pairs only, searching again two bytes past each hit so one pair is never counted
  // twice: "a\r\nb\r\n" gives 2, while text after the last pair or a lone "\n" adds nothing.
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++lines;
  return lines;
}

}  // namespace

using test::Texts;

class MainFormFilesTest : public test::WindowTest {
  Q_OBJECT

 public:
  MainFormFilesTest() : WindowTest(false) {}

 private slots:
  void startUp_data();
  void startUp();
  void saveWritesTheEditedPage_data();
  void saveWritesTheEditedPage();
  void saveCountsThePageAfterTheLastMenu();
  void saveGuardsOnTheStoredNameOfMenu1();
  void saveStoresAnEmptiedName();
  void loadPanelListsBarFilesAfresh();
  void loadPutsTheBaseNameBack_data();
  void loadPutsTheBaseNameBack();
  void loadWithNothingPickedDoesNothing();
  void cancelForgetsThePick();
  void deleteRemovesThePickedFileAndStaysOpen();
  void deleteAsksFirst_data();
  void deleteAsksFirst();
  void saveNeedsAName_data();
  void saveNeedsAName();
  void doubleClickLoadsTheFile();
  void fileNamesAreTheFileSystemsNames();
  void everyByteLoadsShowsAndSavesBack();
  void resetHidesThePanelButKeepsThePick();
  void saveFailuresAreShownAndNothingChanges_data();
  void saveFailuresAreShownAndNothingChanges();
  void deleteOfAVanishedFileIsShown();
  void loadOfAVanishedFileSaysSoAndKeepsTheBar();
  void saveAfterOpeningElsewhereWritesThatFile();
  void damagedFileIsNamedOnLoadAndOpen_data();
  void damagedFileIsNamedOnLoadAndOpen();

 private:
  void TypeInto(QWidget* field, const QString& text);
  void ShowPanel();
  void Pick(const QString& name);
};

// Clicking first moves focus into the field, so the field that had focus before is left, and
// test::Type then sends the keys to the field just clicked.
void MainFormFilesTest::TypeInto(QWidget* field, const QString& text) {
  test::Click(field);
  test::Type(text);
}

// Command1 shows the Load panel; the check makes a test fail at once when the panel does not
// appear.
void MainFormFilesTest::ShowPanel() {
  test::Click(ui().Command1);
  QVERIFY(ui().FrameLoad->isVisible());
}

void MainFormFilesTest::Pick(const QString& name) {
  // Exact match only, and exactly one item must match; a failed QVERIFY2 returns from this helper
  // alone, so the caller goes on but the test is already marked failed.
  const QList<QListWidgetItem*> found = ui().FileListing->findItems(name, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(name));
  // Item views take mouse input on their viewport, so the click goes there, at the centre of the
  // item's rectangle.
  QTest::mouseClick(ui().FileListing->viewport(), Qt::LeftButton, {},
                    ui().FileListing->visualItemRect(found.first()).center());
}

void MainFormFilesTest::startUp_data() {
  // One row starts with an empty folder, the other with the four list files written before Start
  // reads them.
  QTest::addColumn<bool>("files");
  QTest::newRow("without the four files") << false;
  QTest::newRow("with the four files") << true;
}

// A small screen: the main window fills its own command and custom lists.
void MainFormFilesTest::startUp() {
  QFETCH(bool, files);
  if (files) {
    // The files must exist before Start, because the lists are filled when the window starts.
    Write("symbols.txt", "!\r\n\"\r\n#\r\n");
    // A comma splits commands, except inside quotes: this file yields ClrHome, ClrIO and Disp x,y.
    Write("commands.txt", "ClrHome,ClrIO\r\n\"Disp x,y\"\r\n");
    // Written as zz, abs(, ClrIO but expected in List3 as abs(, ClrIO, zz, so the custom list is
    // shown sorted.
    Write("custom.txt", "zz\r\nabs(\r\nClrIO\r\n");
    // Two lines give MasterListCount 2, and MasterItems(1) is the first line, so items count from
    // 1.
    Write("master.txt",
          "\"Solve\",\"x^2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
          "\"Alg\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  }
  Start();
  QCOMPARE(ui().tiprogram->toPlainText(), QString("No Menu Entered"));
  QVERIFY(!ui().FrameLoad->isVisible());
  QVERIFY(ui().FrameDescriptions->isVisible());
  // Without the files every list is empty and the library holds no master items, yet start-up
  // still succeeds.
  if (!files) {
    QCOMPARE(test::RowCount(ui().List1), 0);
    QCOMPARE(test::RowCount(ui().List2), 0);
    QCOMPARE(test::RowCount(ui().List3), 0);
    QCOMPARE(form_->session().Library().MasterListCount, 0);
    return;
  }
  QCOMPARE(Texts(ui().List1), QStringList({"!", "\"", "#"}));
  QCOMPARE(Texts(ui().List2), QStringList({"ClrHome", "ClrIO", "Disp x,y"}));
  QCOMPARE(Texts(ui().List3), QStringList({"abs(", "ClrIO", "zz"}));
  QCOMPARE(form_->session().Library().MasterListCount, 2);
  QCOMPARE(form_->session().Library().MasterItems(1).Name, std::string("Solve"));
}

void MainFormFilesTest::saveWritesTheEditedPage_data() {
  QTest::addColumn<bool>("fromMenu");
  QTest::newRow("Save button") << false;
  QTest::newRow("File Save") << true;
}

// The name typed last is still in its field when Save is chosen: Save stores
// the page first, so it is in the file.
void MainFormFilesTest::saveWritesTheEditedPage() {
  QFETCH(bool, fromMenu);
  Start();
  // The fields are typed in this order so that Item(1) still holds focus, unstored, when Save is
  // chosen.
  TypeInto(ui().FileNameTxt, "alg");
  TypeInto(ui().Title, "Alg");
  TypeInto(ui().Item(1), "Solve");
  if (fromMenu) {
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar, ui().SaveMenubar));
  } else {
    test::Click(ui().SaveCmd);
  }
  // The file holds "Solve", so Save stored the focused field before writing, and OpenFile now
  // names the written file.
  QCOMPARE(Read("alg.dat"), MenuLines("Alg", "Solve"));
  QCOMPARE(form_->session().OpenFile(), std::string("alg.dat"));
  QVERIFY(ui().tiprogram->toPlainText().contains("Solve"));
  // No message at all: a successful Save reports nothing through the platform.
  QVERIFY(platform_->messages.empty());
}

void MainFormFilesTest::saveCountsThePageAfterTheLastMenu() {
  Start();
  // Only menu 1 gets a title; menu 2 is added empty by Menu +.
  TypeInto(ui().FileNameTxt, "two");
  TypeInto(ui().Title, "A");
  test::Click(ui().Command3);  // Menu +: menu 1 stored, menu 2 empty
  QCOMPARE(doc().MenuCount, 1);
  // Save stores the page on screen as well, so the empty menu 2 is counted and MenuCount goes from
  // 1 to 2.
  test::Click(ui().SaveCmd);
  QCOMPARE(doc().MenuCount, 2);
  // The written file has 22 CRLF-ended lines for these two menus.
  QCOMPARE(LineCount(Read("two.dat")), 22);
}

// Loaded from a file, menu 1 has no name while menu 2 has one.
void MainFormFilesTest::saveGuardsOnTheStoredNameOfMenu1() {
  // Menu 1 has an empty title and menu 2 is "B" with one item.
  Write("gap.dat", MenuLines("") + MenuLines("B", "b1"));
  Start();
  ShowPanel();
  Pick("gap.dat");
  test::Click(ui().CommandLoad);
  QCOMPARE(doc().MenuCount, 2);
  TypeInto(ui().FileNameTxt, "out");
  test::Click(ui().SaveCmd);
  // The check is on menu 1's stored name, not on the page on screen, so no out.dat is written and
  // the open file is still gap.dat.
  QVERIFY(!fs::exists(Folder() / "out.dat"));
  QCOMPARE(form_->session().OpenFile(), std::string("gap.dat"));
  // A save that writes nothing says so.
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY(platform_->messages.front().find("menu 1 has no name") != std::string::npos);
}

// Leaving an emptied name field stores nothing, so menu 1 keeps its name and
// Save goes ahead, storing the page with the empty name.
void MainFormFilesTest::saveStoresAnEmptiedName() {
  Start();
  // Typing in FileNameTxt next leaves Title, so "A" is stored as menu 1's name.
  TypeInto(ui().Title, "A");
  TypeInto(ui().FileNameTxt, "e");
  // Back in Title, the text is selected and deleted, and Save is clicked while Title is still
  // focused.
  test::Click(ui().Title);
  ui().Title->selectAll();
  test::PressKey(Qt::Key_Delete);
  test::Click(ui().SaveCmd);
  // Menu 1's stored name was "A" when Save checked it, yet the written page carries the empty
  // name.
  QCOMPARE(Read("e.dat"), MenuLines(""));
}

void MainFormFilesTest::loadPanelListsBarFilesAfresh() {
  Write("b.dat", MenuLines("B"));
  Write("a.dat", MenuLines("A"));
  // notes.txt is not listed, while the file named only ".dat" is, so the listing takes names
  // ending in ".dat", shown sorted.
  Write("notes.txt", "x");
  Write(".dat", "");
  Start();
  ShowPanel();
  QCOMPARE(Texts(ui().FileListing), QStringList({".dat", "a.dat", "b.dat"}));

  // Written while the panel is open; it shows only after the panel is closed and opened again from
  // File > Load, so the listing is read each time the panel opens.
  Write("c.dat", MenuLines("C"));
  test::Click(ui().ExitLoad);
  QVERIFY(!ui().FrameLoad->isVisible());
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar, ui().LoadMenubar));
  QVERIFY(ui().FrameLoad->isVisible());
  QCOMPARE(Texts(ui().FileListing), QStringList({".dat", "a.dat", "b.dat", "c.dat"}));
}

void MainFormFilesTest::loadPutsTheBaseNameBack_data() {
  // Each row gives a bar file's name and the text expected in the File Name field after loading
  // it.
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("base");
  QTest::newRow("alg.dat") << "alg.dat"
                           << "alg";
  // Only ".dat" is left out: Save writes the file that was loaded.
  QTest::newRow("a.b.dat") << "a.b.dat"
                           << "a.b";
  QTest::newRow("longer than 8, whole") << "abcdefghij.dat"
                                        << "abcdefghij";
  // Here the field ends up empty, and the Save at the end of the test writes back to ".dat"
  // itself.
  QTest::newRow(".dat") << ".dat"
                        << "";
}

// Unsaved changes are discarded when the user says so; a later Save writes
// the name the field shows.
void MainFormFilesTest::loadPutsTheBaseNameBack() {
  QFETCH(QString, file);
  QFETCH(QString, base);
  Write(file.toStdString(), MenuLines("One", "e1") + MenuLines("Two"));
  Start();
  // Title is stored on leaving it, so the bar has unsaved changes before the load.
  TypeInto(ui().Title, "Unsaved");
  TypeInto(ui().FileNameTxt, "old");
  ShowPanel();
  Pick(file);
  QCOMPARE(form_->session().PickedFile(), file.toStdString());
  // Queued before the click, because Load asks about those unsaved changes first.
  platform_->answers = {"Discard"};
  test::Click(ui().CommandLoad);

  QVERIFY(!ui().FrameLoad->isVisible());
  // A completed load clears the pick and closes the panel.
  QCOMPARE(form_->session().PickedFile(), std::string());
  QCOMPARE(ui().FileNameTxt->text(), base);
  QCOMPARE(doc().MenuCount, 2);
  // The loaded bar opens on menu 1, while menu 2's name appears in the program text.
  QCOMPARE(doc().CurrentMenu, 1);
  QCOMPARE(ui().Title->text(), QString("One"));
  QCOMPARE(ui().Item(1)->text(), QString("e1"));
  QVERIFY(ui().tiprogram->toPlainText().contains("Two"));

  test::Click(ui().SaveCmd);
  // The saved file equals the loaded one byte for byte.
  QCOMPARE(Read(base.toStdString() + ".dat"), MenuLines("One", "e1") + MenuLines("Two"));
}

void MainFormFilesTest::loadWithNothingPickedDoesNothing() {
  Write("a.dat", MenuLines("A"));
  Start();
  TypeInto(ui().Title, "Mine");
  ShowPanel();
  // With no pick, Load leaves the panel open and keeps both the bar and the title field as they
  // were.
  test::Click(ui().CommandLoad);
  QVERIFY(ui().FrameLoad->isVisible());
  QCOMPARE(doc().Menus(1).Title, std::string("Mine"));
  QCOMPARE(ui().Title->text(), QString("Mine"));
}

void MainFormFilesTest::cancelForgetsThePick() {
  Write("a.dat", MenuLines("A"));
  Start();
  ShowPanel();
  Pick("a.dat");
  // Leaving through ExitLoad drops the pick, not just the panel.
  test::Click(ui().ExitLoad);
  QVERIFY(!ui().FrameLoad->isVisible());
  QCOMPARE(form_->session().PickedFile(), std::string());

  ShowPanel();
  // With no pick, neither Delete nor Load does anything: the file stays, the bar still has the 0
  // menus it started with, and the panel stays open.
  test::Click(ui().DeleteFileCmd);
  test::Click(ui().CommandLoad);
  QVERIFY(fs::exists(Folder() / "a.dat"));
  QCOMPARE(doc().MenuCount, 0);
  QVERIFY(ui().FrameLoad->isVisible());
}

void MainFormFilesTest::deleteRemovesThePickedFileAndStaysOpen() {
  Write("a.dat", MenuLines("A"));
  Write("b.dat", MenuLines("B"));
  Start();
  ShowPanel();
  Pick("a.dat");
  // Queued for the confirmation question that Delete asks first.
  platform_->answers = {"Delete"};
  test::Click(ui().DeleteFileCmd);
  QVERIFY(!fs::exists(Folder() / "a.dat"));
  // The deleted file leaves the list and the pick, and the panel stays open to pick again.
  QCOMPARE(Texts(ui().FileListing), QStringList({"b.dat"}));
  QCOMPARE(form_->session().PickedFile(), std::string());
  QVERIFY(ui().FrameLoad->isVisible());
  QCOMPARE(form_->statusBar()->currentMessage(), QString("Deleted a.dat"));

  platform_->answers = {"Delete"};
  test::Click(ui().DeleteFileCmd);  // nothing picked any more: not even a question
  QVERIFY(fs::exists(Folder() / "b.dat"));
  // Still only the one question from the first delete, and no message, so Delete with nothing
  // picked is silent.
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QVERIFY(platform_->messages.empty());
}

void MainFormFilesTest::deleteAsksFirst_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("deleted");
  QTest::newRow("Delete") << "Delete" << true;
  QTest::newRow("Cancel") << "Cancel" << false;
  // No answer is queued for this row; only an answer of "Delete" deletes.
  QTest::newRow("Escape") << "" << false;
}

// Nothing brings a deleted file back: the user is asked, and only Delete deletes.
void MainFormFilesTest::deleteAsksFirst() {
  QFETCH(QString, answer);
  QFETCH(bool, deleted);
  Write("a.dat", MenuLines("A"));
  Start();
  ShowPanel();
  Pick("a.dat");
  // The answer must be queued before the click, because the question is asked during it.
  if (!answer.isEmpty()) platform_->answers = {answer.toStdString()};
  test::Click(ui().DeleteFileCmd);

  QCOMPARE(platform_->questions.size(), std::size_t{1});
  const FakePlatform::Question& asked = platform_->questions.front();
  QCOMPARE(asked.text, std::string("Delete a.dat?"));
  QCOMPARE(asked.buttons, (std::vector<std::string>{"Delete", "Cancel"}));
  // The question defaults to Cancel, so Enter alone does not delete.
  QCOMPARE(asked.defaultButton, std::string("Cancel"));
  QCOMPARE(fs::exists(Folder() / "a.dat"), !deleted);
  // A kept file keeps both its list entry and the pick.
  QCOMPARE(Texts(ui().FileListing), deleted ? QStringList() : QStringList({"a.dat"}));
  QCOMPARE(form_->session().PickedFile(), deleted ? std::string() : std::string("a.dat"));
  QVERIFY(ui().FrameLoad->isVisible());
}

void MainFormFilesTest::saveNeedsAName_data() {
  QTest::addColumn<bool>("fromMenu");
  QTest::newRow("Save button") << false;
  QTest::newRow("File Save") << true;
}

// An empty name would write the hidden ".dat": the user is asked for a name
// and shown where to type it.
void MainFormFilesTest::saveNeedsAName() {
  QFETCH(bool, fromMenu);
  Start();
  TypeInto(ui().Title, "Alg");
  if (fromMenu)
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar, ui().SaveMenubar));
  else
    test::Click(ui().SaveCmd);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY2(platform_->messages.front().find("needs a name") != std::string::npos,
           platform_->messages.front().c_str());
  // Focus is moved to FileNameTxt, so test::Type below needs no click first.
  QCOMPARE(test::FocusName(), QString("FileNameTxt"));
  // Nothing is written, not even ".dat", and no file becomes the open one.
  QVERIFY(fs::is_empty(Folder()));
  QCOMPARE(form_->session().OpenFile(), std::string());

  // Typing into the focused field and saving again then writes alg.dat and says so in the status
  // bar.
  test::Type("alg");
  test::Click(ui().SaveCmd);
  QCOMPARE(Read("alg.dat"), MenuLines("Alg"));
  QCOMPARE(form_->statusBar()->currentMessage(), QString("Saved alg.dat"));
}

void MainFormFilesTest::doubleClickLoadsTheFile() {
  Write("a.dat", MenuLines("A", "a1"));
  Start();
  ShowPanel();
  const QList<QListWidgetItem*> found = ui().FileListing->findItems("a.dat", Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  const QPoint at = ui().FileListing->visualItemRect(found.first()).center();
  // A single click comes before the double click, as a user's would.
  QTest::mouseClick(ui().FileListing->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(ui().FileListing->viewport(), Qt::LeftButton, {}, at);
  QVERIFY(!ui().FrameLoad->isVisible());
  QCOMPARE(ui().Title->text(), QString("A"));
  QCOMPARE(ui().FileNameTxt->text(), QString("a"));
  // A double click loads like Load: panel closed, pick cleared and the status bar names the file.
  QCOMPARE(form_->session().PickedFile(), std::string());
  QCOMPARE(form_->statusBar()->currentMessage(), QString("Loaded a.dat"));
}

void MainFormFilesTest::resetHidesThePanelButKeepsThePick() {
  Write("a.dat", MenuLines("A", "a1"));
  Start();
  ShowPanel();
  Pick("a.dat");
  // Menu > New hides the panel but keeps the pick.
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().NewMenubar));
  QVERIFY(!ui().FrameLoad->isVisible());
  QCOMPARE(form_->session().PickedFile(), std::string("a.dat"));

  ShowPanel();
  // The kept pick is loaded without picking again, even after the panel is reopened.
  test::Click(ui().CommandLoad);
  QCOMPARE(ui().Title->text(), QString("A"));
  QCOMPARE(ui().FileNameTxt->text(), QString("a"));
}

void MainFormFilesTest::saveFailuresAreShownAndNothingChanges_data() {
  // name is typed into File Name, folderIsAFile makes the working folder a plain file, and shown
  // is text the error message must contain.
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("folderIsAFile");
  QTest::addColumn<QString>("shown");
  QTest::newRow("refused name") << "x/y" << false << "File Name \"x/y\"";
  QTest::newRow("folder is a file") << "bar" << true << "bar.dat";
  QTest::newRow("target is a folder") << "keep" << false << "keep.dat";
}

void MainFormFilesTest::saveFailuresAreShownAndNothingChanges() {
  QFETCH(QString, name);
  QFETCH(bool, folderIsAFile);
  QFETCH(QString, shown);
  Write("keep.dat", MenuLines("Old"));
  if (name == "keep") {
    // Replacing a folder with a file fails; the folder and all in it stay.
    fs::remove(Folder() / "keep.dat");
    fs::create_directory(Folder() / "keep.dat");
    Write("keep.dat/inside", "x");
  }
  // Written in every row, so the last check can prove that a file standing as the working folder
  // is left untouched.
  Write("plain", "not a folder");
  // For the folder-is-a-file row, the window starts in the file "plain" as its working folder.
  StartIn(folderIsAFile ? Folder() / "plain" : Folder());
  // The panel is opened and closed first, so the folder is listed before the failing Save.
  ShowPanel();
  test::Click(ui().ExitLoad);
  TypeInto(ui().Title, "New");
  TypeInto(ui().Item(1), "n1");
  TypeInto(ui().FileNameTxt, name);
  test::Click(ui().SaveCmd);

  QCOMPARE(platform_->messages.size(), std::size_t{1});
  const QString message = QString::fromStdString(platform_->messages.front());
  QVERIFY2(message.contains(shown), qPrintable(message));
  // The message must be at least 20 characters longer than the shown part, so a reason follows the
  // name.
  QVERIFY2(message.size() > shown.size() + 20, qPrintable(message));  // with a reason
  QCOMPARE(form_->session().OpenFile(), std::string());
  // A failed Save still stored the page into the bar but leaves the open file unset and the typed
  // name in place.
  QCOMPARE(doc().MenuCount, 1);
  QCOMPARE(doc().Menus(1).Title, std::string("New"));
  QCOMPARE(ui().FileNameTxt->text(), name);
  QCOMPARE(Read("plain"), std::string("not a folder"));
  if (name == "keep") QCOMPARE(Read("keep.dat/inside"), std::string("x"));
  // The refused name x/y makes no folder x.
  QVERIFY(!fs::exists(Folder() / "x"));
}

// A file name is not calculator text: typed, it becomes a UTF-8 name, and
// the Load panel shows names as the file system holds them. A name that is
// not UTF-8 still loads.
void MainFormFilesTest::fileNamesAreTheFileSystemsNames() {
  // The name is given as raw bytes.
  Write("b\xE9.dat", MenuLines("Latin"));
  Start();
  TypeInto(ui().Title, "Alg");
  TypeInto(ui().FileNameTxt, QString::fromUtf8("caf\u00E9\u03B1"));
  test::Click(ui().SaveCmd);
  // The typed name is written as these bytes, as the comparison with the UTF-8 QString shows, and
  // the status bar shows it as typed.
  QCOMPARE(Read("caf\xC3\xA9\xCE\xB1.dat"), MenuLines("Alg"));
  QCOMPARE(form_->statusBar()->currentMessage(), QString::fromUtf8("Saved caf\u00E9\u03B1.dat"));

  ShowPanel();
  // The panel lists both files, the saved one and the raw-byte one.
  QCOMPARE(Texts(ui().FileListing).size(), 2);
  QVERIFY(Texts(ui().FileListing).contains(QString::fromUtf8("caf\u00E9\u03B1.dat")));
  Pick(QString::fromUtf8("caf\u00E9\u03B1.dat"));
  test::Click(ui().CommandLoad);
  QCOMPARE(ui().FileNameTxt->text(), QString::fromUtf8("caf\u00E9\u03B1"));
  // OpenFile keeps the name as file-system bytes, not as shown text.
  QCOMPARE(form_->session().OpenFile(), std::string("caf\xC3\xA9\xCE\xB1.dat"));

  ShowPanel();
  // The listing decodes the raw name as QFile::decodeName does, so picking that string finds it.
  const QString latin = QFile::decodeName("b\xE9.dat");
  Pick(latin);
  test::Click(ui().CommandLoad);
  QCOMPARE(ui().Title->text(), QString("Latin"));
  // The raw-byte file loads, and OpenFile keeps its exact bytes.
  QCOMPARE(form_->session().OpenFile(), std::string("b\xE9.dat"));
}

// A bar file holding every byte 0x00-0xFF in its texts loads, shows in the
// fields, is stored from them and saves back byte for byte.
void MainFormFilesTest::everyByteLoadsShowsAndSavesBack() {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = 1;
  // The title is "T" and then bytes 0 to 23.
  bar.Menus(1).Title = "T" + all.substr(0, 24);
  // Item k gets 35 bytes from 24 + 35(k - 1): item 1 takes 24 to 58, item 5 takes 164 to 198, and
  // item 7 starts at 234 and, since substr stops at the end, gets the 22 bytes 234 to 255.
  for (int k = 1; k <= 7; ++k) bar.Menus(1).Item(k) = all.substr(24 + 35 * (k - 1), 35);
  for (int n = 1; n <= 8; ++n)
    bar.Menus(1).Description(1, n) = all.substr(static_cast<std::size_t>(n - 1) * 32, 32);
  const std::string file = MenuBarFileText(bar);
  Write("all.dat", file);
  Start();
  ShowPanel();
  Pick("all.dat");
  test::Click(ui().CommandLoad);
  // The field shows the bytes after BytesToText.
  QCOMPARE(ui().Item(5)->text(), BytesToText(all.substr(24 + 35 * 4, 35)));
  // Each field is entered and left in turn so that its shown text is stored back into the bar;
  // Item(1) is clicked again before the description fields, whose texts were set for item 1.
  test::Click(ui().Title);
  for (int k = 1; k <= 7; ++k) test::Click(ui().Item(k));
  test::Click(ui().Item(1));
  for (int n = 1; n <= 8; ++n) test::Click(ui().Description(n));
  test::Click(ui().SaveCmd);
  // Stored from the fields and saved, the file matches the original byte for byte, and so does the
  // bar's menu 1.
  QCOMPARE(Read("all.dat"), file);
  QCOMPARE(doc().Menus(1), bar.Menus(1));
}

void MainFormFilesTest::deleteOfAVanishedFileIsShown() {
  Write("a.dat", MenuLines("A"));
  Write("b.dat", MenuLines("B"));
  Start();
  ShowPanel();
  Pick("a.dat");
  // The file vanishes after the panel listed it and after it was picked.
  fs::remove(Folder() / "a.dat");
  platform_->answers = {"Delete"};
  test::Click(ui().DeleteFileCmd);

  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY(platform_->messages.front().find("a.dat") != std::string::npos);
  // A failed delete leaves the list and the pick as they were.
  QCOMPARE(Texts(ui().FileListing), QStringList({"a.dat", "b.dat"}));
  QCOMPARE(form_->session().PickedFile(), std::string("a.dat"));
  QVERIFY(fs::exists(Folder() / "b.dat"));
}

// A file deleted after the panel listed it: the load says so and keeps the
// bar, the open file and the title; the list drops the file.
void MainFormFilesTest::loadOfAVanishedFileSaysSoAndKeepsTheBar() {
  Write("a.dat", MenuLines("A"));
  Write("mine.dat", MenuLines("Mine"));
  Start();
  ShowPanel();
  Pick("mine.dat");
  test::Click(ui().CommandLoad);
  test::Click(ui().Title);
  ui().Title->selectAll();
  test::Type("Mine2");
  // Tab leaves Title, storing Mine2 and marking the window modified.
  test::PressKey(Qt::Key_Tab);
  // Taken now, so the failed load below can be shown to leave the title alone.
  const QString title = form_->windowTitle();
  ShowPanel();
  Pick("a.dat");
  fs::remove(Folder() / "a.dat");
  platform_->answers = {"Discard"};
  // Cleared so the earlier "Loaded mine.dat" cannot pass the check below.
  form_->statusBar()->clearMessage();
  test::Click(ui().CommandLoad);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY(platform_->messages.front().find("a.dat") != std::string::npos);
  QVERIFY(!form_->statusBar()->currentMessage().contains("Loaded"));
  QCOMPARE(doc().Menus(1).Title, std::string("Mine2"));
  QCOMPARE(ui().Title->text(), QString("Mine2"));
  // The edited bar, the open file and the field all survive, and the window stays modified.
  QCOMPARE(form_->session().OpenFile(), std::string("mine.dat"));
  QCOMPARE(form_->windowTitle(), title);
  QVERIFY(form_->windowTitle().startsWith("mine.dat"));
  QVERIFY(form_->isWindowModified());
  QCOMPARE(ui().FileNameTxt->text(), QString("mine"));
  // The failed load refreshed the list, which no longer shows a.dat.
  QCOMPARE(Texts(ui().FileListing), QStringList({"mine.dat"}));
}

// A bar opened from another folder is the open file: the title names it,
// Save writes it there without a question, and nothing lands in the working
// folder; the File Name and the Load panel say which folder they mean.
void MainFormFilesTest::saveAfterOpeningElsewhereWritesThatFile() {
  QTemporaryDir elsewhere;
  const fs::path rescue = fs::path(elsewhere.path().toStdString()) / "rescue.dat";
  test::WriteFile(rescue, MenuLines("Rescue"));
  Start();
  // Queued for the file dialog that Ctrl+Shift+O opens.
  platform_->chosenFiles = {rescue.string()};
  QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ui().Title->text(), QString("Rescue"));
  // "[*]" is where Qt shows the modified mark in a window title.
  QVERIFY(form_->windowTitle().startsWith("rescue.dat[*] - "));
  QCOMPARE(ui().FileNameTxt->text(), QString("rescue"));
  // The status tips name the folder each one refers to: the opened file's folder and the working
  // folder.
  QVERIFY(ui().FileNameTxt->statusTip().contains(elsewhere.path()));
  QVERIFY(ui().FileListing->statusTip().contains(folder_->path()));

  TypeInto(ui().Item(1), "edit");
  test::PressKey(Qt::Key_Tab);
  QVERIFY(form_->isWindowModified());
  // Ctrl+S writes to the opened path, with no question and no message, and clears the modified
  // mark.
  QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(platform_->questions.empty());
  QVERIFY(platform_->messages.empty());
  QCOMPARE(test::ReadFile(rescue), MenuLines("Rescue", "edit"));
  QVERIFY(!fs::exists(Folder() / "rescue.dat"));
  QVERIFY(form_->windowTitle().startsWith("rescue.dat[*] - "));
  QVERIFY(!form_->isWindowModified());
}

void MainFormFilesTest::damagedFileIsNamedOnLoadAndOpen_data() {
  QTest::addColumn<bool>("open");
  QTest::newRow("Load panel") << false;
  QTest::newRow("Open...") << true;
}

// A file cut short loads its whole menus and names the one it lost; a file
// written whole loads without a word.
void MainFormFilesTest::damagedFileIsNamedOnLoadAndOpen() {
  QFETCH(bool, open);
  const std::string two = MenuLines("A", "a1") + MenuLines("B", "b1");
  // The last 30 bytes are cut off, so the file ends inside menu 2.
  Write("cut.dat", two.substr(0, two.size() - 30));
  Write("whole.dat", two);
  Start();
  // Both files are loaded in one session, cut first; messages are cleared each time so each load
  // is judged on its own.
  for (const char* file : {"cut.dat", "whole.dat"}) {
    platform_->messages.clear();
    if (open) {
      // Open is given the full path, and that path is what its messages and status use.
      platform_->chosenFiles = {(Folder() / file).string()};
      QVERIFY(test::ChooseFromMenu(form_.get(), ui().FileMenubar,
                                   form_->findChild<QAction*>("OpenMenubar")));
    } else {
      ShowPanel();
      Pick(file);
      test::Click(ui().CommandLoad);
    }
    // Open names the file with its folder, as it was chosen.
    const std::string shown = open ? (Folder() / file).string() : std::string(file);
    const QString status = (open ? "Opened " : "Loaded ") + QString::fromStdString(shown);
    if (std::string(file) == "cut.dat") {
      QCOMPARE(platform_->messages,
               std::vector<std::string>{
                   "The menu bar file \"" + shown + "\" was not read whole:\n" +
                   "Menu 2 (\"B\") is incomplete and was dropped: the file ends inside it."});
      QCOMPARE(doc().MenuCount, 1);
      // A partial read adds " in part" to the status.
      QCOMPARE(form_->statusBar()->currentMessage(), status + " in part");
    } else {
      QVERIFY(platform_->messages.empty());
      QCOMPARE(doc().MenuCount, 2);
      QCOMPARE(form_->statusBar()->currentMessage(), status);
    }
    // Menu 1 is "A" after either load.
    QCOMPARE(ui().Title->text(), QString("A"));
  }
}

}  // namespace corvella

// Builds the application and runs every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(corvella::MainFormFilesTest)
#include "main_form_files_test.moc"
