// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialog of Receive from Calculator: the cable, port and calculator as
// Send has them (remembered), List Programs to read the calculator's
// programs (folder\name, size, text or tokenized; menu bars first and
// marked), and Receive for the chosen one, with a progress bar and Cancel;
// the link's work runs off the GUI thread. A program received is read as
// Import reads it; when asked, the file that came is kept where the user
// says first. A failure is shown in the dialog, which stays open.

#include <QDialog>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "calculator/program_import.h"
#include "link/calculator_link.h"
#include "link/receive_program.h"
#include "ui/send_dialog.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace corvella {

class Platform;

struct ReceivedProgram {
  CalculatorVariable variable;
  BarFromProgram program;          // as Import reads it
  std::filesystem::path keptFile;  // where the file that came was kept, if it was
};

class ReceiveDialog : public QDialog {
  Q_OBJECT

 public:
  // Received files are kept in `keepFolder` unless the user picks another.
  // The calculator `model` is proposed; the one the programs were listed
  // or received with is LinkTried's.
  ReceiveDialog(Platform& platform, CalculatorLink& link, CalculatorModel model,
                std::filesystem::path keepFolder, QWidget* parent);
  ~ReceiveDialog() override;

  // The program received and read, once the dialog closed accepted.
  const std::optional<ReceivedProgram>& Received() const { return received_; }
  // The folder a file was last kept in.
  const std::filesystem::path& KeepFolder() const { return keepFolder_; }
  // The cable, port and calculator last listed or received with, if any.
  const std::optional<LinkSettings>& LinkTried() const { return listedWith_; }

 public slots:
  // Receives the chosen program.
  void accept() override;
  // While the link works, stops it; else closes the dialog.
  void reject() override;

 private:
  void ListPrograms();
  void StartWork(const std::function<void()>& work);
  void SetWorking(bool working);
  void ShowProblem(const std::string& text);
  void ShowPrograms(const ProgramListing& listing);
  void TakeReceived(const ReceivedVariable& received);
  void KeepFile(const ReceivedVariable& received);
  SendProgress Progress();

  Platform& platform_;
  CalculatorLink& link_;
  std::filesystem::path keepFolder_;
  LinkFields linkFields_;
  QPushButton* listButton_ = nullptr;
  QTreeWidget* programList_ = nullptr;
  QCheckBox* keepCheck_ = nullptr;
  QLabel* problem_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton* receiveButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::vector<ListedProgram> programs_;
  std::optional<LinkSettings> listedWith_;
  std::optional<ReceivedProgram> received_;
  std::filesystem::path keptFile_;

  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool working_ = false;
};

}  // namespace corvella
