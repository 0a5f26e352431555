// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of its own showing the calculator's screen as the program of the
// chosen form would set up the menu bar: the tabs, the pull-down of the menu
// being edited with the entry being edited highlighted, and the status line.
// It draws at the calculator's resolution, scaled by a whole factor on the
// screen's pale background, for the model chosen in it; its caption and
// tooltip name what the drawing can only guess. A click on a tab asks for
// that menu, a choice of calculator asks for that calculator. It takes plain
// data; its own checkable action shows and hides it, and the settings keep
// whether it is shown and its scale.

#include <QWidget>

#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "preview/screen_preview.h"

class QAction;
class QComboBox;
class QLabel;

namespace corvella {

class CalculatorScreenView : public QWidget {
  Q_OBJECT

 public:
  explicit CalculatorScreenView(QWidget* parent = nullptr);

  // The bar to draw as the program of this form sets it up on this
  // calculator, its current menu open with its current entry highlighted;
  // drawn at once while shown.
  void Show(const MenuBar& bar, ProgramForm form, CalculatorModel model);
  CalculatorModel model() const;
  int scale() const;
  // "Calculator Screen" (Alt+S in its menu), ticked while the window is shown.
  QAction* toggleAction() const { return toggleAction_; }

 signals:
  void menuClicked(int menu);
  // Another calculator was chosen in the window.
  void modelChosen(corvella::CalculatorModel model);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Screen;
  void Redraw();

  QAction* toggleAction_ = nullptr;
  QComboBox* modelBox_ = nullptr;
  QComboBox* scaleBox_ = nullptr;
  Screen* screen_ = nullptr;
  QLabel* notes_ = nullptr;
  MenuBar bar_;
  PreviewRequest request_;
};

}  // namespace corvella
