// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status line keeps a result until the next one: a menu entry's tip may
// cover it while the pointer rests on the entry, and it comes back after.

class QMainWindow;

namespace corvella {

void KeepResultsInStatusLine(QMainWindow* window);

}  // namespace corvella
