// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/load_panel.h"

#include <QListWidget>
#include <QPushButton>

#include "storage/menu_bar_file.h"
#include "ui/control_table.h"

namespace corvella {

namespace {

// Each row of the file list keeps its file's own bytes, so a name that does
// not decode cleanly is still the file picked.
constexpr int kFileNameRole = Qt::UserRole;

std::string FileNameOf(const QListWidgetItem* item) {
  return item->data(kFileNameRole).toByteArray().toStdString();
}

constexpr const char* kTipLoad = "Custom and master are system files and can not be loaded!";

}  // namespace

LoadPanel::LoadPanel(Session& session, Platform& platform, QWidget* parent)
    : QGroupBox(parent), session_(session), platform_(platform) {
  ControlTable table(platform, this);
  // clang-format off
  fileList_ = table.Add<QListWidget>({.name = "FileListing", .place = {240, 240, 1815, 870}});
  loadButton_ = table.Add<QPushButton>({.name = "CommandLoad", .place = {2400, 240, 735, 255}, .text = "Load", .tip = kTipLoad});
  cancelButton_ = table.Add<QPushButton>({.name = "ExitLoad", .place = {2400, 600, 735, 255}, .text = "Cancel"});
  deleteButton_ = table.Add<QPushButton>({.name = "DeleteFileCmd", .place = {2400, 960, 735, 255}, .text = "Delete",
      .tip = "custom and master are system files and can not be loaded!", .back = kActiveBorder});
  // clang-format on

  fileList_->setAccessibleName(QStringLiteral("Menu bar files"));
  // The highlighted row is the pick, however it was highlighted: a click,
  // the arrow keys, Enter. A double click also activates its row after the
  // load has hidden the panel: that is no pick.
  auto pick = [this](QListWidgetItem* item) {
    if (item && isVisible()) session_.PickFile(FileNameOf(item));
  };
  connect(fileList_, &QListWidget::itemClicked, this, pick);
  connect(fileList_, &QListWidget::itemActivated, this, pick);
  connect(fileList_, &QListWidget::itemSelectionChanged, this, [this, pick] {
    const QList<QListWidgetItem*> rows = fileList_->selectedItems();
    if (rows.size() == 1) pick(rows.front());
  });
  connect(fileList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    session_.PickFile(FileNameOf(item));
    emit loadRequested();
  });
  connect(loadButton_, &QPushButton::clicked, this, &LoadPanel::loadRequested);
  connect(cancelButton_, &QPushButton::clicked, this, &LoadPanel::Cancel);
  connect(deleteButton_, &QPushButton::clicked, this, &LoadPanel::DeletePicked);
}

void LoadPanel::Open() {
  ShowFiles();
  show();
}

void LoadPanel::Cancel() {
  hide();
  session_.PickFile({});
}

// The list is read afresh; a file still picked stays marked in it.
void LoadPanel::ShowFiles() {
  fileList_->clear();
  const std::string& picked = session_.PickedFile();
  for (const std::string& name : ListFilesEndingWith(session_.Folder(), kMenuBarExtension)) {
    auto* row = new QListWidgetItem(ShownFileName(name), fileList_);
    row->setData(kFileNameRole, QByteArray::fromStdString(name));
    if (!picked.empty() && name == picked) fileList_->setCurrentItem(row);
  }
}

// Nothing brings a deleted file back, so the user says so first.
void LoadPanel::DeletePicked() {
  if (session_.PickedFile().empty()) return;
  const QString file = ShownFileName(session_.PickedFile());
  enum { kDelete, kCancel };
  if (platform_.Ask(QStringLiteral("Delete %1?").arg(file).toStdString(), {"Delete", "Cancel"},
                    kCancel, kCancel) != kDelete)
    return;
  const Result deleted = session_.DeletePicked();
  if (!deleted.ok()) {
    platform_.ShowMessage(deleted.error());
    return;
  }
  ShowFiles();
  emit this->deleted(QStringLiteral("Deleted %1").arg(file));
}

}  // namespace corvella
