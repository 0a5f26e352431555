#include "platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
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

// The window a box belongs to: the active one, or the main window while none
// is active, as just after another box closed.
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
  return nullptr;
}

// Once a box closes, its window has the keyboard again, so its shortcuts
// work at once. A window manager would do this; without one nobody does.
void GiveBackTheKeyboard(QWidget* owner) {
  if (owner) owner->activateWindow();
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

std::vector<std::string> QtPlatform::ListFiles(const std::filesystem::path& folder,
                                               const std::string& suffix) {
  return ListFilesEndingWith(folder, suffix);
}

Result QtPlatform::RemoveFile(const std::filesystem::path& folder, const std::string& name) {
  return DeleteFileIn(folder, name);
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
  QWidget* owner = Owner();
  QMessageBox::warning(owner, QStringLiteral("Corvella"), QString::fromStdString(text));
  GiveBackTheKeyboard(owner);
}

int QtPlatform::Ask(const std::string& question, const std::vector<std::string>& buttons,
                    int defaultButton, int escapeButton) {
  QWidget* owner = Owner();
  QMessageBox box(QMessageBox::Question, QStringLiteral("Corvella"),
                  QString::fromStdString(question), QMessageBox::NoButton, owner);
  std::vector<QPushButton*> pushButtons;
  QString taken;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool escape = static_cast<int>(i) == escapeButton;
    pushButtons.push_back(box.addButton(
        WithKey(buttons[i], taken), escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  box.setDefaultButton(pushButtons.at(static_cast<std::size_t>(defaultButton)));
  box.setEscapeButton(pushButtons.at(static_cast<std::size_t>(escapeButton)));
  box.exec();
  GiveBackTheKeyboard(owner);
  for (std::size_t i = 0; i < pushButtons.size(); ++i)
    if (box.clickedButton() == pushButtons[i]) return static_cast<int>(i);
  return escapeButton;
}

// Leaving the event loop ends the program without another handler running,
// and lets Qt hand the clipboard to the desktop's clipboard manager on the
// way out, so a program text copied just before Exit can still be pasted.
void QtPlatform::End() { QCoreApplication::exit(0); }

}  // namespace corvella
