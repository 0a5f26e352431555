// The file controls of the main window: Save, the Load panel and its file
// list, and the loading at start-up.

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/shown_text.h"
#include "storage/master_library.h"
#include "storage/menu_bar_file.h"
#include "storage/palette_lists.h"
#include "ui/main_form.h"
#include "ui/palette_forms.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// File names are not calculator text: they are the file system's bytes, shown
// as the system decodes them. Each row of the file list keeps its file's own
// bytes, so a name that does not decode cleanly is still the file picked.
constexpr int kFileNameRole = Qt::UserRole;

QString ShownFileName(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string FileNameOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string FileNameOf(const QListWidgetItem* item) {
  return item->data(kFileNameRole).toByteArray().toStdString();
}

}  // namespace

void MainForm::ConnectFiles() {
  OnClicked(ui_.SaveCmd, [this] { SaveBar(); });
  OnTriggered(ui_.SaveMenubar, [this] { SaveBar(); });
  OnClicked(ui_.Command1, [this] { ShowLoadPanel(); });
  OnTriggered(ui_.LoadMenubar, [this] { ShowLoadPanel(); });

  // A double click also activates its row after the load has hidden the panel:
  // that is no pick.
  auto pick = [this](QListWidgetItem* item) {
    if (ui_.FrameLoad->isVisible()) currentFile_ = FileNameOf(item);
  };
  connect(ui_.FileListing, &QListWidget::itemClicked, this, pick);
  connect(ui_.FileListing, &QListWidget::itemActivated, this, pick);
  // A double click picks the file and loads it, as Load does.
  connect(ui_.FileListing, &QListWidget::itemDoubleClicked, this, &MainForm::LoadFileOf);
  OnClicked(ui_.CommandLoad, [this] { LoadPickedFile(); });
  OnClicked(ui_.ExitLoad, [this] {
    ui_.FrameLoad->hide();
    currentFile_.clear();
  });
  OnClicked(ui_.DeleteFileCmd, [this] { DeletePickedFile(); });
}

void MainForm::LoadAtStartUp() {
  std::vector<std::string> rows;
  GetSymbolsFromDisk(workingFolder_, rows);
  ShowSymbolRows(ui_.List1, rows, PaletteList::MainSymbols);
  GetMasterFromDisk(workingFolder_, library_);

  if (IsTallScreen(platform_)) {
    palettes_->ShowAllWhenMainWindowAppears();
    return;
  }
  rows = RowsOf(ui_.List2);
  GetCommandsFromDisk(workingFolder_, rows);
  ShowRows(ui_.List2, rows);
  GetCustomFromDisk(workingFolder_, rows);
  ShowRows(ui_.List3, rows);
}

// The guard looks at the stored name of menu 1; the page being edited is
// stored first, so it is part of the file.
void MainForm::SaveBar() {
  if (document_.Menus(1).Title.empty()) return;
  StorePage();
  BuildProgram();
  const std::string name = FileNameOf(ui_.FileNameTxt->text());
  const Result saved = SaveMenu2Disk(workingFolder_, name, document_, fileName_);
  if (!saved.ok()) {
    platform_.ShowMessage(saved.error);
    // Without a name the user is shown where to type one.
    if (name.empty()) ui_.FileNameTxt->setFocus(Qt::OtherFocusReason);
    return;
  }
  ShowStatus(QStringLiteral("Saved %1").arg(ShownFileName(fileName_)));
}

void MainForm::ShowLoadPanel() {
  RefreshFileListing();
  ui_.FrameLoad->show();
}

// The list is read afresh; a file still picked stays marked in it.
void MainForm::RefreshFileListing() {
  ui_.FileListing->clear();
  for (const std::string& name : platform_.ListFiles(workingFolder_, kMenuBarExtension)) {
    auto* row = new QListWidgetItem(ShownFileName(name), ui_.FileListing);
    row->setData(kFileNameRole, QByteArray::fromStdString(name));
    if (!currentFile_.empty() && name == currentFile_) ui_.FileListing->setCurrentItem(row);
  }
}

void MainForm::LoadFileOf(QListWidgetItem* item) {
  currentFile_ = FileNameOf(item);
  EndFieldEditing();
  LoadPickedFile();
}

void MainForm::LoadPickedFile() {
  if (currentFile_.empty()) return;
  const QString loaded = ShownFileName(currentFile_);
  NewMenuBar();
  GetFromDisk(workingFolder_, currentFile_, document_, fileName_);
  document_.CurrentMenu = 1;
  ShowPage();
  BuildProgram();
  ui_.FrameLoad->hide();
  ui_.FileNameTxt->setText(ShownFileName(BaseName(currentFile_)));
  currentFile_.clear();
  ShowStatus(QStringLiteral("Loaded %1").arg(loaded));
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
