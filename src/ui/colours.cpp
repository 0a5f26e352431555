// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace corvella {

QColor ColourOf(std::uint32_t value) {
  if (value & 0x80000000u) {
    const QPalette palette = QApplication::palette();
    switch (value) {
      case kWindowText:
        return palette.color(QPalette::Text);
      case kMenuBarColour:
        return palette.color(QPalette::Window);
      case kActiveBorder:
        return palette.color(QPalette::Mid);
      default:
        return palette.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

void SetForeColour(QWidget* widget, std::uint32_t value) {
  const QColor colour = ColourOf(value);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

// Only the role the widget paints its own background with is set, because a
// palette passes down to the children: a yellow frame keeps white text boxes.
void SetBackColour(QWidget* widget, std::uint32_t value) {
  const QColor colour = ColourOf(value);
  QPalette palette = widget->palette();
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
    palette.setColor(QPalette::Base, colour);
  } else {
    palette.setColor(widget->backgroundRole(), colour);
    // A button paints its own face; anything else is filled behind its contents.
    if (!qobject_cast<QPushButton*>(widget)) widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

}  // namespace corvella
