// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. It owns the menu bar document, the master library and the
// file names, and one action per command: a button and its menu entry share
// the action, and every action runs through one dispatcher that first ends
// the editing of the focused field. Its parts are the editing page, the
// program panel, the Load panel, the right-hand panels (descriptions, about
// and the palettes) and the full-window Edit Menus page.

#include <QMainWindow>
#include <filesystem>
#include <string>

#include "model/master_library.h"
#include "model/menu_bar.h"
#include "model/undo_history.h"
#include "platform/platform.h"
#include "ui/export_dialog.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvella {

struct ImportedProgram;
class ColumnList;
class CustomPane;
class EditMenusPage;
class EditingPage;
class LoadPanel;
class MathPane;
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

  MenuBar& Document() { return document_; }
  MasterLibrary& Library() { return library_; }
  // The file picked in the Load panel's list, empty when none is picked, and
  // the file last saved or loaded (the open file; New Menu closes it).
  const std::string& CurrentFile() const { return currentFile_; }
  const std::string& FileName() const { return fileName_; }
  PaletteWindows& Palettes() const { return *palettes_; }

  // Shows the document's current menu on the editing page.
  void ShowPage();
  // Rebuilds the program text in the form of the selected option.
  void BuildProgram();
  // The program box's text as bytes, hand edits included.
  std::string ProgramBytes() const;
  // Hides every right-hand panel, the Edit Menus page and the palette hint,
  // then shows the given panel. The Load panel is left as it is.
  void ShowPanel(QWidget* panel);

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
  void ArrangeStackingAndFocus();
  void BuildProblemList();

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
  void NewMenuBar();
  void StorePageAndRebuild();
  void StoreAndRebuildIfNamed();
  // The menu entries that stay disabled while the Edit Menus page is open.
  void EnableMenuEntries(bool enabled);

  // Whether the bar differs from what was last loaded or saved (or from the
  // empty bar of a start or New Menu): the bytes a save would write are
  // compared with those.
  bool HasUnsavedChanges() const;
  // Asks, when the bar has unsaved changes, whether to save them first: true
  // when the bar may be replaced or the window closed (saved, or the changes
  // discarded), false when the user cancelled or the save failed. Every
  // command that replaces or leaves the bar asks here first.
  bool MayDiscardChanges();
  // Asks before a save writes over a file other than the open one.
  bool MayReplace(const std::string& name);
  // A step the user can take back: recorded when the document is no longer
  // as `before` left it.
  void RecordStep(const MenuBar& before);
  // Puts back a state of the document from the history and shows it.
  void Restore(MenuBar state);
  // The title names the open file and marks unsaved changes; Undo and Redo
  // are enabled when there is a step to take.
  void ShowDocumentState();
  // Whether a text control takes the Undo or Redo key itself: only while it
  // has typing of its own to take back or make again.
  bool KeepsUndoKey(QObject* control, const QKeyEvent* key) const;
  // Checks the bar in the chosen form, for the calculator last exported for.
  void CheckProblems(const MenuBar& bar);
  void GoToProblem(const Problem& problem);
  // Confirms an action in the status line for a few seconds.
  void ShowStatus(const QString& text);
  // Tells the status line what a palette click put on the clipboard.
  void ShowCopied(const std::string& bytes);
  void LoadAtStartUp();

  // The commands
  void StartNewBar();
  void Undo();
  void Redo();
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

  // The file commands (main_form_files.cpp)
  // Saves as the Save button does; whether the file was written. When it
  // was not, the user has been told why or has cancelled.
  bool SaveBar();
  void SaveCommand() { SaveBar(); }
  void ShowLoadPanel();
  void LoadPickedFile();
  void CancelLoad();
  void DeletePickedFile();
  void RefreshFileListing();

  // The calculator file commands (main_form_calculator.cpp)
  void ExportProgram();
  void ImportProgram();
  void ImportFromClipboard();
  // Makes the imported bar the document, in the form it was read in, and
  // puts the name into the file name field.
  void TakeImported(const ImportedProgram& imported, const std::string& fileName);

  Platform& platform_;
  std::filesystem::path workingFolder_;
  MenuBar document_;
  MasterLibrary library_;
  std::string fileName_;
  std::string currentFile_;
  // What the export dialog was last accepted with, for the rest of the run:
  // its choices, what its proposed name was made from, and whether it ever was.
  ExportChoices exportChoices_;
  std::string exportProposedFrom_;
  bool exportAccepted_ = false;
  // Where calculator files were last exported to or imported from.
  std::filesystem::path programFolder_;
  // The bytes of the bar as last loaded or saved.
  std::string savedText_;
  UndoHistory<MenuBar> history_{kUndoSteps};

  EditingPage* editingPage_ = nullptr;
  ProgramPanel* programPanel_ = nullptr;
  LoadPanel* loadPanel_ = nullptr;
  EditMenusPage* editMenusPage_ = nullptr;
  PaletteWindows* palettes_ = nullptr;
  CustomPane* customPane_ = nullptr;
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
  QGroupBox* aboutPanel_ = nullptr;
  QPlainTextEdit* aboutText_ = nullptr;
  QGroupBox* symbolsPanel_ = nullptr;
  ColumnList* symbolList_ = nullptr;
  QGroupBox* commandsPanel_ = nullptr;
  ColumnList* commandList_ = nullptr;
  QGroupBox* customPanel_ = nullptr;
  ColumnList* customList_ = nullptr;
  QLineEdit* customField_ = nullptr;
  QPushButton* addCustomButton_ = nullptr;
  QPushButton* deleteCustomButton_ = nullptr;
  QGroupBox* mathPanel_ = nullptr;

  // One action per command; those with a menu entry carry its name.
  QAction* saveAction_ = nullptr;
  QAction* loadAction_ = nullptr;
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
  QAction* aboutAction_ = nullptr;
  QAction* descriptionAction_ = nullptr;
  QAction* symbolsAction_ = nullptr;
  QAction* mathAction_ = nullptr;
  QAction* commandsAction_ = nullptr;
  QAction* customAction_ = nullptr;
};

}  // namespace corvella
