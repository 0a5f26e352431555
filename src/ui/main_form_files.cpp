// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on files and on the calculator: Save, Load,
// Open..., Save As..., Copy, Export, Send and the imports, the questions
// before the bar or the window is left, and the calculator remembered
// between runs. Each asks the session (through BarFiles and CalculatorFiles)
// and shows what comes back.

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

#include "model/calculator_model.h"
#include "ui/editing_page.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"
#include "ui/problem_list.h"

namespace corvella {

namespace {

// The one setting that keeps the calculator between runs.
constexpr const char* kModelKey = "calculator/model";

}  // namespace

CalculatorModel MainForm::RememberedModel() {
  const QString word = QSettings().value(kModelKey).toString();
  rememberedModel_ = CalculatorModelOfOption(word.toStdString()).value_or(kDefaultCalculatorModel);
  return rememberedModel_;
}

void MainForm::RememberModel(CalculatorModel model) {
  if (model == rememberedModel_) return;
  rememberedModel_ = model;
  QSettings().setValue(kModelKey, CalculatorModelOption(model));
}

// The File Name saves beside the open file, the Load panel lists the working
// folder: each says which folder it means.
void MainForm::ShowFolders() {
  const QString saveFolder =
      QDir::toNativeSeparators(ShownFileName(session_.SaveFolder().string()));
  // The status line shows it while the pointer is over the control.
  const QString saveTip = QStringLiteral("Saves in %1").arg(saveFolder);
  fileNameField_->setStatusTip(saveTip);
  fileNameField_->setAccessibleDescription(saveTip);
  const QString listTip =
      QStringLiteral("Menu bars in %1")
          .arg(QDir::toNativeSeparators(ShownFileName(session_.Folder().string())));
  loadPanel_->fileList()->setStatusTip(listTip);
  loadPanel_->fileList()->setAccessibleDescription(listTip);
}

// Exit ends the program only once unsaved changes are saved or discarded.
void MainForm::Exit() {
  if (MayDiscardChanges() && barFiles_.MayDiscardLibraryChanges()) platform_.End();
}

void MainForm::closeEvent(QCloseEvent* event) {
  EndFieldEditing();
  ShowSessionState();
  if (!MayDiscardChanges() || !barFiles_.MayDiscardLibraryChanges()) {
    event->ignore();
    ShowSessionState();
    return;
  }
  palettes_->CloseAll();
  QMainWindow::closeEvent(event);
}

bool MainForm::MayDiscardChanges() {
  return barFiles_.MayDiscardChanges([this] { return SaveBar(); });
}

bool MainForm::SaveBar() {
  const BarSave saved = barFiles_.Save();
  if (saved.wantsName) fileNameField_->setFocus(Qt::OtherFocusReason);
  if (saved.written) ShowStatus(saved.status);
  return saved.written;
}

void MainForm::ShowLoadPanel() { loadPanel_->Open(); }

// Loading replaces the bar: unsaved changes are asked about first. A file
// gone since the list was read is said so and dropped from the list.
void MainForm::LoadPickedFile() {
  if (session_.PickedFile().empty() || !MayDiscardChanges()) return;
  const QString loaded = barFiles_.LoadPicked();
  if (loaded.isEmpty()) {
    session_.PickFile({});
    loadPanel_->Open();
    return;
  }
  ShowReplacedBar();
  ShowStatus(loaded);
}

void MainForm::OpenBar() {
  if (!MayDiscardChanges()) return;
  const QString opened = barFiles_.Open();
  if (opened.isEmpty()) return;
  ShowReplacedBar();
  ShowStatus(opened);
}

void MainForm::SaveBarAs() {
  if (const QString saved = barFiles_.SaveAs(); !saved.isEmpty()) ShowStatus(saved);
}

void MainForm::CopyProgramToClipboard() {
  calculatorFiles_.Copy(
      [this](const QString& text) { ShowStatus(text + problemList_->WithCount()); });
}

void MainForm::ExportProgram() {
  const QString exported = calculatorFiles_.Export();
  if (exported.isEmpty()) return;
  CheckProblems(session_.Bar());  // for the calculator just chosen
  ShowStatus(exported + problemList_->WithCount());
}

// The calculator tried in either dialog becomes the session's, also when
// nothing was sent or taken: the check and the preview follow it.
void MainForm::SendToCalculator() {
  const QString status = calculatorFiles_.Send();
  ShowSessionState();
  ShowStatus(status);
}

void MainForm::ReceiveFromCalculator() {
  if (!MayDiscardChanges()) return;
  const std::optional<ImportedBar> received = calculatorFiles_.Receive();
  if (received)
    TakeImported(received);
  else
    ShowSessionState();
}

void MainForm::ImportProgram() {
  if (MayDiscardChanges()) TakeImported(calculatorFiles_.ImportFile());
}

void MainForm::ImportFromClipboard() {
  if (MayDiscardChanges()) TakeImported(calculatorFiles_.ImportClipboard());
}

// As a Load: a reset, the menus read, menu 1 shown, one step to undo. The
// session takes the form the program was in, so the program box shows the
// program that was imported and Export writes it back in the same form. No
// bar file is open: the imported bar is a change until it is saved.
void MainForm::TakeImported(const std::optional<ImportedBar>& imported) {
  if (!imported) return;
  session_.TakeImported(imported->program, imported->fileNameText);
  ShowReplacedBar();
  ShowStatus(imported->status);
}

}  // namespace corvella
