// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's client area grows with the window. Its controls keep the
// places of its design size, which is also its smallest; a few take the extra
// width or height, or move down with its bottom edge. The extra height of the
// window is shared between the client area and the panes below it.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QMainWindow;
class QWidget;

namespace corvella {

enum Growth : unsigned {
  kGrowWider = 1u << 0,    // takes the extra width
  kGrowTaller = 1u << 1,   // takes the extra height
  kFollowBottom = 1u << 2  // moves down by the extra height
};

class ClientGrowth : public QObject {
 public:
  // The window's central widget is its client area, of the given design size;
  // the window has its design size now.
  ClientGrowth(QMainWindow* window, QSize design);

  // The control grows or moves as told from the place it has now.
  void Add(QWidget* control, unsigned growth);
  // Told the extra size after every change of the client area's size, for a
  // part that places its own controls.
  void OnGrown(std::function<void(QSize extra)> grown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();

  struct Grower {
    QPointer<QWidget> control;
    QRect place;
    unsigned growth;
  };
  QMainWindow* window_;
  QWidget* client_;
  QSize design_;
  int designWindowHeight_;
  std::vector<Grower> growers_;
  std::vector<std::function<void(QSize)>> grown_;
};

}  // namespace corvella
