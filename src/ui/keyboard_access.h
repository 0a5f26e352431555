// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keyboard helps the windows share: F10 opens the menu bar, a panel that
// covers controls keeps Tab away from them, and characters a field left out
// are told.

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QObject;
class QWidget;

namespace corvella {

class EditingPage;

// F10 opens the first menu of the window's menu bar, as on most desktops.
void OpenMenuBarWithF10(QMainWindow* window);

// Lets the main window's keys work while `other` (a palette window) is
// active: the shortcuts of its menus' entries, F10 and its menus' Alt+letter
// (which bring it forward with the menu open) and its buttons' Alt+letter.
// A key a control of `other` takes for itself (typing or Undo in a field)
// stays that control's.
void ShareWindowKeys(QMainWindow* window, QWidget* other);

// While `cover` is shown, Tab passes the controls it covers by; they take
// the focus from Tab again once it is hidden.
void KeepOutOfTabWhileShown(QWidget* cover, std::vector<QWidget*> covered);

// Gives the focus to the first control of the panel that Tab reaches, so a
// palette shown from the keyboard is worked from the keyboard at once.
void FocusFirstIn(QWidget* panel);

// Tells `tell` when typing or a paste into the field runs past its length:
// what the field takes and, for a paste, what was left out. `what` names
// the field ("Menu name").
void TellTooLong(QLineEdit* field, const QString& what,
                 const std::function<void(const QString&)>& tell);

// Tells `tell` the characters each text control under `root` left out of a
// keystroke or paste because the calculator has no byte for them.
void TellLeftOutCharacters(QWidget* root, const std::function<void(const QString&)>& tell);

// Tells `tell` what the text controls under `root` left out and what the
// editing page's fields found too long.
void TellTypingProblems(QWidget* root, const EditingPage& page,
                        const std::function<void(const QString&)>& tell);

// Whether a text control's ShortcutOverride is taken from it so the window's
// shortcut runs: the export key while its action is enabled (text controls
// take Ctrl+E for the end of the line on X11), and the Undo and Redo keys
// while the control has no typing of its own to take back.
bool LeavesKeyToWindow(QObject* control, QKeyEvent* key, const QAction* exportAction,
                       const QAction* undoAction, const QAction* redoAction);

}  // namespace corvella
