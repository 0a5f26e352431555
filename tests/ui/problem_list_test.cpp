// SPDX-License-Identifier: GPL-3.0-or-later
// The problem list on its own: a row per problem, errors in red, the
// selection kept while the problems stay, and a double-click or Enter on a
// row asking for its field.

#include "ui/problem_list.h"

#include <QSignalSpy>
#include <QTest>

#include "../model/sample_bars.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "ui/colours.h"

namespace corvella {
namespace {

// The worked example with a missing character in Deriv's equation and Factor
// without one: an error and, in the EQW form, a warning.
MenuBar FaultyBar() {
  // A copy of the worked example, changed in one description.
  MenuBar bar = testing_bars::WorkedExample();
  // Entry 1, description 1 of menu 2 gets byte 0x95, which is shown as "•" and has no calculator
  // character. "d(x" is three bytes, so the fault starts at index 3.
  bar.Menus(2).Description(1, 1) = "d(x\x95,x)";
  return bar;
}

}  // namespace

class ProblemListTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsFollowTheBarAndTheForm();
  void doubleClickOrEnterChoosesTheProblem();
  void countsAreWordedForTheStatusLine_data();
  void countsAreWordedForTheStatusLine();
};

void ProblemListTest::rowsFollowTheBarAndTheForm() {
  ProblemList list;
  // In the standard form this bar has no problems, so the list is empty.
  list.Check(FaultyBar(), ProgramForm::Standard, CalculatorModel::Ti89);
  QCOMPARE(test::RowCount(&list), 0);
  list.Check(FaultyBar(), ProgramForm::Eqw, CalculatorModel::Ti89);
  // Rows come in bar order: menu 1's warning comes before menu 2's error.
  QCOMPARE(test::Texts(&list),
           QStringList({"menu 1, entry 2, description 1: warning: Description 1 is the equation "
                        "EQW sends, and it is empty: the entry sends nothing.",
                        "menu 2, entry 1, description 1: error: The calculator has no character "
                        "for \"\u2022\": the program cannot go to the calculator with it."}));
  QCOMPARE(list.Errors(), 1);
  QCOMPARE(list.Warnings(), 1);
  QCOMPARE(list.countLabel()->text(), QString("1 error, 1 warning"));
  QCOMPARE(list.WithCount(), QString(", with 1 error, 1 warning"));
  // Only the error row is red; the warning row keeps another colour.
  QCOMPARE(list.item(1)->foreground().color(), ColourOf(kRed));
  QVERIFY(list.item(0)->foreground().color() != ColourOf(kRed));
  // The tooltip holds the message alone, without the location and kind in front of it.
  QCOMPARE(test::RowTip(&list, 0),
           QString("Description 1 is the equation EQW sends, and it is empty: the entry sends "
                   "nothing."));

  // The same problems again keep the row the user picked.
  list.setCurrentRow(1);
  // Checking again with the same two problems must keep the row the user chose.
  list.Check(FaultyBar(), ProgramForm::Eqw, CalculatorModel::Ti89);
  QCOMPARE(list.currentRow(), 1);
  // The unchanged worked example in the matrix form has no problems, so the rows, the problem list
  // and the counts all clear.
  list.Check(testing_bars::WorkedExample(), ProgramForm::Matrix, CalculatorModel::Ti89);
  QCOMPARE(test::RowCount(&list), 0);
  QVERIFY(list.Problems().empty());
  QCOMPARE(list.countLabel()->text(), QString("no problems"));
  // With no problems WithCount is empty, so a status line that appends it gains nothing.
  QCOMPARE(list.WithCount(), QString());
}

void ProblemListTest::doubleClickOrEnterChoosesTheProblem() {
  ProblemList list;
  // The list is sized so that both rows are on screen to be double-clicked.
  list.resize(600, 120);
  QVERIFY(test::ShowActive(&list));
  list.Check(FaultyBar(), ProgramForm::Eqw, CalculatorModel::Ti89);
  QSignalSpy chosen(&list, &ProblemList::problemChosen);
  test::DoubleClickRow(&list, 1);
  QCOMPARE(chosen.size(), 1);
  // The signal carries the Problem as a QVariant, so value<Problem>() gets back menu, entry,
  // description and the fault's place.
  auto problem = chosen.at(0).at(0).value<Problem>();
  QCOMPARE(problem.menu, 2);
  QCOMPARE(problem.entry, 1);
  QCOMPARE(problem.description, 1);
  // The fault is the single byte at index 3 of "d(x\x95,x)".
  QCOMPARE(problem.start, std::size_t(3));
  QCOMPARE(problem.length, std::size_t(1));

  // Enter needs the focus on the list and a current row; row 0 is the empty-equation warning.
  list.setFocus();
  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Return);
  QCOMPARE(chosen.size(), 2);
  QCOMPARE(chosen.at(1).at(0).value<Problem>().kind, ProblemKind::NoEquation);
}

void ProblemListTest::countsAreWordedForTheStatusLine_data() {
  QTest::addColumn<int>("errors");
  QTest::addColumn<int>("warnings");
  QTest::addColumn<QString>("words");
  // One error or warning is singular, other counts plural, and zero of both reads "no problems".
  QTest::newRow("none") << 0 << 0 << "no problems";
  QTest::newRow("one error") << 1 << 0 << "1 error";
  QTest::newRow("warnings") << 0 << 3 << "3 warnings";
  QTest::newRow("both") << 2 << 1 << "2 errors, 1 warning";
}

void ProblemListTest::countsAreWordedForTheStatusLine() {
  QFETCH(int, errors);
  QFETCH(int, warnings);
  QFETCH(QString, words);
  // CountProblems is checked on its own, apart from any list.
  QCOMPARE(CountProblems(errors, warnings), words);
}

}  // namespace corvella

QTEST_MAIN(corvella::ProblemListTest)
#include "problem_list_test.moc"
