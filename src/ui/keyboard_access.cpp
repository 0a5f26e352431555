// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>
#include <utility>

#include "model/menu_bar.h"
#include "platform/shown_text.h"
#include "ui/editing_page.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// Parented to `cover`, so it lives as long as `cover` does. It saves each covered control's focus
// policy at construction. On Show it sets each covered control to ClickFocus, so the control can
// still be clicked but Tab passes it by. On Hide it puts back the saved policy.
class CoverWatcher : public QObject {
 public:
  CoverWatcher(QWidget* cover, std::vector<QWidget*> covered)
      : QObject(cover), covered_(std::move(covered)) {
    // Each policy sits at the same index as its control in covered_. The Hide branch depends on
    // that order.
    for (QWidget* control : covered_) policies_.push_back(control->focusPolicy());
    cover->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      const bool shown = event->type() == QEvent::Show;
      for (std::size_t i = 0; i < covered_.size(); ++i)
        covered_[i]->setFocusPolicy(shown ? Qt::ClickFocus : policies_[i]);
    }
    // Neither event is consumed, so the cover still shows and hides as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QWidget*> covered_;
  std::vector<Qt::FocusPolicy> policies_;
};

// Never consumes a key; it only reports what the field will not take. With maxLength 8, text of 6
// characters and 2 of them selected, the selection is replaced, so room = 8 - (6 - 2) = 4.
class LengthWatcher : public QObject {
 public:
  LengthWatcher(QLineEdit* field, QString what, std::function<void(const QString&)> tell)
      : QObject(field), field_(field), what_(std::move(what)), tell_(std::move(tell)) {
    field->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || field_->isReadOnly()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype room =
        field_->maxLength() - (field_->text().size() - field_->selectedText().size());
    QString coming;
    if (key->matches(QKeySequence::Paste)) {
      // Only the clipboard's first line is counted against the room.
      coming = QGuiApplication::clipboard()->text().split(u'\n').value(0);
    } else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      coming = key->text();
    }
    // Keys that insert nothing, such as Ctrl combinations, leave `coming` empty, and an empty
    // `coming` never exceeds the room.
    if (coming.size() <= room) return false;
    // With room 2, pasting "abcde" reports "cde". If the text already runs past maxLength, room is
    // negative and the whole paste is reported.
    const QString left = coming.mid(qMax<qsizetype>(room, 0));
    const QString limit =
        QStringLiteral("%1 takes at most %2 characters").arg(what_).arg(field_->maxLength());
    tell_(key->matches(QKeySequence::Paste) ? QStringLiteral("%1: left out \"%2\"").arg(limit, left)
                                            : limit);
    return false;
  }

 private:
  QLineEdit* field_;
  QString what_;
  std::function<void(const QString&)> tell_;
};

}  // namespace

void TellTooLong(QLineEdit* field, const QString& what,
                 const std::function<void(const QString&)>& tell) {
  // The watcher is owned by the field. Calling this twice for one field installs two watchers, so
  // each message is told twice.
  new LengthWatcher(field, what, tell);
}

namespace {

// Opens the menu from the window's menu bar, the first one for none.
void OpenMenu(QMainWindow* window, QAction* menu = nullptr) {
  QMenuBar* bar = window->menuBar();
  for (QAction* each : bar->actions()) {
    // When `menu` is given but hidden or disabled, no menu opens.
    if ((!menu || each == menu) && each->isVisible() && each->isEnabled()) {
      bar->setActiveAction(each);
      return;
    }
  }
}

}  // namespace

void OpenMenuBarWithF10(QMainWindow* window) {
  // Parented to the window, so the key works while that window is active.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  f10->setObjectName("OpenMenuBar");
  QObject::connect(f10, &QShortcut::activated, window, [window] { OpenMenu(window); });
}

void ShareWindowKeys(QMainWindow* window, QWidget* other) {
  // An action's shortcut works in every window it is added to.
  for (QAction* menu : window->menuBar()->actions()) {
    // Menu-bar actions with no submenu have no entries to share.
    if (!menu->menu()) continue;
    for (QAction* entry : menu->menu()->actions())
      if (!entry->shortcuts().isEmpty()) other->addAction(entry);
  }
  // The keys of the window's menu bar and buttons, unless `other` has its own.
  auto relay = [other](const QKeySequence& key, auto run) {
    // A caption with no `&` gives an empty mnemonic, and no shortcut is made for it.
    if (key.isEmpty()) return;
    for (QAbstractButton* own : other->findChildren<QAbstractButton*>())
      if (QKeySequence::mnemonic(own->text()) == key) return;
    QObject::connect(new QShortcut(key, other), &QShortcut::activated, other, run);
  };
  auto openMenu = [window](QAction* menu) {
    // The main window is brought forward first, so the menu opens where the user can see it.
    window->activateWindow();
    OpenMenu(window, menu);
  };
  relay(QKeySequence(Qt::Key_F10), [openMenu] { openMenu(nullptr); });
  for (QAction* menu : window->menuBar()->actions())
    relay(QKeySequence::mnemonic(menu->text()), [openMenu, menu] { openMenu(menu); });
  // Only buttons under the central widget are relayed. Visibility and enabled state are checked
  // when the key is pressed, not when the relay is made.
  for (QAbstractButton* button : window->centralWidget()->findChildren<QAbstractButton*>()) {
    relay(QKeySequence::mnemonic(button->text()), [button] {
      if (button->isVisible() && button->isEnabled()) button->animateClick();
    });
  }
}

void KeepOutOfTabWhileShown(QWidget* cover, std::vector<QWidget*> covered) {
  new CoverWatcher(cover, std::move(covered));
}

void FocusFirstIn(QWidget* panel) {
  QWidget* control = panel->nextInFocusChain();
  // The walk starts after `panel` and stops on returning to it. The 1000-step cap ends the loop if
  // the chain never returns. If no control qualifies, the focus is left where it was.
  for (int step = 0; control != panel && step < 1000; ++step) {
    if (panel->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus)) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
    control = control->nextInFocusChain();
  }
}

void TellLeftOutCharacters(QWidget* root, const std::function<void(const QString&)>& tell) {
  auto told = [tell](const QString& characters) {
    if (!characters.isEmpty()) tell(LeftOutMessage(characters));
  };
  // Only validators and boxes that exist at this call are connected.
  for (auto* validator : root->findChildren<ShownTextValidator*>())
    QObject::connect(validator, &ShownTextValidator::leftOut, root, told);
  for (auto* box : root->findChildren<ByteTextEdit*>())
    QObject::connect(box, &ByteTextEdit::leftOut, root, told);
}

void TellTypingProblems(QWidget* root, const EditingPage& page,
                        const std::function<void(const QString&)>& tell) {
  TellLeftOutCharacters(root, tell);
  TellTooLong(page.menuNameField(), QStringLiteral("The menu name"), tell);
  // The entry and description fields are indexed from 1 to their counts.
  for (int k = 1; k <= kEntries; ++k)
    TellTooLong(page.entryFields()(k), QStringLiteral("A title"), tell);
  for (int n = 1; n <= kDescriptions; ++n)
    TellTooLong(page.descriptionFields()(n), QStringLiteral("A description"), tell);
}

bool LeavesKeyToWindow(QObject* control, QKeyEvent* key, const QAction* exportAction,
                       const QAction* undoAction, const QAction* redoAction) {
  // Left unaccepted, so the shortcut runs.
  if (exportAction->isEnabled() && QKeySequence(key->keyCombination()) == exportAction->shortcut())
    return true;
  // Undo and Redo go to the window unless KeepsUndoKey holds for this control. ignore() leaves the
  // override unaccepted, so the window's shortcut runs.
  if ((IsKeyOf(undoAction, key) || IsKeyOf(redoAction, key)) && !KeepsUndoKey(control, key)) {
    key->ignore();
    return true;
  }
  return false;
}

}  // namespace corvella
