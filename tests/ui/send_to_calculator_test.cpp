// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator → Send to Calculator… driven as a user drives it, over a fake
// link: the dialog's fields, cable, port and calculator, the progress bar and
// Cancel, the replace question, and each failure's message in the dialog.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../link/fake_link.h"
#include "calculator/program_file.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"

namespace corvella {
namespace {

using testing_link::FakeLink;

// The send dialog's controls under their names.
struct SendDialogControls {
  explicit SendDialogControls(QDialog* dialog)
      : dialog(dialog),
        name(test::Child<QLineEdit>(dialog, "ProgramNameTxt")),
        folder(test::Child<QLineEdit>(dialog, "FolderNameTxt")),
        cable(test::Child<QComboBox>(dialog, "CableCombo")),
        port(test::Child<QSpinBox>(dialog, "PortSpin")),
        calculator(test::Child<QComboBox>(dialog, "CalculatorCombo")),
        problem(test::Child<QLabel>(dialog, "SendProblem")),
        progress(test::Child<QProgressBar>(dialog, "SendProgress")),
        send(test::Child<QPushButton>(dialog, "SendButton")),
        cancel(test::Child<QPushButton>(dialog, "SendCancel")) {}

  QDialog* dialog;
  QLineEdit* name;
  QLineEdit* folder;
  QComboBox* cable;
  QSpinBox* port;
  QComboBox* calculator;
  QLabel* problem;
  QProgressBar* progress;
  QPushButton* send;
  QPushButton* cancel;
};

void TypeOver(QLineEdit* field, const QString& text) {
  test::Click(field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  test::TypeInto(field, text);
}

// Picks a combo box's entry with the keyboard, as a user steps through it.
void Pick(QComboBox* box, int index) {
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
}

// A send that runs until it is cancelled, reporting progress as it goes.
class SlowLink : public FakeLink {
 public:
  LinkStatus Send(const std::string& file, const SendProgress& progress) override {
    calls.push_back("Send");
    for (std::size_t done = 0; !progress.cancel->load(); done = (done + 16) % file.size()) {
      progress.report(done + 1, file.size());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Status(link_code::kAborted);
  }
};

}  // namespace

class SendToCalculatorTest : public test::WindowTest {
  Q_OBJECT

 public:
  SendToCalculatorTest() : WindowTest(true) {}

 protected:
  // The remembered cable, port and calculator live in the test's folder.
  void Prepare() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_->path());
  }

 private slots:
  void sendsWhatExportWritesAndRemembersTheLink();
  void cablesPluggedInAreMarkedAndProposed();
  void progressAndCancel();
  void failuresAreShownInTheDialog_data();
  void failuresAreShownInTheDialog();
  void asksBeforeReplacing_data();
  void asksBeforeReplacing();
  void refusalsNeverOpenTheLink();

 private:
  // Starts Send to Calculator and runs `inDialog` on its dialog once open; a
  // dialog left open is cancelled. Returns how many send dialogs opened.
  int Send(CalculatorLink& link, const std::function<void(SendDialogControls&)>& inDialog,
           bool byMenu = false);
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

int SendToCalculatorTest::Send(CalculatorLink& link,
                               const std::function<void(SendDialogControls&)>& inDialog,
                               bool byMenu) {
  form_->SetCalculatorLink(&link);
  int opened = 0;
  QTimer watch;
  watch.setInterval(10);
  connect(&watch, &QTimer::timeout, this, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != "SendDialog" || !dialog->isVisible()) return;
    watch.stop();
    ++opened;
    dialog->activateWindow();
    if (QTest::qWaitForWindowActive(dialog) && inDialog) {
      SendDialogControls controls(dialog);
      inDialog(controls);
    }
    if (dialog->isVisible()) dialog->reject();
  });
  watch.start();
  if (byMenu)
    QTest::qVerify(test::ChooseFromMenu(form_.get(), ui().CalculatorMenubar, ui().sendmenubar),
                   "ChooseFromMenu", "", __FILE__, __LINE__);
  else
    test::PressKey(Qt::Key_T, Qt::ControlModifier);
  watch.stop();
  test::Reactivate(form_.get());
  return opened;
}

// The file sent is the one Export writes for the names and calculator
// chosen; the cable, port and calculator are there again next time.
void SendToCalculatorTest::sendsWhatExportWritesAndRemembersTheLink() {
  QCOMPARE(ui().sendmenubar->shortcut(), QKeySequence("Ctrl+T"));
  TypeBar();
  FakeLink link;
  QCOMPARE(Send(
               link,
               [](SendDialogControls& d) {
                 QCOMPARE(d.folder->text(), QString("main"));
                 QCOMPARE(d.cable->currentText(), QString("SilverLink"));
                 QCOMPARE(d.port->value(), 1);
                 TypeOver(d.name, "Alg");
                 TypeOver(d.folder, "Tools");
                 Pick(d.cable, 4);  // the emulator's cable: its port is 2
                 QCOMPARE(d.cable->currentText(), QString("TiEmu virtual cable"));
                 QCOMPARE(d.port->value(), 2);
                 Pick(d.calculator, 1);
                 test::Click(d.send);
                 QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
               },
               true),
           1);
  const ProgramFile expected = BuildProgramFile(form_->session().Program().value_or(""), "alg",
                                                "tools", CalculatorModel::Ti92Plus);
  QCOMPARE(link.sent.size(), std::size_t{1});
  QVERIFY(link.sent[0] == *expected);
  QCOMPARE(link.openedWith.cable, LinkCable::TiEmu);
  QCOMPARE(link.openedWith.port, 2);
  QCOMPARE(Status(), QString("Sent tools\\alg to the TI-92 Plus on TiEmu virtual cable port 2 "
                             "(%1 bytes).")
                         .arg(expected->size()));
  QVERIFY(platform_->messages.empty());
  // The calculator sent to is the session's, for the check, the preview and Export.
  QCOMPARE(form_->session().Model(), CalculatorModel::Ti92Plus);

  // The names sent stay for the next send, as an export's do.
  FakeLink again;
  QCOMPARE(Send(again,
                [](SendDialogControls& d) {
                  QCOMPARE(d.name->text(), QString("alg"));
                  QCOMPARE(d.folder->text(), QString("tools"));
                  QCOMPARE(d.cable->currentText(), QString("TiEmu virtual cable"));
                  QCOMPARE(d.port->value(), 2);
                  QCOMPARE(d.calculator->currentText(), QString("TI-92 Plus"));
                }),
           1);
  QVERIFY(again.sent.empty());
}

void SendToCalculatorTest::cablesPluggedInAreMarkedAndProposed() {
  TypeBar();
  FakeLink link;
  link.present = {LinkCable::DirectLink};
  QCOMPARE(Send(link,
                [](SendDialogControls& d) {
                  QCOMPARE(d.cable->currentText(), QString("DirectLink (plugged in)"));
                  QCOMPARE(d.cable->itemText(0), QString("SilverLink"));
                }),
           1);
}

// The bar follows the send; Cancel stops it, the dialog closes once the
// send has stopped and the status line says so.
void SendToCalculatorTest::progressAndCancel() {
  TypeBar();
  SlowLink link;
  QCOMPARE(Send(link,
                [](SendDialogControls& d) {
                  TypeOver(d.name, "alg");
                  test::Click(d.send);
                  QVERIFY(QTest::qWaitFor(
                      [&] { return d.progress->isVisible() && d.progress->value() > 0; }, 5000));
                  QVERIFY(d.progress->maximum() > 0);
                  QVERIFY(!d.send->isEnabled());
                  QVERIFY(!d.name->isEnabled());
                  test::Click(d.cancel);
                  QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                }),
           1);
  QVERIFY(link.sent.empty());
  QCOMPARE(link.calls.back(), std::string("Close"));
  QVERIFY2(Status().startsWith("Sending main\\alg was cancelled"), qPrintable(Status()));
}

void SendToCalculatorTest::failuresAreShownInTheDialog_data() {
  QTest::addColumn<int>("step");  // 0 open, 1 ready, 2 list, 3 send
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("device");
  QTest::addColumn<QString>("message");
  QTest::newRow("no cable") << 0 << 45 << int(DeviceAccess::Missing)
                            << "No SilverLink cable found: plug it into a USB port and try again.";
  QTest::newRow("no permission")
      << 0 << 45 << int(DeviceAccess::Denied)
      << "No permission to use the SilverLink cable (/dev/bus/usb/001/004). Debian's libticables2 "
         "package gives it to the user logged in at the computer through its udev rule "
         "/lib/udev/rules.d/69-libticables2-8.rules";
  QTest::newRow("no calculator") << 1 << link_code::kInvalidCommand << 0
                                 << "No calculator answers on SilverLink port 1: is it connected "
                                    "and switched on? Show its home screen (press HOME)";
  QTest::newRow("no directory list")
      << 2 << link_code::kReadTimeout << 0 << "No calculator answers on SilverLink port 1";
  QTest::newRow("refused packet")
      << 3 << link_code::kNack << 0
      << "The calculator refused a packet while main\\alg was being sent";
  QTest::newRow("link broke") << 3 << link_code::kReadTimeout << 0
                              << "The link broke while main\\alg was being sent";
}

// A failure stays in the dialog, which can send again once it is fixed.
void SendToCalculatorTest::failuresAreShownInTheDialog() {
  QFETCH(int, step);
  QFETCH(int, code);
  QFETCH(int, device);
  QFETCH(QString, message);
  TypeBar();
  FakeLink link;
  LinkStatus* statuses[] = {&link.openStatus, &link.readyStatus, &link.listStatus,
                            &link.sendStatus};
  *statuses[step] =
      FakeLink::Status(code, static_cast<DeviceAccess>(device), "/dev/bus/usb/001/004");
  QCOMPARE(Send(link,
                [&](SendDialogControls& d) {
                  TypeOver(d.name, "alg");
                  test::Click(d.send);
                  QVERIFY(QTest::qWaitFor([&] { return d.problem->isVisible(); }, 5000));
                  QVERIFY2(d.problem->text().startsWith(message), qPrintable(d.problem->text()));
                  QVERIFY(d.dialog->isVisible());
                  QVERIFY(d.send->isEnabled());
                  QVERIFY(!d.progress->isVisible());
                  // What was said of one cable goes once another is chosen.
                  Pick(d.cable, d.cable->count() - 1);
                  QVERIFY(!d.problem->isVisible());
                  Pick(d.cable, 0);
                  // Fixed: the same dialog sends.
                  *statuses[step] = {};
                  test::Click(d.send);
                  QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                }),
           1);
  QCOMPARE(link.sent.size(), std::size_t{1});
  QVERIFY2(Status().startsWith("Sent main\\alg"), qPrintable(Status()));
}

void SendToCalculatorTest::asksBeforeReplacing_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("replace") << "Replace";
  QTest::newRow("keep") << "Cancel";
}

void SendToCalculatorTest::asksBeforeReplacing() {
  QFETCH(QString, answer);
  TypeBar();
  FakeLink link;
  link.variables = {{"main", "alg"}};
  platform_->answers = {answer.toStdString()};
  QCOMPARE(Send(link,
                [](SendDialogControls& d) {
                  TypeOver(d.name, "alg");
                  test::Click(d.send);
                  QVERIFY(QTest::qWaitFor([&] { return !d.dialog->isVisible(); }, 5000));
                }),
           1);
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(platform_->questions[0].text,
           std::string("The calculator already holds main\\alg. Replace it with this program?"));
  QCOMPARE(platform_->questions[0].defaultButton, std::string("Cancel"));
  if (answer == "Replace") {
    QCOMPARE(link.sent.size(), std::size_t{1});
    QVERIFY2(Status().startsWith("Sent main\\alg"), qPrintable(Status()));
  } else {
    QVERIFY(link.sent.empty());
    QCOMPARE(Status(), QString("The calculator already holds main\\alg: it was kept, and the "
                               "program was not sent."));
  }
}

// What Export refuses never reaches the link: a quote in a menu text is
// refused before the dialog, a bad name in it.
void SendToCalculatorTest::refusalsNeverOpenTheLink() {
  FakeLink link;
  QCOMPARE(Send(link, {}), 0);
  QCOMPARE(platform_->messages.back(),
           std::string("The program cannot be sent. There is no program yet: type a menu name "
                       "first."));

  test::Click(ui().Title);
  test::Type("A\"b");
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(Send(link, {}), 0);
  QVERIFY2(platform_->messages.back().find("hold a double quote") != std::string::npos,
           platform_->messages.back().c_str());

  test::Click(ui().Title);
  QTest::keyClick(ui().Title, Qt::Key_A, Qt::ControlModifier);
  test::Type("Alg");
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(Send(link,
                [](SendDialogControls& d) {
                  TypeOver(d.name, "1st");
                  test::Click(d.send);
                  QVERIFY(d.problem->isVisible());
                  QCOMPARE(d.problem->text(),
                           QString("The program name \"1st\" must start with a letter."));
                  // The dialog's own focus, which does not depend on the window
                  // system keeping the dialog active under load.
                  QCOMPARE(d.name->window()->focusWidget(), d.name);
                }),
           1);
  QCOMPARE(link.calls, std::vector<std::string>{"PresentCables"});
}

}  // namespace corvella

QTEST_MAIN(corvella::SendToCalculatorTest)
#include "send_to_calculator_test.moc"
