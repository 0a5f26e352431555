// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/load_panel.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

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

QString ShownFileName(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string FileNameOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

LoadPanel::LoadPanel(const Platform& platform, QWidget* parent) : QGroupBox(parent) {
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
    if (item && isVisible()) emit picked(FileNameOf(item));
  };
  connect(fileList_, &QListWidget::itemClicked, this, pick);
  connect(fileList_, &QListWidget::itemActivated, this, pick);
  connect(fileList_, &QListWidget::itemSelectionChanged, this, [this, pick] {
    const QList<QListWidgetItem*> rows = fileList_->selectedItems();
    if (rows.size() == 1) pick(rows.front());
  });
  connect(fileList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit loadFileRequested(FileNameOf(item)); });
  connect(loadButton_, &QPushButton::clicked, this, &LoadPanel::loadRequested);
  connect(cancelButton_, &QPushButton::clicked, this, &LoadPanel::cancelRequested);
  connect(deleteButton_, &QPushButton::clicked, this, &LoadPanel::deleteRequested);
}

void LoadPanel::ShowFiles(const std::vector<std::string>& names, const std::string& picked) {
  fileList_->clear();
  for (const std::string& name : names) {
    auto* row = new QListWidgetItem(ShownFileName(name), fileList_);
    row->setData(kFileNameRole, QByteArray::fromStdString(name));
    if (!picked.empty() && name == picked) fileList_->setCurrentItem(row);
  }
}

}  // namespace corvella
