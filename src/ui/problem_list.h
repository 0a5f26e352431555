// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of problems of the program: every place where the program of the
// chosen form will not be what the fields hold, one row each, errors in red.
// It is given the bar, the form and the calculator after every change; a
// double-click (or Enter) on a row asks to go to the field at fault. Its
// count is a label it keeps up to date.

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <vector>

#include "calculator/problems.h"

class QMainWindow;

namespace corvella {

class ProblemList : public QListWidget {
  Q_OBJECT

 public:
  explicit ProblemList(QWidget* parent = nullptr);
  // The height the pane is given in a window of its first size; a larger
  // window shares its extra height between the pane and the client area.
  QSize sizeHint() const override;
  // A list in a pane of its own below the window's client area, which stays,
  // with its count at the right of the pane's title; the window grows by it.
  static ProblemList* AddPane(QMainWindow* window);

  // Checks the bar again and shows what it finds; rows that stay the same
  // keep the selection.
  void Check(const MenuBar& bar, ProgramForm form, CalculatorModel model);

  const std::vector<Problem>& Problems() const { return problems_; }
  int Errors() const { return CountOf(problems_, ProblemWeight::Error); }
  int Warnings() const { return CountOf(problems_, ProblemWeight::Warning); }
  // ", with 1 error, 2 warnings" to end a confirmation; empty with none.
  QString WithCount() const;
  // "2 errors, 1 warning", "no problems"; the window places it.
  QLabel* countLabel() const { return countLabel_; }

 signals:
  // A row was double-clicked or Enter pressed on it.
  void problemChosen(const corvella::Problem& problem);

 private:
  std::vector<Problem> problems_;
  QPointer<QLabel> countLabel_;
};

// "1 error", "2 errors, 1 warning", "no problems".
QString CountProblems(int errors, int warnings);

}  // namespace corvella
