// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>

#include "platform/fonts.h"
#include "platform/shown_text.h"
#include "platform/twips.h"

namespace corvella {

namespace {

// The caption with its key: the first letter or digit that no button before
// it took is underlined, and pressing it alone chooses the button, as in the
// desktop's own dialogs. An ampersand in the caption stays one.
QString WithKey(const std::string& caption, QString& taken) {
  QString keyed;
  bool found = false;
  for (QChar c : QString::fromStdString(caption)) {
    if (c == u'&') {
      keyed += QStringLiteral("&&");
      continue;
    }
    if (!found && c.isLetterOrNumber() && !taken.contains(c.toLower())) {
      taken += c.toLower();
      keyed += u'&';
      found = true;
    }
    keyed += c;
  }
  return keyed;
}

// The window a dialog stands over: the active one, or, while the activation
// of a window is still on its way (right after another dialog closed), the
// main window.
QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
  return nullptr;
}

// Runs a modal dialog over that window, then gives the window the keyboard
// back: without a window manager the focus would stay with the screen's root
// window once the dialog is gone.
template <typename Modal>
auto OverActiveWindow(Modal modal) {
  QWidget* window = DialogParent();
  auto result = modal(window);
  if (window) window->activateWindow();
  return result;
}

}  // namespace

void QtPlatform::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

// The text goes on twice: as Unicode, the characters the window shows, so any
// program pastes what the user saw, and as the exact bytes for programs that
// ask for Windows-1252.
void QtPlatform::PutClipboardText(const std::string& bytes) {
  auto* data = new QMimeData;
  data->setText(BytesToText(bytes));
  data->setData(kWindows1252Mime, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtPlatform::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

int QtPlatform::ScreenHeightTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * kTwipsPerPixel : 0;
}

QFont QtPlatform::CalculatorFont(double points, bool bold) const {
  return MakeCalculatorFont(points, bold);
}

QFont QtPlatform::InterfaceFont(double points, bool bold) const {
  return MakeInterfaceFont(points, bold);
}

void QtPlatform::ShowMessage(const std::string& text) {
  OverActiveWindow([&](QWidget* window) {
    return QMessageBox::warning(window, QStringLiteral("Corvella"), QString::fromStdString(text));
  });
}

int QtPlatform::Ask(const std::string& question, const std::vector<std::string>& buttons,
                    int defaultButton, int escapeButton) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Corvella"),
                  QString::fromStdString(question), QMessageBox::NoButton, DialogParent());
  std::vector<QPushButton*> pushButtons;
  QString taken;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool escape = static_cast<int>(i) == escapeButton;
    pushButtons.push_back(box.addButton(
        WithKey(buttons[i], taken), escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  box.setDefaultButton(pushButtons.at(static_cast<std::size_t>(defaultButton)));
  box.setEscapeButton(pushButtons.at(static_cast<std::size_t>(escapeButton)));
  OverActiveWindow([&box](QWidget*) { return box.exec(); });
  for (std::size_t i = 0; i < pushButtons.size(); ++i)
    if (box.clickedButton() == pushButtons[i]) return static_cast<int>(i);
  return escapeButton;
}

// The proposed name stands in the dialog's name field; a name typed without
// an extension gets the proposed one, and Qt asks before replacing a file.
std::string QtPlatform::ChooseSaveFile(const std::string& caption,
                                       const std::filesystem::path& proposed,
                                       const std::string& filters) {
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(proposed.string())));
  QFileDialog dialog(DialogParent(), QString::fromStdString(caption));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QString::fromStdString(filters).split(QStringLiteral(";;")));
  dialog.setDirectory(info.absolutePath());
  dialog.setDefaultSuffix(info.suffix());
  dialog.selectFile(info.fileName());
  const int answer = OverActiveWindow([&dialog](QWidget*) { return dialog.exec(); });
  if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::string QtPlatform::ChooseOpenFile(const std::string& caption,
                                       const std::filesystem::path& folder,
                                       const std::string& filters) {
  const QString chosen = OverActiveWindow([&](QWidget* window) {
    return QFileDialog::getOpenFileName(
        window, QString::fromStdString(caption),
        QFile::decodeName(QByteArray::fromStdString(folder.string())),
        QString::fromStdString(filters));
  });
  return QFile::encodeName(chosen).toStdString();
}

// Leaving the event loop ends the program without another handler running,
// and lets Qt hand the clipboard to the desktop's clipboard manager on the
// way out, so a program text copied just before Exit can still be pasted.
void QtPlatform::End() { QCoreApplication::exit(0); }

}  // namespace corvella
