// The file commands of the main window: Save, and the Load panel's Load,
// Cancel and Delete.

#include <QLineEdit>

#include "storage/menu_bar_file.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"

namespace corvella {

// The guard looks at the stored name of menu 1; the page being edited is
// stored first, so it is part of the file.
void MainForm::SaveBar() {
  if (document_.Menus(1).Title.empty()) return;
  StorePageAndRebuild();
  const std::string name = FileNameOf(fileNameField_->text());
  const Result saved = SaveMenu2Disk(workingFolder_, name, document_, fileName_);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error);
    // Without a name the user is shown where to type one.
    if (name.empty()) fileNameField_->setFocus(Qt::OtherFocusReason);
    return;
  }
  ShowStatus(QStringLiteral("Saved %1").arg(ShownFileName(fileName_)));
}

void MainForm::ShowLoadPanel() {
  RefreshFileListing();
  loadPanel_->show();
}

// The list is read afresh; a file still picked stays marked in it.
void MainForm::RefreshFileListing() {
  loadPanel_->ShowFiles(platform_.ListFiles(workingFolder_, kMenuBarExtension), currentFile_);
}

void MainForm::LoadPickedFile() {
  if (currentFile_.empty()) return;
  const QString loaded = ShownFileName(currentFile_);
  NewMenuBar();
  GetFromDisk(workingFolder_, currentFile_, document_, fileName_);
  BackToMenuOne();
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
  const Result deleted = platform_.RemoveFile(workingFolder_, currentFile_);
  if (!deleted.ok()) {
    platform_.ShowMessage(deleted.error);
    return;
  }
  currentFile_.clear();
  RefreshFileListing();
  ShowStatus(QStringLiteral("Deleted %1").arg(file));
}

}  // namespace corvella
