// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The math palette: 20 buttons Symbols(i), drawn as plain text, each showing
// a math function's caption; a click, Space or Enter puts the caption on the
// clipboard. The same labels stand
// in the math window's frame and, kPanelDrop twips lower, in the main
// window's Math panel.

#include <QObject>
#include <array>
#include <vector>

#include "platform/platform.h"
#include "ui/control_array.h"
#include "ui/control_table.h"
#include "ui/palettes/palette_list.h"
#include "ui/widgets.h"

namespace corvella {

class MathPane : public QObject {
  Q_OBJECT
 public:
  using Labels = ControlArray<TextButton, 22, 69>;
  static constexpr int kPanelDrop = 240;

  // Builds the buttons in the frame, `drop` twips below their places in the
  // math window; the pane lives as long as the frame.
  MathPane(ControlTable& table, QWidget* frame, int drop, Platform& platform, InsertHook copied);

  const Labels& labels() const { return labels_; }
  // The buttons column by column, each top to bottom, as they are read.
  std::vector<QWidget*> ReadingOrder() const;

 private:
  Labels labels_;
};

}  // namespace corvella
