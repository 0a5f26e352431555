// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialog of Send to Calculator: the program's name and folder as in the
// export dialog, the cable (those found plugged in are marked), its port and
// the calculator (the session's, proposed; the one tried becomes the
// session's); the cable and port are remembered for the next time. Send runs the send off the
// GUI thread with a progress bar; Cancel stops it between two packets. A
// failure is shown in the dialog, which stays open to try again; a send that
// ends (sent, kept, cancelled) closes it with a line for the status bar.

#include <QDialog>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/calculator_link.h"
#include "link/send_program.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace corvella {

class Platform;

// What is sent: the bar and form Export checks, the program text it writes,
// and the name, folder and calculator the dialog starts with.
struct SendJob {
  MenuBar bar;
  ProgramForm form = ProgramForm::Matrix;
  std::string programText;
  std::string name;
  std::string folder = "main";
  CalculatorModel model = kDefaultCalculatorModel;
};

// The cable and port kept between runs (QSettings); the calculator is the
// session's.
LinkSettings RememberedLinkSettings();
void RememberLinkSettings(const LinkSettings& settings);

// The cable, port and calculator fields of Send and Receive: the remembered
// cable and port, the cables found plugged in marked and proposed, the port
// following the cable, and `model` proposed as the calculator.
struct LinkFields {
  QComboBox* cable = nullptr;
  QSpinBox* port = nullptr;
  QComboBox* calculator = nullptr;
  LinkSettings Chosen() const;
};
LinkFields MakeLinkFields(CalculatorLink& link, CalculatorModel model, QWidget* parent);

class SendDialog : public QDialog {
  Q_OBJECT

 public:
  SendDialog(Platform& platform, CalculatorLink& link, SendJob job, QWidget* parent);
  ~SendDialog() override;

  // The status bar's line once the dialog has closed; empty when nothing
  // was tried or the last try failed.
  const std::string& StatusLine() const { return statusLine_; }
  // The checked name and folder of the last send tried, or nothing.
  const std::optional<SendRequest>& LastTried() const { return lastTried_; }

 public slots:
  // Starts the send once the names are valid.
  void accept() override;
  // While a send runs, stops it; the dialog closes when it has stopped.
  void reject() override;

 private:
  void ShowProblem(const std::string& text, QWidget* field);
  void SetSending(bool sending);
  void Run(SendRequest request);
  bool AskReplace(const std::string& question);
  void Finish(const SendOutcome& outcome);

  Platform& platform_;
  CalculatorLink& link_;
  SendJob job_;
  QLineEdit* nameField_ = nullptr;
  QLineEdit* folderField_ = nullptr;
  LinkFields linkFields_;
  QLabel* problem_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton* sendButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::string statusLine_;
  std::optional<SendRequest> lastTried_;

  // The send's thread, its cancel flag, and the replace question it waits on.
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool sending_ = false;
  std::mutex answerMutex_;
  std::condition_variable answered_;
  std::optional<bool> answer_;
  bool closing_ = false;
};

}  // namespace corvella
