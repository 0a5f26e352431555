// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>
#include <utility>
#include <vector>

#include "model/program_builder.h"
#include "platform/shown_text.h"
#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/edit_menus_page.h"
#include "ui/editing_page.h"
#include "ui/keyboard_access.h"
#include "ui/load_panel.h"
#include "ui/palettes/palette_windows.h"
#include "ui/problem_list.h"
#include "ui/program_panel.h"
#include "ui/window_places.h"
#include "ui/window_texts.h"

namespace corvella {

MainForm::MainForm(Platform& platform, std::filesystem::path workingFolder, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      session_(std::move(workingFolder)),
      calculatorFiles_(session_, platform_, this),
      // While the Edit Menus page is open (a save asked for by closing the
      // window), the page's hidden fields are out of step with the bar and
      // are not stored.
      barFiles_(session_, platform_, [this] {
        if (!editMenusPage_->isVisible()) editingPage_->StoreFields();
      }) {
  auto* client = new QWidget(this);
  client->setObjectName("MainFormClient");
  client->setFont(platform_.InterfaceFont(8.25));
  SetBackColour(client, kLightYellow);
  setCentralWidget(client);

  ControlTable table(platform_, client);
  BuildControls(table);
  BuildPanels(table);
  CreateActions();
  BuildMenus();
  BuildPaneAndGrowth();
  ArrangeStackingAndFocus();
  ConnectParts();

  PlaceMainWindow(this);
  session_.SetModel(RememberedModel());
  ShowReplacedBar();
  editingPage_->FocusMenuName();
  LoadAtStartUp();
  ShowSessionState();
}

// Tearing the widgets down moves the focus, which would run the field rules
// on a half-destroyed window: the parts that watch the fields go first, and
// every line from a control to the window is cut.
MainForm::~MainForm() {
  delete editingPage_;
  delete programPanel_;
  delete editMenusPage_;
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

// Every command runs through Run, whether a button, a menu entry or a
// request of a part starts it.
QAction* MainForm::AddCommand(const char* name, const char* caption, Command command) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, command] { Run(command); });
  return action;
}

// The shortcuts are the desktop's standard keys and run through the same
// dispatcher as the menu entries, so the field being edited is stored first.
void MainForm::CreateActions() {
  saveAction_ = AddCommand("SaveMenubar", "&Save", &MainForm::SaveCommand);
  saveAction_->setShortcuts(QKeySequence::Save);
  loadAction_ = AddCommand("LoadMenubar", "&Load", &MainForm::ShowLoadPanel);
  loadAction_->setShortcuts(QKeySequence::Open);
  openAction_ = AddCommand("OpenMenubar", "&Open\u2026", &MainForm::OpenBar);
  openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  saveAsAction_ = AddCommand("SaveAsMenubar", "Save &As\u2026", &MainForm::SaveBarAs);
  saveAsAction_->setShortcuts(
      KeysFor(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  exitAction_ = AddCommand("ExitMenubar", "E&xit", &MainForm::Exit);
  exitAction_->setShortcuts(KeysFor(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  undoAction_ = AddCommand("UndoMenubar", "&Undo", &MainForm::Undo);
  undoAction_->setShortcuts(QKeySequence::Undo);
  redoAction_ = AddCommand("RedoMenubar", "&Redo", &MainForm::Redo);
  redoAction_->setShortcuts(
      KeysFor(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  nextAction_ = AddCommand("NextMenubar", "&Next", &MainForm::StepForward);
  previousAction_ = AddCommand("PreviousMenubar", "&Previous", &MainForm::StepBack);
  editMenusAction_ =
      AddCommand("Move_Menu", "&Move or Delete Menus and Items", &MainForm::OpenEditMenus);
  newBarAction_ =
      AddCommand("NewMenubar", "New Menu &Bar - Deletes Current Bar", &MainForm::NewMenu);
  newBarAction_->setShortcuts(QKeySequence::New);
  copyAction_ =
      AddCommand("clipboardmenubar", "&Copy to Clipboard", &MainForm::CopyProgramToClipboard);
  exportAction_ =
      AddCommand("exportmenubar", "&Export Program File\u2026", &MainForm::ExportProgram);
  exportAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  sendAction_ = AddCommand("sendmenubar", "&Send to Calculator\u2026", &MainForm::SendToCalculator);
  sendAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  receiveAction_ = AddCommand("receivemenubar", "&Receive from Calculator\u2026",
                              &MainForm::ReceiveFromCalculator);
  importAction_ = AddCommand("importmenubar", "&Import Program\u2026", &MainForm::ImportProgram);
  importClipboardAction_ = AddCommand("importclipboardmenubar", "Import from Clip&board",
                                      &MainForm::ImportFromClipboard);
  copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  aboutAction_ = AddCommand("aboutmenu", "&about", &MainForm::ShowAbout);
  // Commands with a button only.
  const std::pair<QPushButton*, Command> buttonOnly[] = {
      {descriptionButton_, &MainForm::ShowDescriptionPanel},
      {symbolsButton_, &MainForm::ShowSymbols},
      {mathButton_, &MainForm::ShowMath},
      {commandsButton_, &MainForm::ShowCommands},
      {customButton_, &MainForm::ShowCustom}};
  for (const auto& [button, command] : buttonOnly)
    connect(button, &QPushButton::clicked, AddCommand("", qPrintable(button->text()), command),
            &QAction::trigger);
}

// The one place where the parts and the buttons meet the window's commands.
void MainForm::ConnectParts() {
  const std::pair<QPushButton*, QAction*> buttons[] = {
      {saveButton_, saveAction_},
      {loadButton_, loadAction_},
      {nextMenuButton_, nextAction_},
      {previousMenuButton_, previousAction_},
      {editMenusButton_, editMenusAction_},
      {newBarButton_, newBarAction_},
      {programPanel_->copyButton(), copyAction_},
  };
  for (const auto& [button, action] : buttons)
    connect(button, &QPushButton::clicked, action, &QAction::trigger);

  // The parts ask the session for their changes; the window shows the result.
  connect(editingPage_, &EditingPage::edited, this, &MainForm::ShowSessionState);
  connect(editMenusPage_, &EditMenusPage::edited, this, &MainForm::ShowSessionState);
  // Typing marks the title at once; leaving the field stores what it marks.
  connect(editingPage_, &EditingPage::typed, this, [this] {
    const MenuBar typed = editingPage_->WithFieldsStored();
    setWindowModified(session_.HasUnsavedChanges(typed));
    CheckProblems(typed);
    ShowPreview(typed);
    emit sessionChanged();
  });
  connect(fileNameField_, &QLineEdit::textChanged, this, [this](const QString& text) {
    session_.SetFileNameText(FileNameOf(text));
    emit sessionChanged();
  });
  connect(problemList_, &ProblemList::problemChosen, this, &MainForm::GoToProblem);
  connect(programPanel_, &ProgramPanel::formChosen, this, [this] { Run(&MainForm::ChooseForm); });
  connect(programPanel_, &ProgramPanel::edited, this,
          [this](const std::string& bytes) { session_.EditProgram(bytes); });
  calculatorFiles_.SetProgramView([this] { return ProgramBytes(); });
  connect(programPanel_, &ProgramPanel::boxClicked, this,
          [this] { Run(&MainForm::ToggleProgramBox); });
  panels_.aboutText->viewport()->installEventFilter(this);

  connect(loadPanel_, &LoadPanel::loadRequested, this, [this] { Run(&MainForm::LoadPickedFile); });
  connect(loadPanel_, &LoadPanel::deleted, this, &MainForm::ShowStatus);

  connect(editMenusPage_, &EditMenusPage::finished, this, &MainForm::EditingFinished);
  // The window's own keys come first in its text controls (eventFilter).
  for (QWidget* text : centralWidget()->findChildren<QLineEdit*>()) text->installEventFilter(this);
  for (QWidget* text : centralWidget()->findChildren<QPlainTextEdit*>())
    text->installEventFilter(this);
  connect(editMenusPage_, &EditMenusPage::saved, this, &MainForm::ShowStatus);
  TellTypingProblems(centralWidget(), *editingPage_,
                     [this](const QString& message) { ShowStatus(message); });
  connect(screenPreview_, &CalculatorScreenView::menuClicked, editingPage_, &EditingPage::OpenMenu);
  connect(screenPreview_, &CalculatorScreenView::modelChosen, this, [this](CalculatorModel model) {
    session_.SetModel(model);
    ShowSessionState();
  });

  // A palette's text goes in where the user was typing, and onto the
  // clipboard; the status line tells which.
  paletteInsert_ = [this](const std::string& bytes) {
    const QString where =
        editMenusPage_->isVisible() ? QString() : editingPage_->InsertAtCursor(bytes);
    if (where.isEmpty())
      ShowStatus(QStringLiteral("Copied %1 \u2014 paste it with Ctrl+V").arg(BytesToText(bytes)));
    else
      ShowStatus(QStringLiteral("Inserted %1 into %2; also copied for Ctrl+V")
                     .arg(BytesToText(bytes), where));
  };
}

void MainForm::Run(Command command) {
  EndFieldEditing();
  (this->*command)();
  ShowSessionState();
}

// clearFocus delivers the field's FocusOut at once, and setFocus gives the
// focus back, so the field's rules run as if the user had left and returned.
void MainForm::EndFieldEditing() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != this) return;
  focused->clearFocus();
  focused->setFocus(Qt::OtherFocusReason);
}

// A click on the about text returns to the descriptions; the window's own
// keys come first in its text controls.
bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      LeavesKeyToWindow(watched, static_cast<QKeyEvent*>(event), exportAction_, undoAction_,
                        redoAction_))
    return true;
  if (watched == panels_.aboutText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Run(&MainForm::ShowDescriptionPanel);
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::ShowPanel(QWidget* panel) { SwitchPanel(panel, false); }

// The only place that shows and hides the right-hand panels, the Edit Menus
// page and the palette hint. The panel to be shown is not hidden on the way,
// so a field in it that holds the focus keeps it.
void MainForm::SwitchPanel(QWidget* panel, bool withHint) {
  for (QWidget* other :
       {static_cast<QWidget*>(editMenusPage_), static_cast<QWidget*>(panels_.mathPanel),
        static_cast<QWidget*>(panels_.commandsPanel), static_cast<QWidget*>(panels_.symbolsPanel),
        editingPage_->descriptionPanel(), static_cast<QWidget*>(paletteHint_),
        static_cast<QWidget*>(panels_.aboutPanel), static_cast<QWidget*>(panels_.customPanel)})
    if (other != panel) other->hide();
  panel->show();
  if (withHint) paletteHint_->show();
}

// The only way back to the first menu: after a reset, a load and the Edit
// Menus page.
void MainForm::BackToMenuOne() {
  session_.GoToMenu(1);
  editingPage_->ShowCurrentMenu();
}

void MainForm::ShowSession() {
  editingPage_->ShowCurrentMenu();
  ShowSessionState();
}

// What follows every replacement of the bar (New, a load, an open, an
// import): the bar on menu 1 and the description panel.
void MainForm::ShowReplacedBar() {
  ShowPanel(editingPage_->descriptionPanel());
  loadPanel_->hide();
  BackToMenuOne();
}

std::string MainForm::ProgramBytes() const {
  const std::optional<std::string>& program = session_.Program();
  if (!program) return {};
  return programPanel_->Shown(*program, session_.ProgramEdited());
}

void MainForm::ChooseForm() { session_.SetForm(programPanel_->SelectedForm()); }

void MainForm::EnableMenuEntries(bool enabled) {
  for (QAction* entry :
       {nextAction_, previousAction_, editMenusAction_, copyAction_, exportAction_, sendAction_,
        importAction_, importClipboardAction_, newBarAction_, aboutAction_, saveAction_,
        loadAction_, exitAction_, openAction_, saveAsAction_})
    entry->setEnabled(enabled);
}

void MainForm::CheckProblems(const MenuBar& bar) {
  problemList_->Check(bar, session_.Form(), session_.Model());
}

// The field being typed in is stored first, as a click elsewhere would; the
// Edit Menus page, while open, keeps the editing page from view.
void MainForm::GoToProblem(const Problem& problem) {
  EndFieldEditing();
  if (editMenusPage_->isVisible()) return;
  if (problem.menu == 0) {
    programPanel_->programBox()->setFocus(Qt::OtherFocusReason);
  } else {
    if (problem.entry > 0) ShowPanel(editingPage_->descriptionPanel());
    editingPage_->GoToField(problem.menu, problem.entry, problem.description,
                            static_cast<int>(problem.start), static_cast<int>(problem.length));
  }
  ShowSessionState();
}

// A result stays until the next one: the user may look away while it comes.
void MainForm::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

void MainForm::LoadAtStartUp() {
  panels_.LoadSymbols(session_.Folder());
  session_.LoadLibrary();

  if (IsTallScreen(platform_)) {
    palettes_->ShowAllWhenMainWindowAppears();
    return;
  }
  panels_.LoadCommandsAndCustom(session_.Folder());
}

// New Menu, from the button, the menu entry or Ctrl+N: a step of its own,
// after the question about unsaved changes. The new bar has no file yet.
void MainForm::NewMenu() {
  if (!MayDiscardChanges()) return;
  session_.New();
  ShowReplacedBar();
}

// The session stores the fields first, so a new menu typed on the page after
// the last one counts before the step rules look at the bounds.
void MainForm::MoveMenu(bool (Session::*move)(const Page&)) {
  if ((session_.*move)(editingPage_->Fields())) editingPage_->ShowCurrentMenu();
}

void MainForm::StepForward() { MoveMenu(&Session::NextMenu); }
void MainForm::StepBack() { MoveMenu(&Session::PreviousMenu); }

void MainForm::ToggleProgramBox() { programPanel_->ToggleSize(); }

void MainForm::ShowDescriptionPanel() { ShowPanel(editingPage_->descriptionPanel()); }

void MainForm::ShowAbout() { ShowPanel(panels_.aboutPanel); }

// The screen is measured at every press: windows on a tall screen, the panel
// with its hint otherwise or where the screen has no room for the window,
// with the focus in it; a choice there still goes to the field last typed in.
void MainForm::ShowPalette(Palette palette, QWidget* panel) {
  if (IsTallScreen(platform_)) {
    if (palettes_->Show(palette)) {
      if (panel->isVisible()) ShowDescriptionPanel();  // one custom list open, not two
      return;
    }
    if (panel == panels_.commandsPanel || panel == panels_.customPanel)
      panels_.LoadCommandsAndCustom(session_.Folder());  // read afresh, as a window would be
  }
  SwitchPanel(panel, true);
  FocusFirstIn(panel);
}

void MainForm::ShowSymbols() { ShowPalette(Palette::Symbols, panels_.symbolsPanel); }
void MainForm::ShowMath() { ShowPalette(Palette::Math, panels_.mathPanel); }
void MainForm::ShowCommands() { ShowPalette(Palette::Commands, panels_.commandsPanel); }
void MainForm::ShowCustom() { ShowPalette(Palette::Custom, panels_.customPanel); }

// Run has ended the editing of the main page's field, from the button and the
// menu entry alike.
void MainForm::OpenEditMenus() {
  ShowPanel(editMenusPage_);
  editMenusPage_->Open();
  EnableMenuEntries(false);
}

void MainForm::EditingFinished() {
  // The focus goes back to the button that opens the page before the page
  // hides; Qt would otherwise pass it on to a main-page field, whose focus
  // rule would change the current entry.
  editMenusButton_->setFocus(Qt::OtherFocusReason);
  BackToMenuOne();
  ShowDescriptionPanel();
  EnableMenuEntries(true);
}

// The restored state is shown where it was made, on the page that is open:
// the Edit Menus page stays open over the main page when it is. Nothing is
// written to a file.
void MainForm::TakeStep(bool (Session::*step)()) {
  if (!(session_.*step)()) return;
  if (editMenusPage_->isVisible()) editMenusPage_->Refresh();
  editingPage_->ShowCurrentMenu();
  editingPage_->FocusAfterChange();
}

void MainForm::ShowSessionState() {
  const QString fileName = ShownFileName(session_.FileNameText());
  // The field holds 8 characters; the session keeps what it shows.
  if (fileNameField_->text() != fileName) fileNameField_->setText(fileName);
  // "[*]" in a file name would be taken for the mark; doubled it stands for itself.
  const QString file =
      ShownFileName(session_.OpenFile()).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(WindowTitle(file));
  setWindowModified(session_.HasUnsavedChanges());
  undoAction_->setEnabled(session_.CanUndo());
  redoAction_->setEnabled(session_.CanRedo());
  programPanel_->SelectForm(session_.Form());
  programPanel_->ShowProgram(session_.Program(), session_.ProgramEdited());
  RememberModel(session_.Model());
  ShowFolders();
  CheckProblems(session_.Bar());
  ShowPreview(editingPage_->WithFieldsStored());
  emit sessionChanged();
}

void MainForm::ShowPreview(const MenuBar& bar) {
  screenPreview_->Show(bar, session_.Form(), session_.Model());
}

void MainForm::Undo() { TakeStep(&Session::Undo); }
void MainForm::Redo() { TakeStep(&Session::Redo); }

}  // namespace corvella
