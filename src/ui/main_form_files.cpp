// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the main window: Save, and the Load panel's Load,
// Cancel and Delete.

#include <QLineEdit>
#include <filesystem>
#include <system_error>

#include "storage/file_io.h"
#include "storage/menu_bar_file.h"
#include "ui/edit_menus_page.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"

namespace corvella {

// The guard looks at the stored name of menu 1; the page being edited is
// stored first, so it is part of the file. While the Edit Menus page is open
// (a save asked for by closing the window), the page's hidden fields are out
// of step with the bar and are not stored.
bool MainForm::SaveBar() {
  if (document_.Menus(1).Title.empty()) {
    platform_.ShowMessage("Could not save: menu 1 has no name. Give it a name first.");
    return false;
  }
  const std::string name = FileNameOf(fileNameField_->text());
  if (!MayReplace(name)) return false;
  const MenuBar before = document_;
  if (!editMenusPage_->isVisible()) StorePageAndRebuild();
  RecordStep(before);
  const Result saved = SaveMenu2Disk(workingFolder_, name, document_, fileName_);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error);
    // Without a name the user is shown where to type one.
    if (name.empty()) fileNameField_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  savedText_ = MenuBarFileText(document_);
  ShowStatus(QStringLiteral("Saved %1").arg(ShownFileName(fileName_)));
  return true;
}

// Saving the open file replaces it quietly; another file of that name holds
// another bar, which would be lost. A name the save refuses, or a folder of
// that name, is left to the save to report.
bool MainForm::MayReplace(const std::string& name) {
  const std::string target = name + kMenuBarExtension;
  if (name.empty() || !CheckPlainName(target).empty() || target == fileName_) return true;
  std::error_code error;
  const std::filesystem::path path = workingFolder_ / target;
  if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
    return true;
  enum { kReplace, kCancel };
  const QString question = QStringLiteral("Replace %1?").arg(ShownFileName(target));
  return platform_.Ask(question.toStdString(), {"Replace", "Cancel"}, kCancel, kCancel) == kReplace;
}

void MainForm::ShowLoadPanel() {
  RefreshFileListing();
  loadPanel_->show();
}

// The list is read afresh; a file still picked stays marked in it.
void MainForm::RefreshFileListing() {
  loadPanel_->ShowFiles(ListFilesEndingWith(workingFolder_, kMenuBarExtension), currentFile_);
}

// Loading replaces the bar: unsaved changes are asked about first. The bar
// as loaded is what later changes are measured against.
void MainForm::LoadPickedFile() {
  if (currentFile_.empty() || !MayDiscardChanges()) return;
  const QString loaded = ShownFileName(currentFile_);
  const MenuBar before = document_;
  NewMenuBar();
  GetFromDisk(workingFolder_, currentFile_, document_);
  fileName_ = currentFile_;
  savedText_ = MenuBarFileText(document_);
  BackToMenuOne();
  RecordStep(before);
  BuildProgram();
  loadPanel_->hide();
  fileNameField_->setText(ShownFileName(BaseName(currentFile_)));
  currentFile_.clear();
  ShowStatus(QStringLiteral("Loaded %1").arg(loaded));
}

void MainForm::CancelLoad() {
  loadPanel_->hide();
  currentFile_.clear();
}

// Nothing brings a deleted file back, so the user says so first.
void MainForm::DeletePickedFile() {
  if (currentFile_.empty()) return;
  const QString file = ShownFileName(currentFile_);
  enum { kDelete, kCancel };
  if (platform_.Ask(QStringLiteral("Delete %1?").arg(file).toStdString(), {"Delete", "Cancel"},
                    kCancel, kCancel) != kDelete)
    return;
  const Result deleted = DeleteFileIn(workingFolder_, currentFile_);
  if (!deleted.ok()) {
    platform_.ShowMessage(deleted.error);
    return;
  }
  currentFile_.clear();
  RefreshFileListing();
  ShowStatus(QStringLiteral("Deleted %1").arg(file));
}

}  // namespace corvella
