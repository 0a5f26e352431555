#pragma once

// The main window: the editing page on the left, the program box and the
// option buttons at the bottom, one right-hand panel at a time, the Load
// panel and the full-window Edit Menus page. It owns the menu bar document
// and copies between its fields and the document's page.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "platform/platform.h"
#include "storage/master_library.h"

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace corvella {

class ByteTextEdit;
class ClickLabel;
class ColumnList;
class PaletteWindows;
class EditMenusPage;

// A control array addressed by its own indices, as Item(3) or Symbols(22).
// Indices that no control uses hold nullptr.
template <typename T, int First, int Last>
class ControlArray {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  T* operator()(int k) const { return items_.at(static_cast<std::size_t>(k - First)); }
  void Set(int k, T* control) { items_.at(static_cast<std::size_t>(k - First)) = control; }

  // The index of the control in the array, 0 when it is not one of them.
  int IndexOf(const QObject* control) const {
    static_assert(First >= 1, "0 means absent, so the array must be numbered from 1");
    for (int k = First; k <= Last; ++k)
      if ((*this)(k) == control) return k;
    return 0;
  }

 private:
  std::array<T*, Last - First + 1> items_{};
};

// Every control of the main window under its own name. Object names of array
// members are "Item_3" style.
struct MainFormControls {
  // Editing page
  QPushButton* Command4 = nullptr;  // "Menu -"
  QLabel* CurrentLable = nullptr;
  QPushButton* Command3 = nullptr;  // "Menu +"
  QLabel* Label1 = nullptr;
  QLineEdit* Title = nullptr;
  QLabel* Label2 = nullptr;
  ControlArray<QLineEdit, 1, kEntries> Item;
  QLineEdit* Text5 = nullptr;
  QLineEdit* comments = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* SaveCmd = nullptr;
  QPushButton* Command1 = nullptr;  // "Load"
  QLabel* Label3 = nullptr;
  QLineEdit* FileNameTxt = nullptr;
  QPushButton* Command2 = nullptr;  // "New Menu"
  ByteTextEdit* tiprogram = nullptr;
  QPushButton* CopyClipboardCmd = nullptr;
  ControlArray<QRadioButton, 0, 2> ProgramOption;
  QPushButton* Command9 = nullptr;  // "Description"
  QPushButton* SymbolsCmd = nullptr;
  QPushButton* CustomCmd = nullptr;
  QPushButton* Command7 = nullptr;  // "Math"
  QPushButton* CommandsCmd = nullptr;
  QPushButton* Command11 = nullptr;  // "Edit Menus"
  QPlainTextEdit* Text2 = nullptr;   // the palette hint

  // Right-hand panels and their contents
  QWidget* FrameDescriptions = nullptr;
  QLineEdit* Text6 = nullptr;
  ControlArray<QLineEdit, 1, kDescriptions> Description;
  QLineEdit* Text1 = nullptr;
  QPlainTextEdit* Text4 = nullptr;
  QWidget* FrameAbout = nullptr;
  QPlainTextEdit* Text3 = nullptr;
  QWidget* FrameSymbol = nullptr;
  ColumnList* List1 = nullptr;
  QWidget* FrameAllCommands = nullptr;
  ColumnList* List2 = nullptr;
  QWidget* FrameCustom = nullptr;
  ColumnList* List3 = nullptr;
  QLineEdit* CustomAddTxt = nullptr;
  QPushButton* AddCustomCmd = nullptr;
  QPushButton* DeleteCustomFromList = nullptr;
  QWidget* FrameMath = nullptr;
  ControlArray<ClickLabel, 22, 69> Symbols;

  // Load panel
  QWidget* FrameLoad = nullptr;
  QListWidget* FileListing = nullptr;
  QPushButton* CommandLoad = nullptr;
  QPushButton* ExitLoad = nullptr;
  QPushButton* DeleteFileCmd = nullptr;

  // Edit Menus page; its controls are added by the page itself.
  QWidget* FrameMove = nullptr;

  // Menu bar
  QMenu* FileMenubar = nullptr;
  QAction* SaveMenubar = nullptr;
  QAction* LoadMenubar = nullptr;
  QAction* ExitMenubar = nullptr;
  QMenu* MenuMenubar = nullptr;
  QAction* NextMenubar = nullptr;
  QAction* PreviousMenubar = nullptr;
  QAction* Move_Menu = nullptr;
  QAction* NewMenubar = nullptr;
  QMenu* CalculatorMenubar = nullptr;
  QAction* clipboardmenubar = nullptr;
  QMenu* helpmenubar = nullptr;
  QAction* aboutmenu = nullptr;
};

class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  MainForm(Platform& platform, std::filesystem::path workingFolder, QWidget* parent = nullptr);
  ~MainForm() override;

  const MainFormControls& ui() const { return ui_; }
  MenuBar& Document() { return document_; }
  const MenuBar& Document() const { return document_; }
  MasterLibrary& Library() { return library_; }
  const MasterLibrary& Library() const { return library_; }
  Platform& platform() const { return platform_; }
  const std::filesystem::path& WorkingFolder() const { return workingFolder_; }
  EditMenusPage& EditMenus() const { return *editMenus_; }
  PaletteWindows& Palettes() const { return *palettes_; }
  // The file picked in the Load panel's list, empty when none is picked, and
  // the file last saved or loaded.
  const std::string& CurrentFile() const { return currentFile_; }
  const std::string& FileName() const { return fileName_; }

  // The document operations with the window around them: each copies the
  // fields into the page before, or the page into the fields after. The two
  // stores return whether they changed the document.
  bool StorePage();
  void ShowPage();
  void ShowDescriptions(int e);
  bool StoreDescriptions();

  // Rebuilds the program text in the form of the selected option button.
  void BuildProgram();
  ProgramForm SelectedForm() const;
  // The program box's text as bytes, hand edits included.
  std::string ProgramBytes() const;

  // Reset: an empty bar on the description panel, "No Menu Entered".
  void NewMenuBar();
  // Draws the entries in the window-text colour and the current one red.
  void RecolourEntries();
  // Hides every right-hand panel, the Edit Menus page and the palette hint,
  // then shows the given panel. The Load panel is left as it is.
  void ShowPanel(QWidget* panel);

  // Confirms an action in the status line for a few seconds.
  void ShowStatus(const QString& text);
  // Tells the status line what a palette click put on the clipboard.
  void ShowCopied(const std::string& bytes);

  // Runs the focus-lost rule of the field being edited, as a click elsewhere
  // would. Menu entries do not take the focus, so every action runs this first.
  void EndFieldEditing();
  // Connects a menu entry or button to an action that runs after EndFieldEditing.
  void OnTriggered(QAction* action, std::function<void()> run);
  void OnClicked(QAbstractButton* button, std::function<void()> run);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Layout (main_form_layout.cpp)
  void BuildControls();
  void BuildMenus();
  void ArrangeStackingAndFocus();

  // Editing page (main_form_editing.cpp)
  void ConnectEditing();
  void TitleGotFocus();
  void ItemGotFocus(int k);
  void DescriptionGotFocus(QLineEdit* field);
  void DescriptionLostFocus();
  void StoreAndRebuildIfChanged();
  void StoreAndRebuildIfNamed();
  // The hint of the field being typed in: a double quote in it is named there.
  void HintForField(QLineEdit* field, const char* hint);
  void FieldEdited(QLineEdit* field);
  // The menu name, entry and description fields.
  std::vector<QLineEdit*> EditingFields() const;
  void StepForward();
  void StepBack();
  void ShowSteppedMenu();
  void ToggleProgramBox();
  void CopyProgramToClipboard();
  void ShowDescriptionPanel();
  void ShowAbout();
  void SetProgramText(const std::string& bytes);

  // Later parts of the window connect their controls here, each in its own file.
  void ConnectFiles();   // main_form_files.cpp
  void LoadAtStartUp();  // main_form_files.cpp: runs once, after the reset
  void SaveBar();
  void ShowLoadPanel();
  void RefreshFileListing();
  void LoadPickedFile();
  void DeletePickedFile();
  void LoadFileOf(QListWidgetItem* item);
  void ConnectPalettes();   // main_form_palettes.cpp
  void ConnectEditMenus();  // main_form_edit_menus.cpp

  void FieldsFromPage();
  void PageFromFields();

  Platform& platform_;
  std::filesystem::path workingFolder_;
  MenuBar document_;
  MainFormControls ui_;
  // The bytes last built into the program box, copied as they are while the
  // box holds no hand edits (the box itself shows CR and LF as line breaks).
  std::string programBytes_;
  bool skipProgramRelease_ = false;
  // The control that held the focus when the window was last left for
  // another window: only its return is not a new entry.
  QPointer<QWidget> focusOnLeaving_;
  std::string fileName_;
  std::string currentFile_;
  PaletteWindows* palettes_ = nullptr;  // a child of the window
  MasterLibrary library_;
  // Last, so it goes before the document and the library it works on.
  std::unique_ptr<EditMenusPage> editMenus_;
};

}  // namespace corvella
