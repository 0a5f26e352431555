// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. It owns the session (the bar, its file, its steps), the
// widgets and one action per command: a button and its menu entry share the
// action, and every action runs through one dispatcher that first ends the
// editing of the focused field. It asks the questions and shows what the
// session says. Its parts are the editing page, the program panel, the Load
// panel, the right-hand panels (descriptions, about and the palettes) and the
// full-window Edit Menus page; they read the session and ask it for every
// change. The file and calculator commands are in main_form_files.cpp.

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "session/session.h"
#include "ui/bar_files.h"
#include "ui/calculator_files.h"
#include "ui/calculator_screen_view.h"
#include "ui/palette_panels.h"
#include "ui/palettes/palette_list.h"

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvella {

class EditMenusPage;
class EditingPage;
class LoadPanel;
class PaletteWindows;
class ProblemList;
class ProgramPanel;
struct Problem;
class ControlTable;
enum class Palette;

class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  MainForm(Platform& platform, std::filesystem::path workingFolder, QWidget* parent = nullptr);
  ~MainForm() override;

  Session& session() { return session_; }
  // Shows the session after it was changed from outside the window's
  // commands: the current menu on the editing page, the program.
  void ShowSession();
  // The program as Copy, Export and Send take it: as the box shows it, hand
  // edits included; empty while there is none.
  std::string ProgramBytes() const;
  // Hides every right-hand panel, the Edit Menus page and the palette hint,
  // then shows the given panel. The Load panel is left as it is.
  void ShowPanel(QWidget* panel);
  void SetCalculatorLink(CalculatorLink* link) { calculatorFiles_.SetLink(link); }

 signals:
  // Announced after anything a view may follow changed: the bar (also as typed),
  // the current menu or entry, the program form, the open file or the File Name.
  void sessionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Asks about unsaved changes first; closes the palette windows with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  using Command = void (MainForm::*)();

  // Building (main_form_layout.cpp)
  void BuildControls(ControlTable& table);
  void BuildPanels(ControlTable& table);
  void BuildMenus();
  // The Problems pane below the client area; a larger window gives its room
  // to the panes that can use it.
  void BuildPaneAndGrowth();
  void ArrangeStackingAndFocus();

  // Commands and their dispatcher
  QAction* AddCommand(const char* name, const char* caption, Command command);
  void CreateActions();
  void ConnectParts();
  void Run(Command command);
  // Runs the focus-lost rule of the field being edited, as a click elsewhere
  // would. Menu entries do not take the focus, so every command runs this first.
  void EndFieldEditing();

  // The window's state changes, each written once
  void SwitchPanel(QWidget* panel, bool withHint);
  void BackToMenuOne();
  void ShowReplacedBar();
  void ChooseForm();
  // The menu entries that stay disabled while the Edit Menus page is open.
  void EnableMenuEntries(bool enabled);
  // Asks, when the bar has unsaved changes, whether to save them first: true
  // when the bar may be replaced or the window closed (saved, or the changes
  // discarded), false when the user cancelled or the save failed. Every
  // command that replaces or leaves the bar asks here first.
  bool MayDiscardChanges();
  // The one place that follows every change: the title names the open file
  // and marks unsaved changes, Undo and Redo are enabled when there is a
  // step, the File Name shows the session's text, the program box and the
  // form options the session's program; then sessionChanged.
  void ShowSessionState();
  // The File Name's and the Load panel's folders, in their tooltips.
  void ShowFolders();
  // The calculator kept between runs in one setting.
  CalculatorModel RememberedModel();
  void RememberModel(CalculatorModel model);
  // Checks the bar in the session's form, for its calculator.
  void CheckProblems(const MenuBar& bar);
  void ShowPreview(const MenuBar& bar);
  void GoToProblem(const Problem& problem);
  // Confirms an action in the status line for a few seconds.
  void ShowStatus(const QString& text);
  void LoadAtStartUp();

  // The commands
  void NewMenu();
  void Undo();
  void Redo();
  // Takes a step back or forth and shows the bar as it comes back.
  void TakeStep(bool (Session::*step)());
  void MoveMenu(bool (Session::*move)(const Page&));
  void StepForward();
  void StepBack();
  void CopyProgramToClipboard();
  void ToggleProgramBox();
  void ShowDescriptionPanel();
  void ShowAbout();
  void ShowPalette(Palette palette, QWidget* panel);
  void ShowSymbols();
  void ShowMath();
  void ShowCommands();
  void ShowCustom();
  void OpenEditMenus();
  void EditingFinished();
  void Exit();
  // Saves as the Save button does; whether the file was written. When it
  // was not, the user has been told why or has cancelled.
  bool SaveBar();
  void SaveCommand() { SaveBar(); }
  void ShowLoadPanel();
  void LoadPickedFile();
  // Bars in any folder, through the desktop's file dialogs.
  void OpenBar();
  void SaveBarAs();
  void ExportProgram();
  void ImportProgram();
  void ImportFromClipboard();
  void SendToCalculator();
  void ReceiveFromCalculator();
  // Makes the imported bar the session's, in the form it was read in.
  void TakeImported(const std::optional<ImportedBar>& imported);

  Platform& platform_;
  Session session_;
  CalculatorModel rememberedModel_ = kDefaultCalculatorModel;
  // Where a palette's choice goes; set in ConnectParts.
  InsertHook paletteInsert_;
  CalculatorFiles calculatorFiles_;
  BarFiles barFiles_;

  EditingPage* editingPage_ = nullptr;
  ProgramPanel* programPanel_ = nullptr;
  LoadPanel* loadPanel_ = nullptr;
  EditMenusPage* editMenusPage_ = nullptr;
  PaletteWindows* palettes_ = nullptr;
  CalculatorScreenView* screenPreview_ = new CalculatorScreenView(this);
  ProblemList* problemList_ = nullptr;

  // The window's own controls; main_form_layout.cpp names each beside it.
  QPushButton* previousMenuButton_ = nullptr;
  QPushButton* nextMenuButton_ = nullptr;
  QLabel* diskLabel_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QLabel* fileNameLabel_ = nullptr;
  QLineEdit* fileNameField_ = nullptr;
  QPushButton* newBarButton_ = nullptr;
  QPushButton* descriptionButton_ = nullptr;
  QPushButton* symbolsButton_ = nullptr;
  QPushButton* customButton_ = nullptr;
  QPushButton* mathButton_ = nullptr;
  QPushButton* commandsButton_ = nullptr;
  QPushButton* editMenusButton_ = nullptr;
  QPlainTextEdit* paletteHint_ = nullptr;
  PalettePanels panels_;

  // One action per command with a menu entry, under the entry's name; the
  // commands of the palette and description buttons have actions of their own.
  QAction* saveAction_ = nullptr;
  QAction* loadAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* nextAction_ = nullptr;
  QAction* previousAction_ = nullptr;
  QAction* editMenusAction_ = nullptr;
  QAction* newBarAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* exportAction_ = nullptr;
  QAction* importAction_ = nullptr;
  QAction* importClipboardAction_ = nullptr;
  QAction* sendAction_ = nullptr;
  QAction* receiveAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
};

}  // namespace corvella
