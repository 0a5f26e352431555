// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of the main window and its Edit Menus page under their control
// names, found by their object names as a user's tools find them. Arrays are
// "Item_3" style.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/menu_bar.h"
#include "ui/control_array.h"
#include "ui/palettes/palette_list.h"
#include "ui/widgets.h"

namespace corvella {

class MainForm;

struct MainFormControls {
  explicit MainFormControls(MainForm& form);

  // Editing page
  QPushButton* Command4;  // "Menu -"
  QLabel* CurrentLable;
  QPushButton* Command3;  // "Menu +"
  QLabel* Label1;
  QLineEdit* Title;
  QLabel* Label2;
  ControlArray<QLineEdit, 1, kEntries> Item;
  QLineEdit* Text5;
  QLineEdit* comments;
  QLabel* Label4;
  QPushButton* SaveCmd;
  QPushButton* Command1;  // "Load"
  QLabel* Label3;
  QLineEdit* FileNameTxt;
  QPushButton* Command2;  // "New Menu"
  ByteTextEdit* tiprogram;
  QPushButton* CopyClipboardCmd;
  ControlArray<QRadioButton, 0, 2> ProgramOption;
  QCheckBox* StatementLines;  // "Break into lines"
  QPushButton* Command9;      // "Description"
  QPushButton* SymbolsCmd;
  QPushButton* CustomCmd;
  QPushButton* Command7;  // "Math"
  QPushButton* CommandsCmd;
  QPushButton* Command11;  // "Edit Menus"
  QPlainTextEdit* Text2;   // the palette hint

  // Right-hand panels and their contents
  QWidget* FrameDescriptions;
  QLineEdit* Text6;
  ControlArray<QLineEdit, 1, kDescriptions> Description;
  QLineEdit* Text1;
  QPlainTextEdit* Text4;
  QWidget* FrameAbout;
  QPlainTextEdit* Text3;
  QWidget* FrameSymbol;
  ColumnList* List1;
  QWidget* FrameAllCommands;
  ColumnList* List2;
  QWidget* FrameCustom;
  ColumnList* List3;
  QLineEdit* CustomAddTxt;
  QPushButton* AddCustomCmd;
  QPushButton* DeleteCustomFromList;
  QWidget* FrameMath;
  ControlArray<TextButton, 22, 69> Symbols;

  // Load panel
  QWidget* FrameLoad;
  QListWidget* FileListing;
  QPushButton* CommandLoad;
  QPushButton* ExitLoad;
  QPushButton* DeleteFileCmd;

  QWidget* FrameMove;  // the Edit Menus page

  // Menu bar
  QMenu* FileMenubar;
  QAction* SaveMenubar;
  QAction* LoadMenubar;
  QAction* ExitMenubar;
  QMenu* EditMenubar;
  QAction* UndoMenubar;
  QAction* RedoMenubar;
  QMenu* MenuMenubar;
  QAction* NextMenubar;
  QAction* PreviousMenubar;
  QAction* Move_Menu;
  QAction* NewMenubar;
  QMenu* CalculatorMenubar;
  QAction* clipboardmenubar;
  QAction* exportmenubar;           // "Export Program File…"
  QAction* sendmenubar;             // "Send to Calculator…"
  QAction* importmenubar;           // "Import Program…"
  QAction* importclipboardmenubar;  // "Import from Clipboard"
  QAction* previewmenubar;          // "Calculator Screen"
  QMenu* helpmenubar;
  QAction* aboutmenu;
};

struct EditMenusControls {
  explicit EditMenusControls(QWidget* frameMove);

  QLabel* Label6;  // "Move Menus"
  ControlArray<QLineEdit, 1, kMaxMenus> MoveMenu;
  QPushButton* Move_Left;
  QPushButton* Move_Right;
  QPushButton* Delete_Current_Menu;
  QLabel* Label5;  // "Move Items"
  ControlArray<QLineEdit, 1, kEntries> MoveItem;
  QPushButton* Move_Up;
  QPushButton* Move_Down;
  QPushButton* InsertMasterCmd;  // "Insert Item -->"
  QPushButton* InsertItemCmd;    // "<-- Insert Item"
  QLabel* Label9;                // "Master Item List"
  QListWidget* MasterItemList;
  QLabel* Label10;  // "Descriptions"
  ControlArray<QLineEdit, 1, kDescriptions> MasterItemDsc;
  QPushButton* SaveMaster;
  QPushButton* DeleteMasterItem;
  QLabel* Label7;  // the red hint
  QPushButton* Menu_Move_Finished;
};

}  // namespace corvella
