// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculator menu's file commands driven as a user drives them: Export
// Program File… from the menu and with Ctrl+E, its dialog filled in by
// typing and clicking, the file dialogs answered by the fake platform, and
// Import Program… and Import from Clipboard. Every exported file is read back
// with the core's importer or by its header fields.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculator/program_file.h"
#include "calculator/program_import.h"
#include "model/program_builder.h"
#include "model/program_statements.h"
#include "platform/shown_text.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

// The export dialog's controls under their control names.
struct ExportDialogControls {
  explicit ExportDialogControls(QDialog* dialog)
      : dialog(dialog),
        name(test::Child<QLineEdit>(dialog, "ProgramNameTxt")),
        folder(test::Child<QLineEdit>(dialog, "FolderNameTxt")),
        calculator{test::Child<QRadioButton>(dialog, "CalculatorOption_0"),
                   test::Child<QRadioButton>(dialog, "CalculatorOption_1"),
                   test::Child<QRadioButton>(dialog, "CalculatorOption_2")},
        problem(test::Child<QLabel>(dialog, "ExportProblem")),
        ok(test::Child<QPushButton>(dialog, "ExportOK")),
        cancel(test::Child<QPushButton>(dialog, "ExportCancel")) {}

  // The calculator option checked: 0 TI-89, 1 TI-92 Plus, 2 Voyage 200.
  int Calculator() const {
    for (int i = 0; i < 3; ++i)
      if (calculator[i]->isChecked()) return i;
    return -1;
  }

  QDialog* dialog;
  QLineEdit* name;
  QLineEdit* folder;
  QRadioButton* calculator[3];
  QLabel* problem;
  QPushButton* ok;
  QPushButton* cancel;
};

// Replaces a field's text by typing, as a user selects all and types over it.
void TypeOver(QLineEdit* field, const QString& text) {
  test::Click(field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    test::TypeInto(field, text);
}

// Fills the dialog in and clicks OK, which closes it unless a name is refused.
void Fill(ExportDialogControls& d, const QString& name, const QString& folder, int calculator,
          bool accepted = true) {
  TypeOver(d.name, name);
  TypeOver(d.folder, folder);
  test::Click(d.calculator[calculator]);
  test::Click(d.ok);
  if (accepted) QVERIFY2(!d.dialog->isVisible(), qPrintable(d.problem->text()));
}

struct Header {
  std::string signature, folder, name;
  int type;
};

// The header fields of a program file, read at the offsets the format gives.
Header HeaderOf(const std::string& file) {
  const auto field = [&](std::size_t at) {
    const std::string padded = file.substr(at, 8);
    return padded.substr(0, padded.find('\0'));
  };
  return {file.substr(0, 8), field(0x0A), field(0x40), static_cast<unsigned char>(file.at(0x48))};
}

// Sets the checksum after a test changed the variable's data.
std::string Resealed(std::string file) {
  unsigned sum = 0;
  for (std::size_t i = 0x56; i + 2 < file.size(); ++i) sum += static_cast<unsigned char>(file[i]);
  file[file.size() - 2] = static_cast<char>(sum & 0xFF);
  file[file.size() - 1] = static_cast<char>((sum >> 8) & 0xFF);
  return file;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

// Menu 1 with entries at places 1 and 3 and two descriptions; menu 2 with an
// entry at place 2: what each form keeps of it differs.
void FillGappedBar(MenuBar& bar) {
  bar.NewMenuBar();
  bar.MenuCount = 2;
  bar.Menus(1).Title = "Alg";
  bar.Menus(1).Item(1) = "Solve";
  bar.Menus(1).Description(1, 1) = "solve(x=1,x)";
  bar.Menus(1).Description(1, 2) = "x\xBBy";
  bar.Menus(1).Item(3) = "Limit";
  bar.Menus(1).Description(3, 1) = "limit(f,x,0)";
  bar.Menus(2).Title = "Calc";
  bar.Menus(2).Item(2) = "Deriv";
  bar.Menus(2).Description(2, 1) = "d(x^2,x)";
}

std::string Joined(const std::vector<std::string>& messages) {
  std::string all;
  for (const std::string& message : messages) all += message + "\n";
  return all;
}

enum class How { MenuEntry, Shortcut };

}  // namespace

class CalculatorFilesTest : public test::WindowTest {
  Q_OBJECT

 public:
  CalculatorFilesTest() : WindowTest(true) {}

 private slots:
  void exportStoresTheFieldBeingTyped_data();
  void exportStoresTheFieldBeingTyped();
  void exportProposesAName_data();
  void exportProposesAName();
  void exportDialogRefusesNamesAndStaysOpen_data();
  void exportDialogRefusesNamesAndStaysOpen();
  void exportDialogNamesReservedNamesAsTyped();
  void exportDialogLabelsLeadToTheirFields();
  void exportRefusesTheProgramBeforeAsking_data();
  void exportRefusesTheProgramBeforeAsking();
  void exportRefusesTheChosenFile_data();
  void exportRefusesTheChosenFile();
  void cancelWritesNothing_data();
  void cancelWritesNothing();
  void exportDialogRemembersItsChoicesForTheRun();
  void typedExtensionPicksTheCalculator();
  void handEditedProgramIsExportedAsShown();
  void statementLinesAreShownAndCopied();
  void importGivesTheExportedBarBack_data();
  void importGivesTheExportedBarBack();
  void importFromTextFile_data();
  void importFromTextFile();
  void importFromClipboard();
  void importRefusalsLeaveTheDocument_data();
  void importRefusalsLeaveTheDocument();
  void importCancelledDoesNothing();
  void undoBackToAnEmptyBarLeavesNoProgram();

 private:
  // Starts an export and runs `inDialog` on the export dialog once it is
  // open (the test waits inside the dialog's own event loop meanwhile); a
  // dialog left open is cancelled. Returns how many export dialogs opened.
  int Export(How how, const std::function<void(ExportDialogControls&)>& inDialog = {});
  void Import(QAction* entry);
  QString Status() const;
  QString FieldPath(const fs::path& path) const { return QString::fromStdString(path.string()); }
  void TypeBar();
  void ChooseForm(int option);
};

int CalculatorFilesTest::Export(How how,
                                const std::function<void(ExportDialogControls&)>& inDialog) {
  int opened = 0;
  QTimer watch;
  watch.setInterval(10);
  connect(&watch, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != "ExportDialog" || !dialog->isVisible()) return;
    watch.stop();
    ++opened;
    dialog->activateWindow();
    if (QTest::qWaitForWindowActive(dialog) && inDialog) {
      ExportDialogControls controls(dialog);
      inDialog(controls);
    }
    if (dialog->isVisible()) dialog->reject();
  });
  watch.start();
  if (how == How::MenuEntry)
    QTest::qVerify(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().exportmenubar),
                   "ChooseFromMenu", "", __FILE__, __LINE__);
  else
    test::PressKey(Qt::Key_E, Qt::ControlModifier);
  watch.stop();
  test::Reactivate(form_.get());
  return opened;
}

void CalculatorFilesTest::Import(QAction* entry) {
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, entry));
}

QString CalculatorFilesTest::Status() const {
  return test::Child<QStatusBar>(form_.get(), "StatusLine")->currentMessage();
}

// Menu 1 "Alg" with one entry, typed; the focus stays in the entry.
void CalculatorFilesTest::TypeBar() {
  test::Click(ui().Title);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  test::Type("Solve");
}

void CalculatorFilesTest::ChooseForm(int option) { test::Click(ui().ProgramOption(option)); }

void CalculatorFilesTest::exportStoresTheFieldBeingTyped_data() {
  QTest::addColumn<How>("how");
  QTest::newRow("menu entry") << How::MenuEntry;
  QTest::newRow("Ctrl+E") << How::Shortcut;
}

// The description typed last is still in its field when the export starts:
// the dispatcher stores it first, so it is in the file.
void CalculatorFilesTest::exportStoresTheFieldBeingTyped() {
  QFETCH(How, how);
  QCOMPARE(ui().exportmenubar->shortcut(), QKeySequence("Ctrl+E"));
  TypeBar();
  test::Click(ui().Description(1));
  test::Type("solve(x=1,x)");
  QCOMPARE(test::FocusName(), QString("Description_1"));

  const fs::path file = Folder() / "alg.v2p";
  platform_->chosenFiles = {file.string()};
  QCOMPARE(Export(how,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString());
                    QCOMPARE(d.folder->text(), QString("main"));
                    QCOMPARE(d.Calculator(), 0);
                    Fill(d, "Alg", "Math", 2);
                  }),
           1);

  QVERIFY2(platform_->messages.empty(), Joined(platform_->messages).c_str());
  QCOMPARE(platform_->fileRequests.size(), std::size_t(1));
  QVERIFY(platform_->fileRequests[0].save);
  QCOMPARE(platform_->fileRequests[0].path, Folder() / "alg.v2p");
  const std::string bytes = test::ReadFile(file);
  const Header header = HeaderOf(bytes);
  QCOMPARE(header.signature, std::string("**TI92P*"));
  QCOMPARE(header.folder, std::string("math"));
  QCOMPARE(header.name, std::string("alg"));
  QCOMPARE(header.type, 0x12);
  const ImportedProgram back = ImportFromFile(file);
  QVERIFY2(back.ok(), back.error().c_str());
  QCOMPARE(back->bar.Menus(1).Title, std::string("Alg"));
  QCOMPARE(back->bar.Menus(1).Item(1), std::string("Solve"));
  QCOMPARE(back->bar.Menus(1).Description(1, 1), std::string("solve(x=1,x)"));
  QCOMPARE(Status(), QString("Exported alg.v2p for the Voyage 200: program alg in folder math"));
}

void CalculatorFilesTest::exportProposesAName_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("proposed");
  QTest::addColumn<QString>("note");  // beneath the fields; empty: none shown
  QTest::newRow("file name in lower case") << "MyBar" << 0 << "mybar"
                                           << "";
  QTest::newRow("Std Toolbar alike") << "Alg_2" << 1 << "alg_2"
                                     << "";
  QTest::newRow("EQW Toolbar: eqwprgm1") << "MyBar" << 2 << "eqwprgm1"
                                         << "";
  QTest::newRow("EQW Toolbar without a file name") << "" << 2 << "eqwprgm1"
                                                   << "";
  QTest::newRow("a built-in name is not proposed")
      << "Abs" << 0 << ""
      << "The program name \"Abs\" is taken by a command or function";
  QTest::newRow("a name the calculator keeps is not proposed")
      << "XMin" << 0 << ""
      << "The program name \"XMin\" is a name the calculator keeps for itself (graph window).";
  QTest::newRow("a digit first is not proposed") << "9lives" << 0 << ""
                                                 << "must start with a letter";
  QTest::newRow("a blank is not proposed") << "my bar" << 0 << ""
                                           << "not \" \"";
  QTest::newRow("no file name") << "" << 0 << ""
                                << "";
}

void CalculatorFilesTest::exportProposesAName() {
  QFETCH(QString, fileName);
  QFETCH(int, form);
  QFETCH(QString, proposed);
  QFETCH(QString, note);
  TypeBar();
  ChooseForm(form);
  test::Click(ui().FileNameTxt);
  test::Type(fileName);
  QCOMPARE(Export(How::Shortcut,
                  [&](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), proposed);
                    QCOMPARE(d.problem->isVisible(), !note.isEmpty());
                    QVERIFY2(d.problem->text().contains(note), qPrintable(d.problem->text()));
                    test::Click(d.cancel);
                  }),
           1);
  QVERIFY(platform_->fileRequests.empty());
}

void CalculatorFilesTest::exportDialogRefusesNamesAndStaysOpen_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("problem");
  QTest::newRow("empty name") << ""
                              << "main"
                              << "The program name is empty";
  QTest::newRow("digit first") << "9x"
                               << "main"
                               << "must start with a letter";
  QTest::newRow("built-in name") << "Solve"
                                 << "main"
                                 << "is taken by a command or function of the calculator";
  QTest::newRow("character outside the rules") << "my-bar"
                                               << "main"
                                               << "not \"-\"";
  QTest::newRow("folder with a blank") << "alg"
                                       << "my f"
                                       << "The folder name \"my f\"";
  // Too long: refused whole with a message, not cut to another name.
  QTest::newRow("name of 9 characters") << "algebra12"
                                        << "main"
                                        << "is too long";
  QTest::newRow("folder of 9 characters") << "alg"
                                          << "folder123"
                                          << "is too long";
  QTest::newRow("program name the calculator keeps")
      << "main"
      << "main"
      << "The program name \"main\" is a name the calculator keeps for itself";
  QTest::newRow("folder name the calculator keeps")
      << "alg"
      << "Y12"
      << "The folder name \"Y12\" is a name the calculator keeps for itself (the functions";
}

// A refused name is named in the dialog, which stays open with what was
// typed; nothing is asked or written until both names are right.
void CalculatorFilesTest::exportDialogRefusesNamesAndStaysOpen() {
  QFETCH(QString, name);
  QFETCH(QString, folder);
  QFETCH(QString, problem);
  TypeBar();
  platform_->chosenFiles = {(Folder() / "alg.89p").string()};
  QCOMPARE(Export(How::MenuEntry,
                  [&](ExportDialogControls& d) {
                    Fill(d, name, folder, 0, false);
                    QVERIFY(d.dialog->isVisible());
                    QVERIFY(d.problem->isVisible());
                    QVERIFY2(d.problem->text().contains(problem), qPrintable(d.problem->text()));
                    QCOMPARE(d.name->text(), name);
                    QVERIFY(platform_->fileRequests.empty());
                    Fill(d, "alg", "main", 0);
                  }),
           1);
  QCOMPARE(FilesIn(Folder()), std::set<std::string>({"alg.89p"}));
  QCOMPARE(HeaderOf(Read("alg.89p")).name, std::string("alg"));
}

// The calculator's own names are named while they are typed, before OK; the
// note goes once the name is free again, and main stays a folder.
void CalculatorFilesTest::exportDialogNamesReservedNamesAsTyped() {
  TypeBar();
  QCOMPARE(Export(How::Shortcut,
                  [&](ExportDialogControls& d) {
                    TypeOver(d.name, "regeq");
                    QVERIFY(d.problem->isVisible());
                    QCOMPARE(d.problem->text(),
                             QString("The program name \"regeq\" is a name the calculator keeps "
                                     "for itself (regression equation)."));
                    test::TypeInto(d.name, "2");
                    QVERIFY(!d.problem->isVisible());
                    TypeOver(d.folder, "xmin");
                    QVERIFY(d.problem->isVisible());
                    QVERIFY2(d.problem->text().startsWith("The folder name \"xmin\""),
                             qPrintable(d.problem->text()));
                    TypeOver(d.folder, "main");
                    QVERIFY(!d.problem->isVisible());
                    test::Click(d.cancel);
                  }),
           1);
  QVERIFY(platform_->fileRequests.empty());
}

// The labels' underlined letters take the keyboard to their fields, and the
// labels show no "&" of their own.
void CalculatorFilesTest::exportDialogLabelsLeadToTheirFields() {
  TypeBar();
  QCOMPARE(
      Export(How::Shortcut,
             [&](ExportDialogControls& d) {
               for (const auto& [labelName, field] : {std::pair{"ProgramNameLabel", d.name},
                                                      std::pair{"FolderNameLabel", d.folder}}) {
                 auto* label = test::Child<QLabel>(d.dialog, labelName);
                 QCOMPARE(label->buddy(), field);
               }
               // The focus reaches the dialog a little after it is active.
               QTRY_VERIFY(d.dialog->isAncestorOf(QApplication::focusWidget()));
               QTest::keyClick(d.dialog, Qt::Key_F, Qt::AltModifier);
               QCOMPARE(QApplication::focusWidget(), d.folder);
               QTest::keyClick(d.dialog, Qt::Key_P, Qt::AltModifier);
               QCOMPARE(QApplication::focusWidget(), d.name);
               test::Click(d.cancel);
             }),
      1);
}

void CalculatorFilesTest::exportRefusesTheProgramBeforeAsking_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("typedInBox");  // replaces the program box's text; empty: none
  QTest::addColumn<QString>("problem");
  QTest::newRow("quote in an entry") << "Say \"hi\""
                                     << ""
                                     << "menu 1 (Alg), entry 1 (Say \"hi\")";
  QTest::newRow("a character without calculator code typed into the box")
      << "Solve"
      << ":():Prgm:Disp \"\u2022\":EndPrgm"
      << "The calculator has no character for \"\u2022\", in line 3";
  QTest::newRow("the box edited into no program") << "Solve"
                                                  << "Disp 1"
                                                  << "its first line must be an argument list";
  QTest::newRow("no menu yet") << ""
                               << ""
                               << "There is no program yet";
}

void CalculatorFilesTest::exportRefusesTheProgramBeforeAsking() {
  QFETCH(QString, entry);
  QFETCH(QString, typedInBox);
  QFETCH(QString, problem);
  if (!entry.isEmpty()) {
    test::Click(ui().Title);
    test::Type("Alg");
    test::Click(ui().Item(1));
    test::Type(entry);
  }
  if (!typedInBox.isEmpty()) {
    test::Click(ui().tiprogram);
    test::PressKey(Qt::Key_A, Qt::ControlModifier);
    test::Type(typedInBox);
  }
  const std::set<std::string> before = FilesIn(Folder());
  QCOMPARE(Export(How::Shortcut), 0);
  QCOMPARE(platform_->messages.size(), std::size_t(1));
  const QString message = QString::fromStdString(platform_->messages[0]);
  QVERIFY2(message.startsWith("The program cannot be exported. "), qPrintable(message));
  QVERIFY2(message.contains(problem), qPrintable(message));
  QVERIFY(platform_->fileRequests.empty());
  QCOMPARE(FilesIn(Folder()), before);
  QVERIFY(Status().isEmpty());
}

void CalculatorFilesTest::exportRefusesTheChosenFile_data() {
  QTest::addColumn<QString>("chosen");  // inside the test's folder
  QTest::addColumn<QString>("problem");
  QTest::newRow("into a folder that is a file")
      << "afile/alg.89p" << QString("afile/alg.89p\": %1.").arg(std::strerror(ENOTDIR));
  QTest::newRow("extension of no calculator") << "alg.txt"
                                              << "must end in .89p (TI-89)";
  QTest::newRow("no extension") << "alg"
                                << "must end in .89p (TI-89)";
}

void CalculatorFilesTest::exportRefusesTheChosenFile() {
  QFETCH(QString, chosen);
  QFETCH(QString, problem);
  Write("afile", "kept");
  TypeBar();
  platform_->chosenFiles = {(Folder() / chosen.toStdString()).string()};
  QCOMPARE(Export(How::Shortcut, [](ExportDialogControls& d) { Fill(d, "alg", "main", 0); }), 1);
  QCOMPARE(platform_->messages.size(), std::size_t(1));
  QVERIFY2(QString::fromStdString(platform_->messages[0]).contains(problem),
           platform_->messages[0].c_str());
  QCOMPARE(FilesIn(Folder()), std::set<std::string>({"afile"}));
  QCOMPARE(Read("afile"), std::string("kept"));
  QVERIFY(Status().isEmpty());
}

void CalculatorFilesTest::cancelWritesNothing_data() {
  QTest::addColumn<int>("where");  // 0 Cancel, 1 Escape in the dialog, 2 the file dialog
  QTest::newRow("Cancel in the dialog") << 0;
  QTest::newRow("Escape in the dialog") << 1;
  QTest::newRow("cancel in the file dialog") << 2;
}

void CalculatorFilesTest::cancelWritesNothing() {
  QFETCH(int, where);
  TypeBar();
  const std::set<std::string> before = FilesIn(Folder());
  QCOMPARE(Export(How::MenuEntry,
                  [&](ExportDialogControls& d) {
                    TypeOver(d.name, "alg");
                    if (where == 0)
                      test::Click(d.cancel);
                    else if (where == 1)
                      QTest::keyClick(d.name, Qt::Key_Escape);
                    else
                      test::Click(d.ok);
                    QVERIFY(!d.dialog->isVisible());
                  }),
           1);
  QCOMPARE(platform_->fileRequests.size(), std::size_t(where == 2 ? 1 : 0));
  QVERIFY(platform_->messages.empty());
  QVERIFY(Status().isEmpty());
  QCOMPARE(FilesIn(Folder()), before);
}

// Name, folder and calculator stand as chosen for the next export, and the
// file dialog opens where the last file went; another bar proposes its own
// name. A new run starts from the defaults: nothing was kept outside it.
void CalculatorFilesTest::exportDialogRemembersItsChoicesForTheRun() {
  TypeBar();
  test::Click(ui().FileNameTxt);
  test::Type("bar1");
  fs::create_directory(Folder() / "out");
  platform_->chosenFiles = {(Folder() / "out" / "mine.9xp").string()};
  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString("bar1"));
                    Fill(d, "Mine", "calc", 1);
                  }),
           1);
  QCOMPARE(HeaderOf(Read("out/mine.9xp")).folder, std::string("calc"));

  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString("mine"));
                    QCOMPARE(d.folder->text(), QString("calc"));
                    QCOMPARE(d.Calculator(), 1);
                    test::Click(d.ok);
                  }),
           1);
  QCOMPARE(platform_->fileRequests.size(), std::size_t(2));
  QCOMPARE(platform_->fileRequests[1].path, Folder() / "out" / "mine.9xp");

  TypeOver(ui().FileNameTxt, "bar2");
  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString("bar2"));
                    QCOMPARE(d.folder->text(), QString("calc"));
                    QCOMPARE(d.Calculator(), 1);
                  }),
           1);

  // With no name to propose, the name typed stands for the same file name
  // only.
  TypeOver(ui().FileNameTxt, "9a");
  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString());
                    Fill(d, "nine", "calc", 1);
                  }),
           1);
  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) { QCOMPARE(d.name->text(), QString("nine")); }),
           1);
  TypeOver(ui().FileNameTxt, "9b");
  QCOMPARE(
      Export(How::Shortcut, [](ExportDialogControls& d) { QCOMPARE(d.name->text(), QString()); }),
      1);

  // The names are the run's; the calculator is the session's one, kept
  // between runs.
  form_.reset();
  Start();
  TypeBar();
  QCOMPARE(Export(How::Shortcut,
                  [](ExportDialogControls& d) {
                    QCOMPARE(d.name->text(), QString());
                    QCOMPARE(d.folder->text(), QString("main"));
                    QCOMPARE(d.Calculator(), 1);
                  }),
           1);
  QCOMPARE(FilesIn(Folder()), std::set<std::string>({"out", "out/mine.9xp"}));
}

// The extension typed in the file dialog wins over the calculator chosen in
// the dialog, in any case, and the status line names the calculator.
void CalculatorFilesTest::typedExtensionPicksTheCalculator() {
  TypeBar();
  platform_->chosenFiles = {(Folder() / "alg.V2P").string()};
  QCOMPARE(Export(How::Shortcut, [](ExportDialogControls& d) { Fill(d, "alg", "main", 0); }), 1);
  QCOMPARE(HeaderOf(Read("alg.V2P")).signature, std::string("**TI92P*"));
  QCOMPARE(Status(), QString("Exported alg.V2P for the Voyage 200: program alg in folder main"));
  QCOMPARE(platform_->fileRequests[0].path, Folder() / "alg.89p");
}

// The program box edited by hand is exported as it stands: its lines cut at
// each ":" outside a string, each character as its calculator code (the
// store arrow is 0x16), framed as the format lays a program out.
void CalculatorFilesTest::handEditedProgramIsExportedAsShown() {
  TypeBar();
  test::Click(ui().tiprogram);
  test::PressKey(Qt::Key_A, Qt::ControlModifier);
  test::Type(":():Prgm:Disp \"a:b\":1\u2192x:EndPrgm");
  platform_->chosenFiles = {(Folder() / "hand.89p").string()};
  QCOMPARE(Export(How::MenuEntry, [](ExportDialogControls& d) { Fill(d, "hand", "main", 0); }), 1);

  const std::string text = "()\rPrgm\rDisp \"a:b\"\r1\x16x\rEndPrgm";
  const std::string data =
      text + std::string("\0\0\x01\x19\xE4\xE5\0\0\x08\xDC", 10);  // end, cursor, tags, flags
  const std::string file = Read("hand.89p");
  QCOMPARE(HeaderOf(file).signature, std::string("**TI89**"));
  QCOMPARE(file.size(), 0x58 + data.size() + 2);
  QCOMPARE(static_cast<unsigned char>(file[0x56]) * 256 + static_cast<unsigned char>(file[0x57]),
           static_cast<int>(data.size()));
  QCOMPARE(file.substr(0x58, data.size()), data);
}

// Alt+B breaks the program into its statements: the box shows one per line,
// Copy puts those lines on the clipboard with CR LF between them, a form
// chosen keeps the view, a hand edit goes over to the other view, and the one
// line comes back byte for byte.
void CalculatorFilesTest::statementLinesAreShownAndCopied() {
  TypeBar();
  test::Click(ui().Title);
  ChooseForm(1);
  const std::string oneLine = BuildProgram(doc(), ProgramForm::Standard);
  QVERIFY(!ui().StatementLines->isChecked());
  QCOMPARE(ui().StatementLines->text(), QString("&Break into lines"));

  test::PressKey(Qt::Key_B, Qt::AltModifier);
  QTRY_VERIFY(ui().StatementLines->isChecked());
  QCOMPARE(
      ui().tiprogram->toPlainText(),
      QString(":()\n:Prgm\n:Custom\n:Title\"Alg\"\n:Item\"Solve\"\n:EndCustm\n:CustmOn\n:EndPrgm"));
  test::Click(ui().CopyClipboardCmd);
  const std::string lines =
      ":()\r\n:Prgm\r\n:Custom\r\n:Title\"Alg\"\r\n:Item\"Solve\"\r\n:EndCustm\r\n:CustmOn\r\n:"
      "EndPrgm";
  QCOMPARE(platform_->clipboard, lines);
  test::Click(ui().StatementLines);
  QCOMPARE(form_->ProgramBytes(), oneLine);
  test::Click(ui().StatementLines);
  QCOMPARE(form_->ProgramBytes(), lines);

  ChooseForm(2);
  QCOMPARE(form_->ProgramBytes(), StatementLines(BuildProgram(doc(), ProgramForm::Eqw), "\r\n"));
  ChooseForm(1);

  // A statement typed on a line of its own is one more line, and one more
  // statement on the one line.
  test::Click(ui().tiprogram);
  test::PressKey(Qt::Key_End, Qt::ControlModifier);
  test::PressKey(Qt::Key_Up);
  test::PressKey(Qt::Key_End);
  test::PressKey(Qt::Key_Return);
  test::Type(":Disp \"a:b\"");
  const std::string edited =
      ":()\r\n:Prgm\r\n:Custom\r\n:Title\"Alg\"\r\n:Item\"Solve\"\r\n:EndCustm\r\n"
      ":CustmOn\r\n:Disp \"a:b\"\r\n:EndPrgm";
  QCOMPARE(form_->ProgramBytes(), edited);
  test::Click(ui().StatementLines);
  QVERIFY(!ui().StatementLines->isChecked());
  QCOMPARE(form_->ProgramBytes(), OneLineProgram(edited));
  QVERIFY(!ui().tiprogram->toPlainText().contains(u'\n'));

  // A new build shows the one line as it always was.
  ChooseForm(0);
  ChooseForm(1);
  QCOMPARE(form_->ProgramBytes(), oneLine);
  test::Click(ui().CopyClipboardCmd);
  QCOMPARE(platform_->clipboard, oneLine);
}

void CalculatorFilesTest::importGivesTheExportedBarBack_data() {
  QTest::addColumn<int>("form");
  QTest::newRow("Tavlo Toolbar") << 0;
  QTest::newRow("Std Toolbar") << 1;
  QTest::newRow("EQW Toolbar") << 2;
}

// What goes out comes back: after an export and a new bar in another form,
// the import shows the program that was exported, in its own form, with the
// program's name in the file name field.
void CalculatorFilesTest::importGivesTheExportedBarBack() {
  QFETCH(int, form);
  static const QString kCaptions[] = {"Tavlo Toolbar", "Std Toolbar", "EQW Toolbar"};
  EditDoc([](MenuBar& bar) { FillGappedBar(bar); });
  form_->ShowSession();
  ChooseForm(form);
  const std::string program = form_->session().Program().value_or("");
  const MenuBar exported = doc();
  fs::create_directory(Folder() / "out");
  platform_->chosenFiles = {(Folder() / "out" / "back.89p").string()};
  QCOMPARE(Export(How::Shortcut, [](ExportDialogControls& d) { Fill(d, "back", "main", 0); }), 1);

  // Neither bar was saved: both the new bar and the import ask, and the bar
  // is discarded.
  platform_->answers = {"Discard"};
  test::Click(ui().Command2);  // New Menu
  ChooseForm((form + 1) % 3);
  TypeBar();
  TypeOver(ui().FileNameTxt, "other");
  platform_->chosenFiles = {(Folder() / "out" / "back.89p").string()};
  platform_->answers = {"Discard"};
  Import(ui().importmenubar);
  QCOMPARE(platform_->questions.size(), std::size_t(2));

  QVERIFY2(platform_->messages.empty(), Joined(platform_->messages).c_str());
  QCOMPARE(platform_->fileRequests.size(), std::size_t(2));
  QVERIFY(!platform_->fileRequests[1].save);
  QCOMPARE(platform_->fileRequests[1].path, Folder() / "out");
  QVERIFY(ui().ProgramOption(form)->isChecked());
  QCOMPARE(form_->session().Program().value_or(""), program);
  QCOMPARE(ui().FileNameTxt->text(), QString("back"));
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(doc().MenuCount, 2);
  if (form == 0)
    for (int m = 1; m <= kMaxMenus; ++m) QVERIFY(doc().Menus(m) == exported.Menus(m));
  QCOMPARE(Status(), QString("Imported back.89p (%1, 2 menus)").arg(kCaptions[form]));
}

void CalculatorFilesTest::importFromTextFile_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("form");
  const QByteArray standard =
      "()\r\nPrgm\r\nCustom\r\nTitle\"Alg\"\r\nItem\"Solve\"\r\nItem\"Factor\"\r\n"
      "Title\"Calc\"\r\nItem\"Deriv\"\r\nEndCustm\r\nCustmOn\r\nEndPrgm\r\n";
  QTest::newRow("one statement a line, named by its file") << "alg.txt" << standard << "alg" << 1;
  QTest::newRow("a file name too long for the field leaves it empty")
      << "worked_example.txt" << standard << "" << 1;
  QTest::newRow("the one-line matrix form as UTF-8")
      << "m.TXT"
      << QString(
             ":():Prgm:[[\"Alg\",\"Calc\"][\"Solve\u00A9s\u00A9t\u00A9\u00A9\u00A9\u00A9\u00A9"
             "\u00A9\",\"Deriv\u00A9\u00A9\u00A9\u00A9\u00A9\u00A9\u00A9\u00A9\"]]"
             "\u2192templib:convlib(templib):DelVar templib:DispHome:EndPrgm")
             .toUtf8()
      << "m" << 0;
}

void CalculatorFilesTest::importFromTextFile() {
  QFETCH(QString, file);
  QFETCH(QByteArray, text);
  QFETCH(QString, field);
  QFETCH(int, form);
  Write(file.toStdString(), text.toStdString());
  platform_->chosenFiles = {(Folder() / file.toStdString()).string()};
  Import(ui().importmenubar);
  QVERIFY2(platform_->messages.empty(), Joined(platform_->messages).c_str());
  QCOMPARE(ui().FileNameTxt->text(), field);
  QVERIFY(ui().ProgramOption(form)->isChecked());
  QCOMPARE(doc().MenuCount, 2);
  QCOMPARE(doc().Menus(1).Title, std::string("Alg"));
  QCOMPARE(doc().Menus(1).Item(1), std::string("Solve"));
  QCOMPARE(doc().Menus(2).Item(1), std::string("Deriv"));
  if (form == 0) QCOMPARE(doc().Menus(1).Description(1, 2), std::string("t"));
  QCOMPARE(form_->session().Program().value_or(""),
           BuildProgram(doc(), form == 0 ? ProgramForm::Matrix : ProgramForm::Standard));
}

// A program copied from the window comes back as it went; the file name field
// is emptied, so Save asks for a name rather than writing over the bar that
// was open. A text another program put on the clipboard is read through the
// character table.
void CalculatorFilesTest::importFromClipboard() {
  TypeBar();
  test::Click(ui().Description(1));
  test::Type("solve(x=1,x)");
  ChooseForm(2);
  test::Click(ui().CopyClipboardCmd);
  const std::string copied = platform_->clipboard;
  TypeOver(ui().Title, "Changed");
  TypeOver(ui().FileNameTxt, "old");
  ChooseForm(0);

  platform_->answers = {"Discard"};
  Import(ui().importclipboardmenubar);
  QVERIFY2(platform_->messages.empty(), Joined(platform_->messages).c_str());
  QVERIFY(ui().ProgramOption(2)->isChecked());
  QCOMPARE(form_->session().Program().value_or(""), copied);
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(ui().FileNameTxt->text(), QString());
  QCOMPARE(Status(), QString("Imported the program on the clipboard (EQW Toolbar, 1 menu)"));

  platform_->clipboardText =
      QString(":():Prgm:Custom:Title\"\u222Bdx\":Item\"\u222B(x,x)\":EndCustm:CustmOn:EndPrgm")
          .toStdString();
  platform_->answers = {"Discard"};  // the imported bar is not saved either
  Import(ui().importclipboardmenubar);
  QCOMPARE(platform_->questions.size(), std::size_t(2));
  QVERIFY(ui().ProgramOption(1)->isChecked());
  QCOMPARE(doc().Menus(1).Title, std::string("\xB7"
                                             "dx"));
  QCOMPARE(doc().Menus(1).Item(1), std::string("\xB7(x,x)"));
  QCOMPARE(ui().Title->text(), QString("\u222B"
                                       "dx"));
}

void CalculatorFilesTest::importRefusalsLeaveTheDocument_data() {
  QTest::addColumn<QString>("file");  // empty: from the clipboard
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("problem");

  const std::string standard =
      ":():Prgm:Custom:Title\"Alg\":Item\"Solve\":EndCustm:CustmOn:EndPrgm";
  const ProgramFile built = BuildProgramFile(standard, "alg", "main", CalculatorModel::Ti89);
  QVERIFY2(built.ok(), built.error().c_str());
  std::string tokenized = *built;
  tokenized[tokenized.size() - 4] = '\x00';  // the flags without 0x08
  std::string notProgram = *built;
  notProgram[0x48] = '\x0C';  // a string variable
  std::string damaged = *built;
  damaged[0x5A] ^= 0x20;  // a letter of the text changed, the checksum not

  const auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
  QTest::newRow("tokenized program")
      << "tok.89p" << true << bytes(Resealed(tokenized)) << "tokenized form";
  QTest::newRow("not a program") << "str.89p" << true << bytes(Resealed(notProgram))
                                 << "not a program";
  QTest::newRow("checksum does not match")
      << "bad.89p" << true << bytes(damaged) << "checksum does not match";
  QTest::newRow("garbage") << "junk.9xp" << true << QByteArray("**TI89**\x01\x02garbage")
                           << "cut short or damaged";
  QTest::newRow("text without EndCustm")
      << "open.txt" << true << QByteArray("():Prgm:Custom:Title\"Alg\":EndPrgm") << "no EndCustm";
  QTest::newRow("text that is no menu bar")
      << "disp.txt" << true << QByteArray("():Prgm:Disp 1:EndPrgm") << "not a menu bar";
  QTest::newRow("text that is no program")
      << "notes.txt" << true << QByteArray("hello") << "not a calculator program";
  QTest::newRow("a file far too large")
      << "video.89p" << true << QByteArray("**TI89**").append(5 << 20, '\0') << "far too large";
  QTest::newRow("file gone before it was read")
      << "gone.89p" << false << QByteArray() << "Could not read";
  QTest::newRow("clipboard without text") << "" << true << QByteArray() << "holds no text";
  QTest::newRow("clipboard text that is no program")
      << "" << true << QByteArray("hello") << "not a calculator program";
  QTest::newRow("clipboard text with a character of no byte")
      << "" << true << QString(":():Prgm:Custom:Title\"\U0001F600\":EndCustm:EndPrgm").toUtf8()
      << "cannot be read";
}

// A refused import says why and leaves the bar, its program, its form and
// the file name as they were.
void CalculatorFilesTest::importRefusalsLeaveTheDocument() {
  QFETCH(QString, file);
  QFETCH(bool, exists);
  QFETCH(QByteArray, contents);
  QFETCH(QString, problem);
  TypeBar();
  TypeOver(ui().FileNameTxt, "keep");
  ChooseForm(1);
  const MenuBar before = doc();
  const std::string program = form_->session().Program().value_or("");

  // The typed bar may give way; the import still keeps it when it fails.
  platform_->answers = {"Discard"};
  if (file.isEmpty()) {
    platform_->clipboardText = contents.toStdString();
    Import(ui().importclipboardmenubar);
  } else {
    if (exists) Write(file.toStdString(), contents.toStdString());
    platform_->chosenFiles = {(Folder() / file.toStdString()).string()};
    Import(ui().importmenubar);
  }

  QCOMPARE(platform_->messages.size(), std::size_t(1));
  const QString message = QString::fromStdString(platform_->messages[0]);
  QVERIFY2(message.contains(problem), qPrintable(message));
  if (!file.isEmpty())
    QVERIFY2(message.startsWith("\"" + file + "\" was not imported. "), qPrintable(message));
  QCOMPARE(doc().MenuCount, before.MenuCount);
  for (int m = 1; m <= kMaxMenus; ++m) QVERIFY(doc().Menus(m) == before.Menus(m));
  QCOMPARE(form_->session().Program().value_or(""), program);
  QVERIFY(ui().ProgramOption(1)->isChecked());
  QCOMPARE(ui().FileNameTxt->text(), QString("keep"));
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QVERIFY(Status().isEmpty());
}

// The open dialog starts in the working folder and offers program files and
// texts; cancelling it changes nothing and says nothing.
void CalculatorFilesTest::importCancelledDoesNothing() {
  TypeBar();
  ChooseForm(1);
  const MenuBar before = doc();
  const std::string program = form_->session().Program().value_or("");
  platform_->answers = {"Discard"};
  Import(ui().importmenubar);
  QCOMPARE(platform_->fileRequests.size(), std::size_t(1));
  QVERIFY(!platform_->fileRequests[0].save);
  QCOMPARE(platform_->fileRequests[0].path, Folder());
  for (const char* pattern : {"*.89p", "*.9xp", "*.v2p", "*.txt"})
    QVERIFY2(platform_->fileRequests[0].filters.find(pattern) != std::string::npos, pattern);
  QVERIFY(platform_->messages.empty());
  for (int m = 1; m <= kMaxMenus; ++m) QVERIFY(doc().Menus(m) == before.Menus(m));
  QCOMPARE(form_->session().Program().value_or(""), program);
  QVERIFY(Status().isEmpty());
}

// Undo back to an empty bar: the box says so again, and Copy, Export and
// Send each refuse with a message rather than take a program of nothing.
void CalculatorFilesTest::undoBackToAnEmptyBarLeavesNoProgram() {
  test::Click(ui().Title);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  QVERIFY(ui().tiprogram->toPlainText().contains("Alg"));
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().EditMenubar, ui().UndoMenubar));
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(ui().tiprogram->toPlainText(), QString("No Menu Entered"));

  platform_->clipboard = "before";
  for (const auto& [keys, refusal] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "cannot be copied"},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_E), "cannot be exported"},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_T), "cannot be sent"}}) {
    platform_->messages.clear();
    QTest::keySequence(form_.get(), keys);
    QCOMPARE(platform_->messages.size(), std::size_t{1});
    const std::string& message = platform_->messages.front();
    QVERIFY2(message.find(refusal) != std::string::npos, message.c_str());
    QVERIFY2(message.find("There is no program yet") != std::string::npos, message.c_str());
  }
  QCOMPARE(platform_->clipboard, std::string("before"));
  QVERIFY(platform_->fileRequests.empty());
  QVERIFY(!form_->findChild<QDialog*>("SendDialog"));
}

}  // namespace corvella

QTEST_MAIN(corvella::CalculatorFilesTest)
#include "calculator_files_test.moc"
