// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>
#include <atomic>

#include "link/calculator_link.h"

namespace corvella {

// The progress a transfer on its own thread reports: each report goes back to
// the GUI thread and moves the bar while `active` (read there) still holds;
// `cancel` is what Cancel sets.
inline SendProgress ProgressOnBar(QObject* owner, QProgressBar* bar, const bool& active,
                                  const std::atomic<bool>& cancel) {
  SendProgress progress;
  progress.cancel = &cancel;
  progress.report = [owner, bar, &active](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        owner,
        [bar, &active, done, total] {
          if (!active) return;
          bar->setRange(0, static_cast<int>(total));
          bar->setValue(static_cast<int>(std::min(done, total)));
        },
        Qt::QueuedConnection);
  };
  return progress;
}

}  // namespace corvella
