// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_line.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace corvella {

namespace {

// The keeper is parented to the window, so it lives as long as the window does.
class ResultKeeper : public QObject {
 public:
  explicit ResultKeeper(QMainWindow* window) : QObject(window), status_(window->statusBar()) {
    connect(status_, &QStatusBar::messageChanged, this, [this](const QString& text) {
      // Every non-empty message shown by other code becomes the kept result. Messages this filter
      // shows itself for tips are skipped through showingTip_.
      if (!showingTip_ && !text.isEmpty()) result_ = text;
    });
    window->installEventFilter(this);
  }

 protected:
  // The window would show the tip, and an empty one would wipe the result.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Status tips are consumed here so the window's own handling never runs. An empty tip, sent
    // when the pointer leaves an entry, puts the kept result back.
    if (event->type() != QEvent::StatusTip) return QObject::eventFilter(watched, event);
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    showingTip_ = true;
    status_->showMessage(tip.isEmpty() ? result_ : tip);
    showingTip_ = false;
    return true;
  }

 private:
  QStatusBar* status_;
  QString result_;
  bool showingTip_ = false;
};

}  // namespace

void KeepResultsInStatusLine(QMainWindow* window) { new ResultKeeper(window); }

}  // namespace corvella
