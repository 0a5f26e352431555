// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keyboard helps the windows share: F10 opens the menu bar, a panel that
// covers controls keeps Tab away from them, and characters a field left out
// are told.

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QMainWindow;
class QWidget;

namespace corvella {

// F10 opens the first menu of the window's menu bar, as on most desktops.
void OpenMenuBarWithF10(QMainWindow* window);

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

}  // namespace corvella
