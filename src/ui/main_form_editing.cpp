// The editing page: the focus rules of the menu name, entry and description
// fields, stepping between menus, the reset, the program form, the program
// box, the clipboard copy and the Description and about panels.

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/quoted_texts.h"
#include "platform/twips.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

constexpr const char* kEnterMenuName = "Enter Menu Name";
constexpr const char* kEnterTitleName = "Enter Title Name";
constexpr const char* kEnterDescription = "Enter Description";

// The program box's two places, in twips.
constexpr int kProgramTop = 4920;
constexpr int kProgramHeight = 1125;
constexpr int kEnlargedTop = 100;
constexpr int kEnlargedHeight = 5900;

}  // namespace

void MainForm::ConnectEditing() {
  ui_.Title->installEventFilter(this);
  for (int k = 1; k <= kEntries; ++k) ui_.Item(k)->installEventFilter(this);
  for (int n = 1; n <= kDescriptions; ++n) ui_.Description(n)->installEventFilter(this);
  ui_.tiprogram->viewport()->installEventFilter(this);
  ui_.Text3->viewport()->installEventFilter(this);

  OnClicked(ui_.Command3, [this] { StepForward(); });
  OnTriggered(ui_.NextMenubar, [this] { StepForward(); });
  OnClicked(ui_.Command4, [this] { StepBack(); });
  OnTriggered(ui_.PreviousMenubar, [this] { StepBack(); });
  OnClicked(ui_.Command2, [this] { NewMenuBar(); });
  OnTriggered(ui_.NewMenubar, [this] { NewMenuBar(); });
  OnClicked(ui_.CopyClipboardCmd, [this] { CopyProgramToClipboard(); });
  OnTriggered(ui_.clipboardmenubar, [this] { CopyProgramToClipboard(); });
  OnClicked(ui_.Command9, [this] { ShowDescriptionPanel(); });
  OnTriggered(ui_.aboutmenu, [this] { ShowAbout(); });
  OnTriggered(ui_.ExitMenubar, [this] { platform_.End(); });

  // A double quote is named in the hint as soon as it is typed.
  for (QLineEdit* field : EditingFields())
    connect(field, &QLineEdit::textEdited, this, [this, field] { FieldEdited(field); });

  // Rebuilt when an option becomes selected; a click on the selected one
  // changes nothing and keeps hand edits in the program box.
  for (int i = 0; i <= 2; ++i) {
    connect(ui_.ProgramOption(i), &QRadioButton::toggled, this, [this](bool selected) {
      if (!selected) return;
      EndFieldEditing();
      BuildProgram();
    });
  }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // The focus coming back after a menu closed or from another window is
      // not the user entering the field; only a real entry runs its rule. A
      // click on another field of the inactive window reaches that field only
      // when the window is active again, and is a real entry.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
          (reason == Qt::ActiveWindowFocusReason && watched == focusOnLeaving_))
        break;
      if (watched == ui_.Title) {
        TitleGotFocus();
      } else if (int k = ui_.Item.IndexOf(watched)) {
        ItemGotFocus(k);
      } else if (ui_.Description.IndexOf(watched)) {
        DescriptionGotFocus(static_cast<QLineEdit*>(watched));
      }
      break;
    }
    case QEvent::FocusOut:
      // Runs for every reason, and may run twice: storing is idempotent.
      if (watched == ui_.Title || ui_.Item.IndexOf(watched)) {
        StoreAndRebuildIfChanged();
      } else if (ui_.Description.IndexOf(watched)) {
        DescriptionLostFocus();
      }
      break;
    case QEvent::MouseButtonDblClick:
      // The second click of a double click is not another click.
      if (watched == ui_.tiprogram->viewport()) skipProgramRelease_ = true;
      break;
    case QEvent::MouseButtonRelease: {
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      if (watched == ui_.tiprogram->viewport()) {
        if (std::exchange(skipProgramRelease_, false)) break;
        EndFieldEditing();
        ToggleProgramBox();
      } else if (watched == ui_.Text3->viewport()) {
        EndFieldEditing();
        ShowDescriptionPanel();
      }
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow())
    focusOnLeaving_ = focusWidget();
  QMainWindow::changeEvent(event);
}

void MainForm::TitleGotFocus() { HintForField(ui_.Title, kEnterMenuName); }

// The hint is set before the focus moves on, so the rule of the field that
// receives the focus has the last word.
void MainForm::ItemGotFocus(int k) {
  if (ui_.Title->text().isEmpty()) {
    ui_.comments->setText(kEnterMenuName);
    ui_.Title->setFocus(Qt::OtherFocusReason);
    return;
  }
  HintForField(ui_.Item(k), kEnterTitleName);
  document_.CurrentItem = static_cast<std::int16_t>(k);
  ui_.Text5->setText(QString::number(k));
  ShowDescriptions(k);
  RecolourEntries();
}

void MainForm::DescriptionGotFocus(QLineEdit* field) {
  QLineEdit* entry = ui_.Item(document_.CurrentItem);
  if (entry->text().isEmpty()) {
    ui_.comments->setText(kEnterTitleName);
    entry->setFocus(Qt::OtherFocusReason);
    return;
  }
  HintForField(field, kEnterDescription);
}

// A description that changed is part of the program at once, so a copy made
// right after typing it holds it.
void MainForm::DescriptionLostFocus() {
  if (StoreDescriptions()) BuildProgram();
}

// Only a change rebuilds: a hand edit in the program box survives the focus
// moving through fields that stay as they were.
void MainForm::StoreAndRebuildIfChanged() {
  if (ui_.Title->text().isEmpty()) return;
  if (StorePage()) BuildProgram();
}

void MainForm::StoreAndRebuildIfNamed() {
  if (ui_.Title->text().isEmpty()) return;
  StorePage();
  BuildProgram();
}

std::vector<QLineEdit*> MainForm::EditingFields() const {
  std::vector<QLineEdit*> fields{ui_.Title};
  for (int k = 1; k <= kEntries; ++k) fields.push_back(ui_.Item(k));
  for (int n = 1; n <= kDescriptions; ++n) fields.push_back(ui_.Description(n));
  return fields;
}

// The calculator has no escape for a quote inside a string: the string would
// end there and the program break. The hint names the field that holds one.
void MainForm::HintForField(QLineEdit* field, const char* hint) {
  if (!field->text().contains(u'"')) {
    ui_.comments->setText(hint);
    return;
  }
  QString where = QStringLiteral("menu name");
  if (int k = ui_.Item.IndexOf(field)) where = QStringLiteral("entry %1").arg(k);
  if (int n = ui_.Description.IndexOf(field)) where = QStringLiteral("description %1").arg(n);
  ui_.comments->setText(QStringLiteral("No \" in %1").arg(where));
}

void MainForm::FieldEdited(QLineEdit* field) {
  if (field == ui_.Title)
    HintForField(field, kEnterMenuName);
  else if (ui_.Item.IndexOf(field))
    HintForField(field, kEnterTitleName);
  else
    HintForField(field, kEnterDescription);
}

// The page is stored before the step, so a new menu typed on the page after
// the last one counts before the step rules look at the bounds.
void MainForm::StepForward() {
  StoreAndRebuildIfNamed();
  if (document_.NextMenu()) ShowSteppedMenu();
}

void MainForm::StepBack() {
  StoreAndRebuildIfNamed();
  if (document_.PreviousMenu()) ShowSteppedMenu();
}

void MainForm::ShowSteppedMenu() {
  FieldsFromPage();
  ui_.Text5->setText("1");
  ui_.CurrentLable->setText(QString::number(document_.CurrentMenu));
  RecolourEntries();
}

void MainForm::ToggleProgramBox() {
  QRect place = ui_.tiprogram->geometry();
  if (place.height() != Px(kProgramHeight)) {
    place.moveTop(Px(kProgramTop));
    place.setHeight(Px(kProgramHeight));
  } else {
    place.moveTop(Px(kEnlargedTop));
    place.setHeight(Px(kEnlargedHeight));
  }
  ui_.tiprogram->setGeometry(place);
}

// The copy is made first; a quote in the bar is then named, since the
// calculator would not read the program as the user meant it.
void MainForm::CopyProgramToClipboard() {
  const std::string program = ProgramBytes();
  platform_.ClearClipboard();
  platform_.PutClipboardText(program);
  ShowStatus(QStringLiteral("Program copied (%1 characters)")
                 .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(program.size()))));
  if (const std::string problem = QuoteProblem(document_, SelectedForm()); !problem.empty())
    platform_.ShowMessage("The program was copied, but the calculator will not read it as meant. " +
                          problem);
}

void MainForm::ShowDescriptionPanel() {
  ShowPanel(ui_.FrameDescriptions);
  ui_.Text2->hide();
}

void MainForm::ShowAbout() {
  ShowPanel(ui_.FrameAbout);
  ui_.Text2->hide();
}

}  // namespace corvella
