// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tab through an entry's descriptions: from an entry with text, Tab goes to
// its descriptions and on to the next entry; Shift+Tab goes the same way back,
// making the entry before current so its own descriptions are met.

class QWidget;

namespace corvella {

class EditingPage;
struct MenuBar;

// Watches the Tab keys in every control of the window. The descriptions stand
// right after the last entry in the window's focus order.
void TabThroughDescriptions(const EditingPage& page, const MenuBar& document, QWidget* window);

}  // namespace corvella
