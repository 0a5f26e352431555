// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives real widgets as a user would: clicks, typing, the Tab key and the
// menu bar. For tests under QT_QPA_PLATFORM=offscreen.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace corvella::test {

inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// A popup closed under offscreen leaves its window inactive.
inline bool Reactivate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Clicks the middle of a control; a text box with a viewport is clicked there.
inline void Click(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Types into the focused control, one key per character; characters beyond
// ASCII arrive as keys that carry only their text, as from a keyboard layout.
inline void TypeInto(QWidget* target, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(target, static_cast<char>(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

inline void Type(const QString& text) {
  if (QWidget* focused = QApplication::focusWidget()) TypeInto(focused, text);
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target ? target : QApplication::activeWindow(), key, modifiers);
}

inline QString FocusName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

// Opens the menu from the menu bar with the mouse and clicks the entry.
inline bool ChooseFromMenu(QMainWindow* window, QMenu* menu, QAction* entry) {
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000)) return false;
  return Reactivate(window);
}

// Opens the menu from the menu bar with the mouse and leaves it with Escape:
// once to close the menu, once more to leave the menu bar, which took the
// keyboard focus.
inline bool OpenAndCloseMenu(QMainWindow* window, QMenu* menu) {
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
  QTest::keyClick(menu, Qt::Key_Escape);
  if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000)) return false;
  if (!Reactivate(window)) return false;
  if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
  return !bar->hasFocus();
}

// A double click as the window system delivers it: press, release, and a
// second press that Qt turns into a double click, then its release.
inline void DoubleClick(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                     widget->mapTo(widget->window(), widget->rect().center()));
}

// A double click on the middle of a list's row, delivered as DoubleClick's.
inline void DoubleClickRow(QAbstractItemView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  QWidget* viewport = list->viewport();
  QTest::mouseDClick(viewport->window()->windowHandle(), Qt::LeftButton, {},
                     viewport->mapTo(viewport->window(), list->visualRect(index).center()));
}

}  // namespace corvella::test
