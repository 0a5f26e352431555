// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <utility>
#include <vector>

#include "model/program_builder.h"
#include "model/quoted_texts.h"
#include "platform/shown_text.h"
#include "storage/master_library.h"
#include "storage/menu_bar_file.h"
#include "storage/palette_lists.h"
#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/edit_menus_page.h"
#include "ui/editing_page.h"
#include "ui/load_panel.h"
#include "ui/palettes/custom_pane.h"
#include "ui/palettes/palette_windows.h"
#include "ui/problem_list.h"
#include "ui/program_panel.h"

namespace corvella {

namespace {

// How long a confirmation stays in the status line.
constexpr int kStatusMillis = 4000;

// The platform's keys for a standard command, led by the key Linux desktops
// use when the platform lacks it (Qt's offscreen platform has no Quit key
// and no Ctrl+Shift+Z for Redo).
QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

bool IsKeyOf(const QAction* action, const QKeyEvent* key) {
  return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

}  // namespace

MainForm::MainForm(Platform& platform, std::filesystem::path workingFolder, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      workingFolder_(std::move(workingFolder)),
      programFolder_(workingFolder_) {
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
  BuildProblemList();
  ArrangeStackingAndFocus();
  ConnectParts();

  move(0, 0);
  NewMenuBar();
  editingPage_->FocusMenuName();
  LoadAtStartUp();
  ShowDocumentState();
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
  saveAction_ = AddCommand("SaveMenubar", "Save", &MainForm::SaveCommand);
  saveAction_->setShortcuts(QKeySequence::Save);
  loadAction_ = AddCommand("LoadMenubar", "Load", &MainForm::ShowLoadPanel);
  loadAction_->setShortcuts(QKeySequence::Open);
  exitAction_ = AddCommand("ExitMenubar", "Exit", &MainForm::Exit);
  exitAction_->setShortcuts(KeysFor(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  undoAction_ = AddCommand("UndoMenubar", "Undo", &MainForm::Undo);
  undoAction_->setShortcuts(QKeySequence::Undo);
  redoAction_ = AddCommand("RedoMenubar", "Redo", &MainForm::Redo);
  redoAction_->setShortcuts(
      KeysFor(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  nextAction_ = AddCommand("NextMenubar", "Next", &MainForm::StepForward);
  previousAction_ = AddCommand("PreviousMenubar", "Previous", &MainForm::StepBack);
  editMenusAction_ =
      AddCommand("Move_Menu", "Move or Delete Menus and Items", &MainForm::OpenEditMenus);
  newBarAction_ =
      AddCommand("NewMenubar", "New Menu Bar - Deletes Current Bar", &MainForm::StartNewBar);
  newBarAction_->setShortcuts(QKeySequence::New);
  copyAction_ =
      AddCommand("clipboardmenubar", "Copy to Clipboard", &MainForm::CopyProgramToClipboard);
  exportAction_ =
      AddCommand("exportmenubar", "Export Program File\u2026", &MainForm::ExportProgram);
  exportAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  importAction_ = AddCommand("importmenubar", "Import Program\u2026", &MainForm::ImportProgram);
  importClipboardAction_ =
      AddCommand("importclipboardmenubar", "Import from Clipboard", &MainForm::ImportFromClipboard);
  copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  aboutAction_ = AddCommand("aboutmenu", "about", &MainForm::ShowAbout);
  // Commands with a button only.
  descriptionAction_ = AddCommand("", "Description", &MainForm::ShowDescriptionPanel);
  symbolsAction_ = AddCommand("", "Symbols", &MainForm::ShowSymbols);
  mathAction_ = AddCommand("", "Math", &MainForm::ShowMath);
  commandsAction_ = AddCommand("", "Commands", &MainForm::ShowCommands);
  customAction_ = AddCommand("", "Custom", &MainForm::ShowCustom);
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
      {descriptionButton_, descriptionAction_},
      {symbolsButton_, symbolsAction_},
      {mathButton_, mathAction_},
      {commandsButton_, commandsAction_},
      {customButton_, customAction_},
  };
  for (const auto& [button, action] : buttons)
    connect(button, &QPushButton::clicked, action, &QAction::trigger);

  connect(editingPage_, &EditingPage::changed, this, [this](const MenuBar& before) {
    BuildProgram();
    RecordStep(before);
    ShowDocumentState();
  });
  // Typing marks the title at once; leaving the field stores what it marks.
  connect(editingPage_, &EditingPage::typed, this, [this] {
    const MenuBar typed = editingPage_->WithFieldsStored();
    setWindowModified(MenuBarFileText(typed) != savedText_);
    CheckProblems(typed);
  });
  connect(problemList_, &ProblemList::problemChosen, this, &MainForm::GoToProblem);
  connect(programPanel_, &ProgramPanel::formChosen, this, [this] { Run(&MainForm::BuildProgram); });
  connect(programPanel_, &ProgramPanel::boxClicked, this,
          [this] { Run(&MainForm::ToggleProgramBox); });
  aboutText_->viewport()->installEventFilter(this);

  connect(loadPanel_, &LoadPanel::picked, this,
          [this](const std::string& name) { currentFile_ = name; });
  connect(loadPanel_, &LoadPanel::loadFileRequested, this, [this](const std::string& name) {
    currentFile_ = name;
    Run(&MainForm::LoadPickedFile);
  });
  connect(loadPanel_, &LoadPanel::loadRequested, this, [this] { Run(&MainForm::LoadPickedFile); });
  connect(loadPanel_, &LoadPanel::cancelRequested, this, [this] { Run(&MainForm::CancelLoad); });
  connect(loadPanel_, &LoadPanel::deleteRequested, this,
          [this] { Run(&MainForm::DeletePickedFile); });

  connect(editMenusPage_, &EditMenusPage::finished, this, &MainForm::EditingFinished);
  connect(editMenusPage_, &EditMenusPage::changed, this, [this](const MenuBar& before) {
    RecordStep(before);
    ShowDocumentState();
  });
  // The window's own keys come first in its text controls (eventFilter).
  for (QWidget* text : centralWidget()->findChildren<QLineEdit*>()) text->installEventFilter(this);
  for (QWidget* text : centralWidget()->findChildren<QPlainTextEdit*>())
    text->installEventFilter(this);
  connect(editMenusPage_, &EditMenusPage::saved, this, &MainForm::ShowStatus);
}

void MainForm::Run(Command command) {
  EndFieldEditing();
  (this->*command)();
  ShowDocumentState();
}

// clearFocus delivers the field's FocusOut at once, and setFocus gives the
// focus back, so the field's rules run as if the user had left and returned.
void MainForm::EndFieldEditing() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != this) return;
  focused->clearFocus();
  focused->setFocus(Qt::OtherFocusReason);
}

// A click on the about text returns to the descriptions. Text controls keep
// neither the export key (they take Ctrl+E for the end of the line on X11)
// nor, while they have no typing of their own to take back, the Undo and Redo
// keys: those go to the window's commands.
bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  // Left unaccepted, so the shortcut runs.
  if (event->type() == QEvent::ShortcutOverride && exportAction_->isEnabled() &&
      QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == exportAction_->shortcut())
    return true;
  if (watched == aboutText_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Run(&MainForm::ShowDescriptionPanel);
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((IsKeyOf(undoAction_, key) || IsKeyOf(redoAction_, key)) && !KeepsUndoKey(watched, key)) {
      key->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::ShowPanel(QWidget* panel) { SwitchPanel(panel, false); }

// The only place that shows and hides the right-hand panels, the Edit Menus
// page and the palette hint. The panel to be shown is not hidden on the way,
// so a field in it that holds the focus keeps it.
void MainForm::SwitchPanel(QWidget* panel, bool withHint) {
  for (QWidget* other :
       {static_cast<QWidget*>(editMenusPage_), static_cast<QWidget*>(mathPanel_),
        static_cast<QWidget*>(commandsPanel_), static_cast<QWidget*>(symbolsPanel_),
        editingPage_->descriptionPanel(), static_cast<QWidget*>(paletteHint_),
        static_cast<QWidget*>(aboutPanel_), static_cast<QWidget*>(customPanel_)})
    if (other != panel) other->hide();
  panel->show();
  if (withHint) paletteHint_->show();
}

// The only way back to the first menu: after a reset, a load and the Edit
// Menus page.
void MainForm::BackToMenuOne() {
  document_.CurrentMenu = 1;
  document_.CurrentItem = 1;
  editingPage_->ShowCurrentMenu();
}

void MainForm::ShowPage() { editingPage_->ShowCurrentMenu(); }

void MainForm::BuildProgram() {
  programPanel_->ShowProgram(corvella::BuildProgram(document_, programPanel_->SelectedForm()));
}

std::string MainForm::ProgramBytes() const { return programPanel_->ProgramBytes(); }

// Reset: an empty bar on the description panel, "No Menu Entered".
void MainForm::NewMenuBar() {
  document_.NewMenuBar();
  fileNameField_->clear();
  programPanel_->ShowProgram(kNoMenuEntered);
  ShowPanel(editingPage_->descriptionPanel());
  loadPanel_->hide();
  BackToMenuOne();
}

void MainForm::StorePageAndRebuild() {
  editingPage_->StorePage();
  BuildProgram();
}

void MainForm::StoreAndRebuildIfNamed() {
  if (editingPage_->HasMenuName()) StorePageAndRebuild();
}

void MainForm::EnableMenuEntries(bool enabled) {
  for (QAction* entry :
       {nextAction_, previousAction_, editMenusAction_, copyAction_, exportAction_, importAction_,
        importClipboardAction_, newBarAction_, aboutAction_, saveAction_, loadAction_, exitAction_})
    entry->setEnabled(enabled);
}

void MainForm::CheckProblems(const MenuBar& bar) {
  problemList_->Check(bar, programPanel_->SelectedForm(), exportChoices_.model);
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
  ShowDocumentState();
}

void MainForm::ShowStatus(const QString& text) { statusBar()->showMessage(text, kStatusMillis); }

void MainForm::ShowCopied(const std::string& bytes) {
  ShowStatus(QStringLiteral("Copied %1 \u2014 paste it with Ctrl+V").arg(BytesToText(bytes)));
}

void MainForm::LoadAtStartUp() {
  std::vector<std::string> rows;
  GetSymbolsFromDisk(workingFolder_, rows);
  symbolList_->Rows().SetRows(std::move(rows));
  GetMasterFromDisk(workingFolder_, library_);

  if (IsTallScreen(platform_)) {
    palettes_->ShowAllWhenMainWindowAppears();
    return;
  }
  rows.clear();
  GetCommandsFromDisk(workingFolder_, rows);
  commandList_->Rows().SetRows(std::move(rows));
  customPane_->Load();
}

// New Menu, from the button, the menu entry or Ctrl+N: a step of its own,
// after the question about unsaved changes. The new bar has no file yet.
void MainForm::StartNewBar() {
  if (!MayDiscardChanges()) return;
  const MenuBar before = document_;
  NewMenuBar();
  fileName_.clear();
  savedText_.clear();
  RecordStep(before);
}

// The page is stored before the step, so a new menu typed on the page after
// the last one counts before the step rules look at the bounds.
void MainForm::StepForward() {
  const MenuBar before = document_;
  StoreAndRebuildIfNamed();
  if (document_.NextMenu()) editingPage_->ShowCurrentMenu();
  RecordStep(before);
}

void MainForm::StepBack() {
  const MenuBar before = document_;
  StoreAndRebuildIfNamed();
  if (document_.PreviousMenu()) editingPage_->ShowCurrentMenu();
  RecordStep(before);
}

// The copy is made first; a quote in the bar is then named, since the
// calculator would not read the program as the user meant it.
void MainForm::CopyProgramToClipboard() {
  const std::string program = programPanel_->ProgramBytes();
  platform_.ClearClipboard();
  platform_.PutClipboardText(program);
  ShowStatus(QStringLiteral("Program copied (%1 characters)%2")
                 .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(program.size())),
                      problemList_->WithCount()));
  const std::string problem = QuoteProblem(document_, programPanel_->SelectedForm());
  if (!problem.empty())
    platform_.ShowMessage("The program was copied, but the calculator will not read it as meant. " +
                          problem);
}

void MainForm::ToggleProgramBox() { programPanel_->ToggleSize(); }

void MainForm::ShowDescriptionPanel() { ShowPanel(editingPage_->descriptionPanel()); }

void MainForm::ShowAbout() { ShowPanel(aboutPanel_); }

// The screen is measured at every press: windows on a tall screen, the panel
// with its hint otherwise.
void MainForm::ShowPalette(Palette palette, QWidget* panel) {
  if (IsTallScreen(platform_)) {
    palettes_->Show(palette);
    return;
  }
  SwitchPanel(panel, true);
}

void MainForm::ShowSymbols() { ShowPalette(Palette::Symbols, symbolsPanel_); }
void MainForm::ShowMath() { ShowPalette(Palette::Math, mathPanel_); }
void MainForm::ShowCommands() { ShowPalette(Palette::Commands, commandsPanel_); }
void MainForm::ShowCustom() { ShowPalette(Palette::Custom, customPanel_); }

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
  BuildProgram();
  EnableMenuEntries(true);
}

// Exit ends the program only once unsaved changes are saved or discarded.
void MainForm::Exit() {
  if (MayDiscardChanges()) platform_.End();
}

}  // namespace corvella
