// SPDX-License-Identifier: GPL-3.0-or-later
// File -> Open... and Save As...: bars in any folder, chosen in the desktop's
// file dialogs. They ask about unsaved changes and replace files as Load and
// Save do; only a bar in the working folder becomes the open file that Save
// writes again.

#include <QLineEdit>
#include <filesystem>
#include <system_error>

#include "storage/file_io.h"
#include "storage/menu_bar_file.h"
#include "ui/edit_menus_page.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"

namespace corvella {

namespace {

constexpr const char* kBarFilters = "Menu bars (*.dat);;All files (*)";

bool InFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::equivalent(file.parent_path(), folder, error);
}

}  // namespace

void MainForm::OpenBar() {
  if (!MayDiscardChanges()) return;
  const std::string chosen = platform_.ChooseOpenFile("Open Menu Bar", workingFolder_, kBarFilters);
  if (chosen.empty()) return;
  const std::filesystem::path path(chosen);
  const std::string name = path.filename().string();
  if (!ReadFile(path.parent_path(), name)) {
    platform_.ShowMessage("Could not open \"" + chosen + "\": the file cannot be read.");
    return;
  }
  const MenuBar before = document_;
  NewMenuBar();
  GetFromDisk(path.parent_path(), name, document_);
  fileName_ = InFolder(path, workingFolder_) ? name : std::string();
  savedText_ = MenuBarFileText(document_);
  BackToMenuOne();
  RecordStep(before);
  BuildProgram();
  fileNameField_->setText(ShownFileName(BaseName(name)));
  ShowStatus(QStringLiteral("Opened %1").arg(ShownFileName(chosen)));
}

// The guard and the storing of the page are Save's; the dialog proposes the
// File Name in the working folder and asks itself before it replaces a file.
void MainForm::SaveBarAs() {
  if (document_.Menus(1).Title.empty()) {
    platform_.ShowMessage("Could not save: menu 1 has no name. Give it a name first.");
    return;
  }
  const std::string typed = FileNameOf(fileNameField_->text());
  const std::string proposed = (typed.empty() ? std::string("menubar") : typed) + kMenuBarExtension;
  const std::string chosen =
      platform_.ChooseSaveFile("Save Menu Bar As", workingFolder_ / proposed, kBarFilters);
  if (chosen.empty()) return;
  const std::filesystem::path path(chosen);
  const MenuBar before = document_;
  if (!editMenusPage_->isVisible()) StorePageAndRebuild();
  RecordStep(before);
  const Result saved =
      WriteFileReplacing(path.parent_path(), path.filename().string(), MenuBarFileText(document_));
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error);
    return;
  }
  fileName_ = InFolder(path, workingFolder_) ? path.filename().string() : std::string();
  savedText_ = MenuBarFileText(document_);
  fileNameField_->setText(ShownFileName(BaseName(path.filename().string())));
  ShowStatus(QStringLiteral("Saved %1").arg(ShownFileName(chosen)));
}

}  // namespace corvella
