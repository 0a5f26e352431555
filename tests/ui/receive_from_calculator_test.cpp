// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator → Receive from Calculator… driven as a user drives it, over a
// fake link: the programs listed with the menu bars first, the chosen one
// received and imported as one step to undo, the received file kept, the
// unsaved-changes question first, the progress bar and Cancel, and each
// failure shown in the dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../link/fake_link.h"
#include "../model/sample_bars.h"
#include "calculator/program_file.h"
#include "storage/menu_bar_file.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"

namespace corvella {
namespace {

using testing_link::FakeLink;

struct ReceiveDialogControls {
  // The dialog's controls are found once, by object name, so each test's lambda can use them by
  // role.
  explicit ReceiveDialogControls(QDialog* dialog)
      : dialog(dialog),
        cable(test::Child<QComboBox>(dialog, "CableCombo")),
        port(test::Child<QSpinBox>(dialog, "PortSpin")),
        calculator(test::Child<QComboBox>(dialog, "CalculatorCombo")),
        list(test::Child<QPushButton>(dialog, "ListButton")),
        programs(test::Child<QTreeWidget>(dialog, "ProgramList")),
        keep(test::Child<QCheckBox>(dialog, "KeepFileCheck")),
        problem(test::Child<QLabel>(dialog, "ReceiveProblem")),
        progress(test::Child<QProgressBar>(dialog, "ReceiveProgress")),
        receive(test::Child<QPushButton>(dialog, "ReceiveButton")),
        cancel(test::Child<QPushButton>(dialog, "ReceiveCancel")) {}

  // Lists the calculator's programs and waits for the list.
  void List() {
    test::Click(list);
    // The List button is disabled while the listing runs, so its return to enabled means the
    // listing has ended; the wait gives up after 5 s.
    QVERIFY(QTest::qWaitFor([&] { return list->isEnabled(); }, 5000));
  }
  QStringList Row(int row) const {
    QStringList texts;
    // One text per column, in column order: name, size, type and menu bar.
    for (int column = 0; column < programs->columnCount(); ++column)
      texts << programs->topLevelItem(row)->text(column);
    return texts;
  }

  QDialog* dialog;
  QComboBox* cable;
  QSpinBox* port;
  QComboBox* calculator;
  QPushButton* list;
  QTreeWidget* programs;
  QCheckBox* keep;
  QLabel* problem;
  QProgressBar* progress;
  QPushButton* receive;
  QPushButton* cancel;
};

std::string FileOf(const std::string& text, const std::string& name) {
  // The result is dereferenced without a check, so every text given here must build into a program
  // file.
  return *BuildProgramFile(text, name, "main", CalculatorModel::Ti89);
}

// A calculator with a plain program and the worked example's bar in the
// standard form.
FakeLink Calculator() {
  FakeLink link;
  // The fourth field gives the size that the list shows. The third variable is not of the program
  // type and is left out of the listing.
  link.variables = {{"main", "plain", variable_type::kProgram, 30},
                    {"tools", "bar", variable_type::kProgram, 400},
                    {"main", "x", 0x00, 8}};
  // Program lines are separated by carriage returns.
  link.files["main\\plain"] = FileOf(":()\r:Prgm\r:Disp 1\r:EndPrgm", "plain");
  // The worked example built in the standard form is what the dialog lists as a menu bar and
  // imports.
  link.files["tools\\bar"] =
      FileOf(BuildProgram(testing_bars::WorkedExample(), ProgramForm::Standard), "bar");
  return link;
}

// A receive that runs until it is cancelled, reporting progress as it goes.
class SlowLink : public FakeLink {
 public:
  LinkStatus Receive(const CalculatorVariable&, std::string&,
                     const SendProgress& progress) override {
    calls.push_back("Receive");
    // done counts 1 to 400 and starts again: after 400, 400 % 400 + 1 gives 1. The loop runs until
    // the cancel flag is set.
    for (std::size_t done = 1; !progress.cancel->load(); done = done % 400 + 1) {
      // A receive without a report callback still works; it just reports nothing.
      if (progress.report) progress.report(done, 400);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Only cancelling ends the loop, so the result is always the aborted status.
    return Status(link_code::kAborted);
  }
};

}  // namespace

class ReceiveFromCalculatorTest : public test::WindowTest {
  Q_OBJECT

 public:
  ReceiveFromCalculatorTest() : WindowTest(true) {}

 protected:
  void Prepare() override {
    // Settings go to an ini file in the test folder; the second receive in the first test reads
    // back the cable, port and calculator saved there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_->path());
  }

 private slots:
  void receivesTheChosenMenuBarAsOneStepToUndo();
  void keepsTheReceivedFileWhereTheUserSays();
  void asksAboutUnsavedChangesFirst();
  void failuresStayInTheDialog_data();
  void failuresStayInTheDialog();
  void progressAndCancel();

 private:
  // Chooses Calculator → Receive from Calculator… and runs `inDialog` on its
  // dialog once open; a dialog left open is cancelled. Returns how many
  // receive dialogs opened.
  int Receive(CalculatorLink& link, const std::function<void(ReceiveDialogControls&)>& inDialog);
  QString Status() const {
    return test::Child<QStatusBar>(form_.get(), "StatusLine")->currentMessage();
  }
  void TypeBar() {
    test::Click(ui().Title);
    test::Type("Alg");
    test::PressKey(Qt::Key_Tab);
    test::Type("Solve");
  }
};

int ReceiveFromCalculatorTest::Receive(
    CalculatorLink& link, const std::function<void(ReceiveDialogControls&)>& inDialog) {
  // The form uses this link for the receive that follows.
  form_->SetCalculatorLink(&link);
  int opened = 0;
  QTimer watch;
  watch.setInterval(10);
  connect(&watch, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer ignores any other modal window, such as the unsaved-changes question, and a
    // receive dialog that is not yet visible.
    if (!dialog || dialog->objectName() != "ReceiveDialog" || !dialog->isVisible()) return;
    watch.stop();
    ++opened;
    dialog->activateWindow();
    // inDialog may be empty, in which case the dialog is only opened and then cancelled.
    if (QTest::qWaitForWindowActive(dialog) && inDialog) {
      ReceiveDialogControls controls(dialog);
      inDialog(controls);
    }
    // Rejecting a dialog still open lets ChooseFromMenu return.
    if (dialog->isVisible()) dialog->reject();
  });
  watch.start();
  // QTest::qVerify is called directly because QVERIFY fails with a plain return, which cannot
  // compile in a function returning int.
  QTest::qVerify(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar,
                                      form_->findChild<QAction*>("receivemenubar")),
                 "ChooseFromMenu", "", __FILE__, __LINE__);
  // Stopped here too, in case no dialog ever opened.
  watch.stop();
  test::Reactivate(form_.get());
  return opened;
}

void ReceiveFromCalculatorTest::receivesTheChosenMenuBarAsOneStepToUndo() {
  const std::string before = MenuBarFileText(doc());
  FakeLink link = Calculator();
  QCOMPARE(Receive(link,
                   [](ReceiveDialogControls& d) {
                     QVERIFY(!d.receive->isEnabled());  // nothing listed yet
                     d.cable->setFocus(Qt::TabFocusReason);
                     // End picks the last cable, the TiEmu virtual cable, and the port follows it
                     // to 2.
                     QTest::keyClick(d.cable, Qt::Key_End);  // the emulator's cable: port 2
                     QCOMPARE(d.port->value(), 2);
                     // The session's calculator is proposed; the one listed with becomes it.
                     QCOMPARE(d.calculator->currentText(), QString("TI-89"));
                     d.calculator->setFocus(Qt::TabFocusReason);
                     // End picks the last calculator, the Voyage 200, which the session takes
                     // after listing.
                     QTest::keyClick(d.calculator, Qt::Key_End);
                     d.List();
                     // Programs only, the menu bar first and chosen.
                     QCOMPARE(d.programs->topLevelItemCount(), 2);
                     QCOMPARE(d.Row(0), QStringList({"tools\\bar", "400", "text", "menu bar"}));
                     QCOMPARE(d.Row(1), QStringList({"main\\plain", "30", "text", ""}));
                     QCOMPARE(d.programs->currentItem(), d.programs->topLevelItem(0));
                     QVERIFY(!d.progress->isVisible());
                     test::Click(d.receive);
                     // On success the dialog closes itself.
                     QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                   }),
           1);
  QCOMPARE(link.openedWith.cable, LinkCable::TiEmu);
  // asked records each request the link was given; the last is the receive of the chosen program.
  QCOMPARE(link.asked.back(), std::string("tools\\bar type=0x12"));
  // The document equals the bar that importing the same file directly gives.
  QCOMPARE(MenuBarFileText(doc()),
           MenuBarFileText(ImportProgramFile(link.files["tools\\bar"])->bar));
  QCOMPARE(doc().MenuCount, 2);
  QCOMPARE(Status(), QString("Received tools\\bar from the calculator (Std Toolbar, 2 menus)"));
  // The file name field takes the received program's name.
  QCOMPARE(ui().FileNameTxt->text(), QString("bar"));
  QVERIFY(platform_->messages.empty());

  QCOMPARE(form_->session().Model(), CalculatorModel::Voyage200);

  // One step takes it back; the link settings and the calculator are there next time.
  test::PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(MenuBarFileText(doc()), before);
  FakeLink again = Calculator();
  QCOMPARE(Receive(again,
                   [](ReceiveDialogControls& d) {
                     QCOMPARE(d.cable->currentText(), QString("TiEmu virtual cable"));
                     QCOMPARE(d.port->value(), 2);
                     QCOMPARE(d.calculator->currentText(), QString("Voyage 200"));
                   }),
           1);
  // Opening the dialog only asked for the cables: no listing and no receive happened.
  QCOMPARE(again.calls, std::vector<std::string>{"PresentCables"});
}

// The file kept is the one that came, where the file dialog says; the bar
// is imported all the same.
void ReceiveFromCalculatorTest::keepsTheReceivedFileWhereTheUserSays() {
  FakeLink link = Calculator();
  const std::filesystem::path kept = Folder() / "sub" / "kept.89p";
  // The subfolder is created first, so the kept file can be written there.
  std::filesystem::create_directories(kept.parent_path());
  platform_->chosenFiles = {kept.string()};
  QCOMPARE(Receive(link,
                   [](ReceiveDialogControls& d) {
                     d.List();
                     d.keep->setFocus(Qt::TabFocusReason);
                     QTest::keyClick(d.keep, Qt::Key_Space);
                     QVERIFY(d.keep->isChecked());
                     // Return presses the dialog's Receive button for the selected program.
                     test::PressKey(Qt::Key_Return);  // the chosen program
                     QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                   }),
           1);
  QCOMPARE(platform_->fileRequests.size(), std::size_t{1});
  // The save request proposed bar.89p in the test folder; the fake platform answered with the kept
  // path.
  QCOMPARE(platform_->fileRequests[0].path, Folder() / "bar.89p");
  // The kept file holds exactly the bytes the calculator sent.
  QVERIFY(test::ReadFile(kept) == link.files["tools\\bar"]);
  QCOMPARE(Status(), QString("Received tools\\bar from the calculator (Std Toolbar, 2 menus); "
                             "kept as kept.89p"));
  QCOMPARE(doc().MenuCount, 2);
}

// The question comes before the dialog; Cancel leaves the bar and the link.
void ReceiveFromCalculatorTest::asksAboutUnsavedChangesFirst() {
  TypeBar();
  // Tab leaves the entry field so the typed text is stored and counts as an unsaved change.
  test::PressKey(Qt::Key_Tab);
  const std::string typed = MenuBarFileText(doc());
  FakeLink link = Calculator();
  // Each answer is used for one question, in order.
  platform_->answers = {"Cancel"};
  // Cancel stops before the dialog opens: no dialog, no link call and the typed bar unchanged.
  QCOMPARE(Receive(link, {}), 0);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QVERIFY(link.calls.empty());
  QCOMPARE(MenuBarFileText(doc()), typed);

  // Discard lets the receive go ahead, and the received bar replaces the typed one.
  platform_->answers = {"Discard"};
  QCOMPARE(Receive(link,
                   [](ReceiveDialogControls& d) {
                     d.List();
                     test::Click(d.receive);
                     QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                   }),
           1);
  QCOMPARE(platform_->questions.size(), std::size_t{2});
  QCOMPARE(doc().Menus(1).Title, std::string("Alg"));
  QCOMPARE(doc().MenuCount, 2);
}

void ReceiveFromCalculatorTest::failuresStayInTheDialog_data() {
  QTest::addColumn<int>("step");  // 0 open, 1 ready, 2 list, 3 receive, 4 import
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("message");
  QTest::newRow("no cable") << 0 << int(link_code::kNoCable)
                            << "No SilverLink cable found: plug it into a USB port";
  QTest::newRow("no calculator") << 1 << int(link_code::kInvalidCommand)
                                 << "No calculator answers on SilverLink port 1";
  QTest::newRow("no directory list")
      << 2 << int(link_code::kReadTimeout) << "No calculator answers on SilverLink port 1";
  QTest::newRow("link broke") << 3 << int(link_code::kReadTimeout)
                              << "The link broke while tools\\bar was being received";
  QTest::newRow("not a menu bar") << 4 << 0 << "main\\plain was received but not imported.";
}

// Listing or receiving fails in the dialog, which stays open to try again;
// the bar is unchanged.
void ReceiveFromCalculatorTest::failuresStayInTheDialog() {
  QFETCH(int, step);
  QFETCH(int, code);
  QFETCH(QString, message);
  const std::string before = MenuBarFileText(doc());
  FakeLink link = Calculator();
  // The first four steps each have a status on the link; step 4 has none and fails at the import
  // instead.
  LinkStatus* statuses[] = {&link.openStatus, &link.readyStatus, &link.listStatus,
                            &link.receiveStatus};
  QCOMPARE(Receive(link,
                   [&](ReceiveDialogControls& d) {
                     // Steps 0 to 2 fail during the listing itself.
                     if (step < 3) *statuses[step] = FakeLink::Status(code);
                     d.List();
                     if (step >= 3) {
                       // Step 3's status is set after the listing, so listing succeeds and only
                       // the receive fails.
                       if (step == 3) *statuses[step] = FakeLink::Status(code);
                       // Row 1 is main\plain, which is not a menu bar and so cannot be imported;
                       // row 0 is tools\bar.
                       d.programs->setCurrentItem(d.programs->topLevelItem(step == 4 ? 1 : 0));
                       test::Click(d.receive);
                       // After the failure the Receive button is enabled again, ready for another
                       // try.
                       QVERIFY(QTest::qWaitFor([&] { return d.receive->isEnabled(); }, 5000));
                     }
                     QVERIFY(d.problem->isVisible());
                     QVERIFY2(d.problem->text().startsWith(message), qPrintable(d.problem->text()));
                     QVERIFY(d.dialog->isVisible());
                     QVERIFY(d.list->isEnabled());
                     QVERIFY(!d.progress->isVisible());
                   }),
           1);
  QCOMPARE(MenuBarFileText(doc()), before);
  // After any failure the link is closed.
  QCOMPARE(link.calls.back(), std::string("Close"));
}

// The bar follows the receive; Cancel stops it and the dialog stays open
// with the program list, nothing taken.
void ReceiveFromCalculatorTest::progressAndCancel() {
  const std::string before = MenuBarFileText(doc());
  SlowLink link;
  // SlowLink gets the same variables and files as the ordinary fake calculator.
  link.variables = Calculator().variables;
  link.files = Calculator().files;
  QCOMPARE(Receive(link,
                   [](ReceiveDialogControls& d) {
                     // Reading the list: Cancel keeps the programs listed.
                     test::Click(d.list);
                     // The progress bar shows while the list is being read, and the List button
                     // stays disabled until it ends.
                     QVERIFY(QTest::qWaitFor([&] { return d.progress->isVisible(); }, 5000));
                     QVERIFY(!d.list->isEnabled());
                     test::Click(d.cancel);
                     QVERIFY(QTest::qWaitFor([&] { return d.list->isEnabled(); }, 5000));
                     QCOMPARE(d.problem->text(), QString("Reading the programs was cancelled."));
                     QCOMPARE(d.programs->topLevelItemCount(), 2);
                     // The cancelled listing still shows both programs, but with the type and
                     // menu-bar columns empty.
                     QCOMPARE(d.Row(0), QStringList({"main\\plain", "30", "", ""}));
                     // Receiving: the bar moves, Cancel stops it.
                     d.programs->setCurrentItem(d.programs->topLevelItem(1));
                     test::Click(d.receive);
                     QVERIFY(QTest::qWaitFor(
                         [&] { return d.progress->isVisible() && d.progress->value() > 0; }, 5000));
                     // The maximum is the total of 400 that SlowLink reports.
                     QCOMPARE(d.progress->maximum(), 400);
                     QVERIFY(!d.receive->isEnabled());
                     test::Click(d.cancel);
                     QVERIFY(QTest::qWaitFor([&] { return d.receive->isEnabled(); }, 5000));
                     QCOMPARE(d.problem->text(),
                              QString("Receiving tools\\bar was cancelled; nothing was taken."));
                     QVERIFY(d.dialog->isVisible());
                   }),
           1);
  // Neither cancel changed the bar.
  QCOMPARE(MenuBarFileText(doc()), before);
  QCOMPARE(link.calls.back(), std::string("Close"));
}

}  // namespace corvella

QTEST_MAIN(corvella::ReceiveFromCalculatorTest)
#include "receive_from_calculator_test.moc"
