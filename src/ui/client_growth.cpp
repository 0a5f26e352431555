// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/client_growth.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <utility>

namespace corvella {

ClientGrowth::ClientGrowth(QMainWindow* window, QSize design)
    : QObject(window),
      window_(window),
      client_(window->centralWidget()),
      design_(design),
      designWindowHeight_(window->height()) {
  client_->setFixedHeight(design.height());
  window_->installEventFilter(this);
  client_->installEventFilter(this);
}

void ClientGrowth::Add(QWidget* control, unsigned growth) {
  growers_.push_back({control, control->geometry(), growth});
}

void ClientGrowth::OnGrown(std::function<void(QSize extra)> grown) {
  grown_.push_back(std::move(grown));
}

// The panes below take their size hints first, the client area then grows up
// to half the extra height, and the panes take the rest. The window's layout
// has placed them before this filter runs: it places them again at once.
bool ClientGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == window_) {
    const int most = design_.height() + qMax(0, window_->height() - designWindowHeight_) / 2;
    if (client_->maximumHeight() != most) {
      client_->setMaximumHeight(most);
      if (window_->layout()) window_->layout()->activate();
    }
  } else if (event->type() == QEvent::Resize && watched == client_) {
    PlaceControls();
  }
  return QObject::eventFilter(watched, event);
}

void ClientGrowth::PlaceControls() {
  const QSize extra(qMax(0, client_->width() - design_.width()),
                    qMax(0, client_->height() - design_.height()));
  for (const Grower& grower : growers_) {
    if (!grower.control) continue;
    QRect place = grower.place;
    if (grower.growth & kGrowWider) place.setWidth(place.width() + extra.width());
    if (grower.growth & kGrowTaller) place.setHeight(place.height() + extra.height());
    if (grower.growth & kFollowBottom) place.translate(0, extra.height());
    grower.control->setGeometry(place);
  }
  for (const auto& grown : grown_) grown(extra);
}

}  // namespace corvella
