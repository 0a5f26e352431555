// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/receive_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/program_file.h"
#include "link/send_program.h"
#include "platform/platform.h"
#include "storage/file_io.h"
#include "ui/link_progress.h"

namespace corvella {

namespace {

// The column indices, in the order of the header labels set in the constructor.
enum Column { kProgramColumn, kSizeColumn, kFormColumn, kMenuColumn };

QString PathText(const CalculatorVariable& variable) {
  return QString::fromLatin1(CalculatorPath(variable.folder, variable.name));
}

}  // namespace

ReceiveDialog::ReceiveDialog(Platform& platform, CalculatorLink& link, CalculatorModel model,
                             std::filesystem::path keepFolder, QWidget* parent)
    : QDialog(parent), platform_(platform), link_(link), keepFolder_(std::move(keepFolder)) {
  setObjectName("ReceiveDialog");
  setWindowTitle("Receive from Calculator");
  setFont(platform.InterfaceFont(8.25));

  // The cable, port and calculator fields come from the link and the calculator model; Chosen()
  // later reads them back as settings.
  linkFields_ = MakeLinkFields(link_, model, this);
  listButton_ = new QPushButton("&List Programs", this);
  listButton_->setObjectName("ListButton");
  // Not auto-default, so focus alone does not make it the default button; SetWorking decides which
  // button Enter presses.
  listButton_->setAutoDefault(false);
  connect(listButton_, &QPushButton::clicked, this, &ReceiveDialog::ListPrograms);

  programList_ = new QTreeWidget(this);
  programList_->setObjectName("ProgramList");
  programList_->setAccessibleName(QStringLiteral("Calculator programs"));
  programList_->setRootIsDecorated(false);
  programList_->setHeaderLabels({"Program", "Size", "Form", "Menu bar"});
  programList_->header()->setStretchLastSection(false);
  programList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The program path takes the spare width, and the other columns fit their contents.
  programList_->header()->setSectionResizeMode(kProgramColumn, QHeaderView::Stretch);
  programList_->setToolTip("The calculator's programs, those Corvella reads a menu bar from first");
  // Passing the current working_ re-runs SetWorking without starting or ending work, only so the
  // Receive button and the default button follow the selection.
  connect(programList_, &QTreeWidget::currentItemChanged, this, [this] { SetWorking(working_); });
  // A double-click goes through accept, so it is ignored while work runs.
  connect(programList_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

  keepCheck_ = new QCheckBox("&Keep the received file too", this);
  keepCheck_->setObjectName("KeepFileCheck");
  keepCheck_->setToolTip("Asks where to save the calculator file as it came");

  problem_ = new QLabel(this);
  problem_->setObjectName("ReceiveProblem");
  problem_->setWordWrap(true);
  problem_->hide();
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ReceiveProgress");
  progress_->hide();

  buttons_ = new QDialogButtonBox(this);
  receiveButton_ = buttons_->addButton("&Receive", QDialogButtonBox::AcceptRole);
  receiveButton_->setObjectName("ReceiveButton");
  cancelButton_ = buttons_->addButton(QDialogButtonBox::Cancel);
  cancelButton_->setObjectName("ReceiveCancel");
  connect(buttons_, &QDialogButtonBox::accepted, this, &ReceiveDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &ReceiveDialog::reject);

  auto* fields = new QFormLayout;
  fields->addRow("Ca&ble:", linkFields_.cable);
  fields->addRow("&Port:", linkFields_.port);
  fields->addRow("&Calculator:", linkFields_.calculator);
  fields->addRow("", listButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(programList_, 1);
  layout->addWidget(keepCheck_);
  layout->addWidget(problem_);
  layout->addWidget(progress_);
  layout->addWidget(buttons_);
  setMinimumSize(420, 380);
  // With no row yet, this leaves Receive disabled and makes List Programs the default button.
  SetWorking(false);
  listButton_->setFocus(Qt::OtherFocusReason);
}

ReceiveDialog::~ReceiveDialog() {
  // cancel_ is the flag handed to the work's progress; it is set before the join, so the thread is
  // told to stop and has ended before the members go.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

// Enter lists the programs until there is one to choose.
void ReceiveDialog::accept() {
  // Without a current row, accept (and so Enter) lists the programs instead of receiving.
  if (working_) return;
  const QTreeWidgetItem* item = programList_->currentItem();
  if (!item) return ListPrograms();
  // A row's UserRole data is its index into programs_, set in ShowPrograms; at() checks the index.
  const CalculatorVariable chosen = programs_.at(item->data(0, Qt::UserRole).toUInt()).variable;
  const LinkSettings settings = linkFields_.Chosen();
  RememberLinkSettings(settings);
  // The settings used are kept, so KeepFile picks the file extension of the model the transfer
  // actually used.
  listedWith_ = settings;
  // The settings and the chosen variable are captured by value, so the thread never reads the
  // dialog's widgets.
  StartWork([this, settings, chosen] {
    const ReceivedVariable received =
        ReceiveVariable(link_, settings, chosen.folder, chosen.name, Progress());
    // The result goes back to the dialog's thread as a queued call, and only there is it shown.
    QMetaObject::invokeMethod(
        this, [this, received] { TakeReceived(received); }, Qt::QueuedConnection);
  });
}

void ReceiveDialog::reject() {
  // While idle, Cancel closes the dialog. While working, it only asks the work to stop and leaves
  // the dialog open until the result arrives.
  if (!working_) return QDialog::reject();
  cancel_ = true;
  cancelButton_->setEnabled(false);
  // SetWorking(false) puts the button back to "Cancel" once the work ends.
  cancelButton_->setText("Stopping\u2026");
}

void ReceiveDialog::ListPrograms() {
  if (working_) return;
  const LinkSettings settings = linkFields_.Chosen();
  RememberLinkSettings(settings);
  listedWith_ = settings;
  StartWork([this, settings] {
    const ProgramListing listing = ListCalculatorPrograms(link_, settings, Progress());
    QMetaObject::invokeMethod(
        this, [this, listing] { ShowPrograms(listing); }, Qt::QueuedConnection);
  });
}

// The work's result comes back to the GUI thread through a queued call,
// after which the thread has ended.
void ReceiveDialog::StartWork(const std::function<void()>& work) {
  // A std::thread that is still joinable must not be assigned over, so the previous thread is
  // joined first.
  if (worker_.joinable()) worker_.join();
  // Cleared so that a cancel of earlier work does not stop this one.
  cancel_ = false;
  problem_->hide();
  SetWorking(true);
  worker_ = std::thread(work);
}

SendProgress ReceiveDialog::Progress() { return ProgressOnBar(this, progress_, working_, cancel_); }

void ReceiveDialog::SetWorking(bool working) {
  // The thread is joined only when work ends, which happens in the queued result handlers after
  // the work function has posted its result.
  if (working_ && !working && worker_.joinable()) worker_.join();
  working_ = working;
  for (QWidget* input :
       std::initializer_list<QWidget*>{linkFields_.cable, linkFields_.port, linkFields_.calculator,
                                       listButton_, programList_, keepCheck_})
    input->setEnabled(!working);
  // Receive needs both an idle dialog and a chosen row; the default button follows only whether a
  // row is chosen.
  const bool chosen = programList_->currentItem() != nullptr;
  receiveButton_->setEnabled(!working && chosen);
  receiveButton_->setDefault(chosen);
  listButton_->setDefault(!chosen);
  // Undoes the "Stopping…" state reject puts on the button.
  cancelButton_->setEnabled(true);
  cancelButton_->setText("Cancel");
  progress_->setVisible(working);
  if (working) {
    progress_->setRange(0, 0);  // busy until the first report
    progress_->setValue(0);
  }
}

void ReceiveDialog::ShowProblem(const std::string& text) {
  problem_->setText(QString::fromStdString(text));
  problem_->show();
}

void ReceiveDialog::ShowPrograms(const ProgramListing& listing) {
  // The rows are rebuilt from the listing in its order, so row i and programs_[i] match.
  programs_ = listing.programs;
  programList_->clear();
  for (std::size_t i = 0; i < programs_.size(); ++i) {
    const ListedProgram& program = programs_[i];
    auto* item = new QTreeWidgetItem(programList_);
    item->setText(kProgramColumn, PathText(program.variable));
    item->setText(kSizeColumn, QString::number(program.variable.size));
    item->setTextAlignment(kSizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(kFormColumn, ProgramStateName(program.state));
    item->setText(kMenuColumn, program.menu ? "menu bar" : "");
    item->setData(0, Qt::UserRole, static_cast<uint>(i));
  }
  // The first program is the first menu bar, when there is one.
  if (!programs_.empty()) programList_->setCurrentItem(programList_->topLevelItem(0));
  // Called after the first row is selected, so Receive becomes enabled when there are programs.
  SetWorking(false);
  // A failed listing shows its message while keeping whatever programs it returned; an empty
  // successful one says so instead.
  if (!listing.outcome.ok())
    ShowProblem(listing.outcome.message);
  else if (programs_.empty())
    ShowProblem("The calculator holds no programs.");
  programList_->setFocus(Qt::OtherFocusReason);
}

// The file is kept first, so that a program Import cannot read can still
// be kept; then it is read as Import reads it.
void ReceiveDialog::TakeReceived(const ReceivedVariable& received) {
  SetWorking(false);
  if (!received.outcome.ok()) return ShowProblem(received.outcome.message);
  // Cleared so that a path kept by an earlier receive is not reported with this one.
  keptFile_.clear();
  if (keepCheck_->isChecked()) KeepFile(received);
  const ImportedProgram imported = ImportProgramFile(received.fileBytes);
  // When the import fails, the problem is shown and the dialog stays open; a file asked to be kept
  // has already been written.
  if (!imported.ok())
    return ShowProblem(PathText(received.variable).toStdString() +
                       " was received but not imported. " + imported.error());
  // keptFile_ is empty when keeping was not asked for, was cancelled or failed.
  received_ = ReceivedProgram{received.variable, *imported, keptFile_};
  QDialog::accept();
}

void ReceiveDialog::KeepFile(const ReceivedVariable& received) {
  // The extension follows the model of the settings last listed or received with, and the fields'
  // current choice only when there were none.
  const std::string extension =
      ProgramFileExtension(listedWith_.value_or(linkFields_.Chosen()).model);
  const std::string path = platform_.ChooseSaveFile(
      "Keep Received File", keepFolder_ / (received.variable.name + extension),
      "Calculator program files (*" + extension + ");;All files (*)");
  // An empty path means the save dialog was cancelled, so nothing is written and keptFile_ stays
  // empty.
  if (path.empty()) return;
  const std::filesystem::path file(path);
  const Result written =
      WriteFileReplacing(file.parent_path(), file.filename().string(), received.fileBytes);
  // On a write failure the message is shown, and neither the folder nor the kept file is
  // remembered.
  if (!written.ok()) return platform_.ShowMessage(written.error());
  // The next Keep suggests the folder the user chose this time.
  keepFolder_ = file.parent_path();
  keptFile_ = file;
}

}  // namespace corvella
