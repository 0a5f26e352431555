// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for start-up time and memory: a Qt Widgets program that shows
// one empty window, built in the same tree with the same flags as corvella.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal Window"));
  window.resize(614, 427);
  window.show();
  return app.exec();
}
