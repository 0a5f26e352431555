// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/send_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/calculator_names.h"
#include "calculator/program_file.h"
#include "platform/platform.h"
#include "ui/link_progress.h"

namespace corvella {

// Reads the cable and port kept in the user's INI settings. A missing or unknown cable option
// falls back to SilverLink. A missing port takes that cable's default, and any stored port is
// clamped into kMinLinkPort..kMaxLinkPort, so a hand-edited value out of range lands on the
// nearest bound. The calculator field is left at its default.
LinkSettings RememberedLinkSettings() {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvella", "corvella");
  LinkSettings remembered;
  remembered.cable = LinkCableOfOption(settings.value("link/cable").toString().toStdString())
                         .value_or(LinkCable::SilverLink);
  remembered.port =
      std::clamp(settings.value("link/port", DefaultLinkPort(remembered.cable)).toInt(),
                 kMinLinkPort, kMaxLinkPort);
  return remembered;
}

// Only the cable and port are written, under the same scope and names that RememberedLinkSettings
// reads, so the two meet in one file.
void RememberLinkSettings(const LinkSettings& chosen) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvella", "corvella");
  settings.setValue("link/cable", LinkCableOption(chosen.cable));
  settings.setValue("link/port", chosen.port);
}

// The three widgets are parented to `parent`. Every cable from AllLinkCables is listed, and each
// item's data holds the enum as an int, which Chosen casts back.
LinkFields MakeLinkFields(CalculatorLink& link, CalculatorModel model, QWidget* parent) {
  LinkFields fields;
  const LinkSettings remembered = RememberedLinkSettings();
  const std::vector<LinkCable> present = link.PresentCables();
  fields.cable = new QComboBox(parent);
  fields.cable->setObjectName("CableCombo");
  for (LinkCable cable : AllLinkCables()) {
    QString text = LinkCableName(cable);
    if (std::find(present.begin(), present.end(), cable) != present.end()) text += " (plugged in)";
    fields.cable->addItem(text, static_cast<int>(cable));
  }
  fields.port = new QSpinBox(parent);
  fields.port->setObjectName("PortSpin");
  fields.port->setRange(kMinLinkPort, kMaxLinkPort);
  fields.calculator = new QComboBox(parent);
  fields.calculator->setObjectName("CalculatorCombo");
  for (const CalculatorFacts& calculator : kCalculatorModels)
    fields.calculator->addItem(QString::fromUtf8(calculator.name),
                               static_cast<int>(calculator.model));
  // A cable found plugged in is proposed over one remembered that is not.
  LinkCable cable = remembered.cable;
  // Example: the remembered cable is not plugged in but two others are. The first one present is
  // proposed, and the next line then gives it its own default port instead of the remembered one.
  if (!present.empty() && std::find(present.begin(), present.end(), cable) == present.end())
    cable = present.front();
  fields.cable->setCurrentIndex(fields.cable->findData(static_cast<int>(cable)));
  // The remembered port only belongs to the remembered cable.
  fields.port->setValue(cable == remembered.cable ? remembered.port : DefaultLinkPort(cable));
  fields.calculator->setCurrentIndex(fields.calculator->findData(static_cast<int>(model)));
  // This is connected only after the initial selection, so the remembered port set above is not
  // overwritten. From then on, every change of cable resets the port to that cable's default,
  // dropping a port the user typed.
  QObject::connect(
      fields.cable, &QComboBox::currentIndexChanged, fields.port,
      [box = fields.cable, port = fields.port] {
        port->setValue(DefaultLinkPort(static_cast<LinkCable>(box->currentData().toInt())));
      });
  return fields;
}

// Each value comes from the current item's data or the spin box, so the casts rely on the int data
// that MakeLinkFields stored.
LinkSettings LinkFields::Chosen() const {
  return {static_cast<LinkCable>(cable->currentData().toInt()), port->value(),
          static_cast<CalculatorModel>(calculator->currentData().toInt())};
}

SendDialog::SendDialog(Platform& platform, CalculatorLink& link, SendJob job, QWidget* parent)
    : QDialog(parent), platform_(platform), link_(link), job_(std::move(job)) {
  setObjectName("SendDialog");
  setWindowTitle("Send to Calculator");
  setFont(platform.InterfaceFont(8.25));

  nameField_ = new QLineEdit(QString::fromStdString(job_.name), this);
  nameField_->setObjectName("ProgramNameTxt");
  nameField_->setMaxLength(static_cast<int>(kMaxCalculatorNameLength));
  nameField_->setToolTip(
      "The program's name on the calculator: 1 to 8 letters, digits or _, a "
      "letter first");
  folderField_ = new QLineEdit(QString::fromStdString(job_.folder), this);
  folderField_->setObjectName("FolderNameTxt");
  folderField_->setMaxLength(static_cast<int>(kMaxCalculatorNameLength));
  folderField_->setToolTip("The calculator folder the program goes to");

  linkFields_ = MakeLinkFields(link_, job_.model, this);

  problem_ = new QLabel(this);
  problem_->setObjectName("SendProblem");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #ff0000");
  problem_->hide();
  progress_ = new QProgressBar(this);
  progress_->setObjectName("SendProgress");
  progress_->hide();

  buttons_ = new QDialogButtonBox(this);
  sendButton_ = buttons_->addButton("Send", QDialogButtonBox::AcceptRole);
  sendButton_->setObjectName("SendButton");
  sendButton_->setDefault(true);
  cancelButton_ = buttons_->addButton(QDialogButtonBox::Cancel);
  cancelButton_->setObjectName("SendCancel");
  // Both buttons go through the overridden slots: Send validates, and Cancel stops a running send
  // instead of closing.
  connect(buttons_, &QDialogButtonBox::accepted, this, &SendDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &SendDialog::reject);
  // Any edit hides a shown problem, since it may no longer hold.
  for (QLineEdit* field : {nameField_, folderField_})
    connect(field, &QLineEdit::textEdited, problem_, &QLabel::hide);
  // A failure told of one cable, port or calculator says nothing of another.
  for (QComboBox* box : {linkFields_.cable, linkFields_.calculator})
    connect(box, &QComboBox::currentIndexChanged, problem_, &QLabel::hide);
  connect(linkFields_.port, &QSpinBox::valueChanged, problem_, &QLabel::hide);

  auto* fields = new QFormLayout;
  fields->addRow("Program &name:", nameField_);
  fields->addRow("&Folder:", folderField_);
  fields->addRow("Ca&ble:", linkFields_.cable);
  fields->addRow("&Port:", linkFields_.port);
  fields->addRow("&Calculator:", linkFields_.calculator);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(problem_);
  layout->addWidget(progress_);
  layout->addStretch();
  layout->addWidget(buttons_);
  setMinimumWidth(360);

  // The whole name is selected so that typing replaces it.
  nameField_->setFocus(Qt::OtherFocusReason);
  nameField_->selectAll();
}

// Order matters here. Cancel is raised first, then closing_ is set under the mutex and the waiter
// is woken. A worker blocked on the replace question then returns false instead of waiting
// forever, and the join below can finish.
SendDialog::~SendDialog() {
  cancel_ = true;
  {
    std::lock_guard lock(answerMutex_);
    closing_ = true;
  }
  answered_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SendDialog::accept() {
  // A send in progress ignores Send and Enter.
  if (sending_) return;
  // Name and folder are checked in that order; the first failure is shown with its field focused,
  // and nothing is sent.
  const CalculatorName name = CheckProgramName(nameField_->text().toStdString());
  if (!name.ok()) return ShowProblem(name.error(), nameField_);
  const CalculatorName folder = CheckFolderName(folderField_->text().toStdString());
  if (!folder.ok()) return ShowProblem(folder.error(), folderField_);
  const LinkSettings settings = linkFields_.Chosen();
  // The settings are remembered before the send, so they are kept even if it fails.
  RememberLinkSettings(settings);
  // Assigning to a std::thread that is still joinable terminates the program, so any earlier
  // worker is joined first.
  if (worker_.joinable()) worker_.join();
  // The state of the last run is cleared so that a stale cancel, answer or status line does not
  // carry over.
  cancel_ = false;
  answer_.reset();
  statusLine_.clear();
  problem_->hide();
  SetSending(true);
  lastTried_ = SendRequest{*name, *folder, settings};
  worker_ = std::thread(&SendDialog::Run, this, *lastTried_);
}

void SendDialog::reject() {
  // While sending, the dialog stays open. Only the cancel flag is raised, and the dialog closes
  // once Finish receives the outcome. SetSending(false) restores the button.
  if (!sending_) return QDialog::reject();
  cancel_ = true;
  cancelButton_->setEnabled(false);
  cancelButton_->setText("Stopping\u2026");
}

void SendDialog::ShowProblem(const std::string& text, QWidget* field) {
  problem_->setText(QString::fromStdString(text));
  problem_->show();
  // `field` is null for link failures, which belong to no single field.
  if (field) field->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
}

void SendDialog::SetSending(bool sending) {
  sending_ = sending;
  for (QWidget* input :
       std::initializer_list<QWidget*>{nameField_, folderField_, linkFields_.cable,
                                       linkFields_.port, linkFields_.calculator, sendButton_})
    input->setEnabled(!sending);
  // The cancel button is always re-enabled and relabelled, undoing the Stopping state that reject
  // sets.
  cancelButton_->setEnabled(true);
  cancelButton_->setText("Cancel");
  progress_->setVisible(sending);
  if (sending) {
    // A range of 0..0 makes Qt show a busy indicator instead of a percentage.
    progress_->setRange(0, 0);  // busy until the first packet
    progress_->setValue(0);
  }
}

// On the send's own thread: everything that touches widgets goes back to
// the GUI thread through queued calls.
void SendDialog::Run(SendRequest request) {
  const SendProgress progress = ProgressOnBar(this, progress_, sending_, cancel_);
  const SendOutcome outcome = SendProgramToCalculator(
      link_, job_.bar, job_.form, job_.programText, request,
      [this](const std::string& question) {
        // The question must be asked on the GUI thread, so it is queued there. This thread blocks
        // on the condition variable until an answer arrives or the dialog is closing. Example: the
        // user picks Replace after having pressed Cancel, and the result is still false.
        QMetaObject::invokeMethod(
            this,
            [this, question] {
              const bool replace = AskReplace(question);
              {
                std::lock_guard lock(answerMutex_);
                answer_ = replace;
              }
              answered_.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(answerMutex_);
        answered_.wait(lock, [this] { return answer_.has_value() || closing_; });
        return answer_.value_or(false) && !cancel_;
      },
      progress);
  // The outcome is copied into the queued call, so Finish reads it on the GUI thread after this
  // thread has stopped using it.
  QMetaObject::invokeMethod(
      this, [this, outcome] { Finish(outcome); }, Qt::QueuedConnection);
}

bool SendDialog::AskReplace(const std::string& question) {
  constexpr int kReplace = 0;
  constexpr int kCancel = 1;
  // Ask returns the chosen button's index; only index 0 (Replace) counts as yes. Both trailing
  // arguments name Cancel's index.
  return platform_.Ask(question, {"Replace", "Cancel"}, kCancel, kCancel) == kReplace;
}

void SendDialog::Finish(const SendOutcome& outcome) {
  // The worker has queued this call as its last act, so the join here waits at most for it to
  // return.
  if (worker_.joinable()) worker_.join();
  SetSending(false);
  using Kind = SendOutcome::Kind;
  // On Failed or Refused the dialog stays open with the message, and StatusLine stays empty, as
  // accept cleared it.
  if (outcome.kind == Kind::Failed || outcome.kind == Kind::Refused) {
    ShowProblem(outcome.message, nullptr);
    return;
  }
  statusLine_ = outcome.message;
  // The base QDialog slots are called so that the overridden accept does not validate and start
  // another send.
  if (outcome.kind == Kind::Sent)
    QDialog::accept();
  else
    QDialog::reject();
}

}  // namespace corvella
