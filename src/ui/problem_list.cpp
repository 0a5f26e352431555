// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/problem_list.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QStyle>

#include "platform/twips.h"
#include "ui/colours.h"

namespace corvella {

namespace {

// Set in twips and turned into pixels by Px; both sizeHint and AddPane use it, so the pane's first
// height and the list's hint agree.
constexpr int kListHeightTwips = 1200;

// Adds the plural "s" for any count other than 1: (1, "error") gives "1 error", (3, "error") gives
// "3 errors". CountProblems only passes it non-zero counts.
QString Counted(int count, const char* what) {
  return QStringLiteral("%1 %2%3").arg(count).arg(what).arg(count == 1 ? "" : "s");
}

}  // namespace

ProblemList::ProblemList(QWidget* parent) : QListWidget(parent) {
  setObjectName("ProblemList");
  setAccessibleName("Problems");
  setToolTip(
      "Where the program will not be what the fields hold. Double-click a problem to go "
      "to its field.");
  // A message longer than the pane is wrapped onto more lines, never cut.
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  setResizeMode(QListView::Adjust);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The label starts as "no problems", the text CountProblems gives for (0, 0), until the first
  // Check.
  countLabel_ = new QLabel(CountProblems(0, 0), this);
  countLabel_->setObjectName("ProblemCount");
  // Row i of the widget stands for problems_[i], since Check builds the rows in that order. The
  // range test skips an activation whose row has no matching problem.
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int index = row(item);
    if (index >= 0 && index < static_cast<int>(problems_.size()))
      emit problemChosen(problems_[index]);
  });
}

QSize ProblemList::sizeHint() const {
  // Only the height is fixed; the width stays whatever QListWidget would ask for.
  return {QListWidget::sizeHint().width(), Px(kListHeightTwips)};
}

ProblemList* ProblemList::AddPane(QMainWindow* window) {
  auto* pane = new QDockWidget("Problems", window);
  pane->setObjectName("ProblemsPane");
  pane->setFeatures(QDockWidget::NoDockWidgetFeatures);
  auto* list = new ProblemList(pane);
  // A fixed height pins the pane's size hint to exactly the list height while the window is
  // resized below. The maximum is lifted again at the end, so the list keeps that height as its
  // minimum but may grow.
  list->setFixedHeight(Px(kListHeightTwips));
  pane->setWidget(list);
  // The count stands in the pane's title, so the status line keeps its whole
  // width for the messages.
  auto* title = new QWidget(pane);
  auto* caption = new QLabel(QStringLiteral("Problems"), title);
  auto* row = new QHBoxLayout(title);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(caption);
  row->addStretch();
  row->addWidget(list->countLabel());
  pane->setTitleBarWidget(title);
  window->addDockWidget(Qt::BottomDockWidgetArea, pane);
  // The window grows by the pane's height plus the dock separator, so the client area keeps the
  // height it had before the pane was added.
  window->resize(window->width(), window->height() + pane->sizeHint().height() +
                                      window->style()->pixelMetric(
                                          QStyle::PM_DockWidgetSeparatorExtent, nullptr, window));
  // The list takes what the window leaves it below the client area.
  list->setMaximumHeight(QWIDGETSIZE_MAX);
  return list;
}

void ProblemList::Check(const MenuBar& bar, ProgramForm form, CalculatorModel model) {
  // The count label changes on every check, even when the rows stay as they are.
  std::vector<Problem> found = CheckBar(bar, form, model);
  if (countLabel_)
    countLabel_->setText(CountProblems(CountOf(found, ProblemWeight::Error),
                                       CountOf(found, ProblemWeight::Warning)));
  // Rows are compared only by their shown line, one by one, and only when both lists have the same
  // length.
  const auto sameRows = [&] {
    if (found.size() != problems_.size()) return false;
    for (std::size_t i = 0; i < found.size(); ++i)
      if (ProblemLine(found[i]) != ProblemLine(problems_[i])) return false;
    return true;
  };
  if (sameRows()) {
    // With identical lines the widget is left untouched, which keeps the selection, but problems_
    // still takes the new problems so that a chosen row sends the latest one.
    problems_ = std::move(found);
    return;
  }
  problems_ = std::move(found);
  clear();
  for (const Problem& problem : problems_) {
    auto* item = new QListWidgetItem(QString::fromStdString(ProblemLine(problem)), this);
    item->setToolTip(QString::fromStdString(problem.sentence));
    // Only errors get a colour; warnings keep the list's normal text colour.
    if (problem.weight == ProblemWeight::Error) item->setForeground(ColourOf(kRed));
  }
}

QString ProblemList::WithCount() const {
  if (problems_.empty()) return {};
  // For 1 error and 0 warnings this gives ", with 1 error".
  return QStringLiteral(", with %1").arg(CountProblems(Errors(), Warnings()));
}

QString CountProblems(int errors, int warnings) {
  // For (2, 1) this gives "2 errors, 1 warning"; a zero count is left out unless both are zero.
  if (errors == 0 && warnings == 0) return QStringLiteral("no problems");
  if (warnings == 0) return Counted(errors, "error");
  if (errors == 0) return Counted(warnings, "warning");
  return Counted(errors, "error") + ", " + Counted(warnings, "warning");
}

}  // namespace corvella
