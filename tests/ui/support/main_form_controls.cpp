// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/main_form_controls.h"

#include "support/helpers.h"
#include "ui/main_form.h"

namespace corvella {

namespace {

// Fills every index from First to Last with the child named like "Item_3"; Child stops the test
// with qFatal on the first missing index, so the array never has an unset slot.
template <typename T, int First, int Last>
void FindArray(ControlArray<T, First, Last>& array, const QObject* root, const char* name) {
  for (int k = First; k <= Last; ++k)
    array.Set(k, test::Child<T>(root, QStringLiteral("%1_%2").arg(name).arg(k)));
}

}  // namespace

// The client area holds the main controls; palette windows, which hold
// controls of the same names, are children of the window beside it.
MainFormControls::MainFormControls(MainForm& form) {
  // findChild searches all descendants, so each lookup takes the first match anywhere below the
  // client area.
  const QObject* c = form.centralWidget();
  using test::Child;
  Command4 = Child<QPushButton>(c, "Command4");
  CurrentLable = Child<QLabel>(c, "CurrentLable");
  Command3 = Child<QPushButton>(c, "Command3");
  Label1 = Child<QLabel>(c, "Label1");
  Title = Child<QLineEdit>(c, "Title");
  Label2 = Child<QLabel>(c, "Label2");
  // Item runs from 1 to kEntries, so the form must hold Item_1 through Item_kEntries.
  FindArray(Item, c, "Item");
  Text5 = Child<QLineEdit>(c, "Text5");
  comments = Child<QLineEdit>(c, "comments");
  Label4 = Child<QLabel>(c, "Label4");
  SaveCmd = Child<QPushButton>(c, "SaveCmd");
  Command1 = Child<QPushButton>(c, "Command1");
  Label3 = Child<QLabel>(c, "Label3");
  FileNameTxt = Child<QLineEdit>(c, "FileNameTxt");
  Command2 = Child<QPushButton>(c, "Command2");
  tiprogram = Child<ByteTextEdit>(c, "tiprogram");
  CopyClipboardCmd = Child<QPushButton>(c, "CopyClipboardCmd");
  // ProgramOption runs from 0 to 2: ProgramOption_0, ProgramOption_1 and ProgramOption_2.
  FindArray(ProgramOption, c, "ProgramOption");
  StatementLines = Child<QCheckBox>(c, "StatementLines");
  Command9 = Child<QPushButton>(c, "Command9");
  SymbolsCmd = Child<QPushButton>(c, "SymbolsCmd");
  CustomCmd = Child<QPushButton>(c, "CustomCmd");
  Command7 = Child<QPushButton>(c, "Command7");
  CommandsCmd = Child<QPushButton>(c, "CommandsCmd");
  Command11 = Child<QPushButton>(c, "Command11");
  Text2 = Child<QPlainTextEdit>(c, "Text2");

  FrameDescriptions = Child<QWidget>(c, "FrameDescriptions");
  Text6 = Child<QLineEdit>(c, "Text6");
  // Description runs from 1 to kDescriptions.
  FindArray(Description, c, "Description");
  Text1 = Child<QLineEdit>(c, "Text1");
  Text4 = Child<QPlainTextEdit>(c, "Text4");
  FrameAbout = Child<QWidget>(c, "FrameAbout");
  Text3 = Child<QPlainTextEdit>(c, "Text3");
  FrameSymbol = Child<QWidget>(c, "FrameSymbol");
  List1 = Child<ColumnList>(c, "List1");
  FrameAllCommands = Child<QWidget>(c, "FrameAllCommands");
  List2 = Child<ColumnList>(c, "List2");
  FrameCustom = Child<QWidget>(c, "FrameCustom");
  List3 = Child<ColumnList>(c, "List3");
  CustomAddTxt = Child<QLineEdit>(c, "CustomAddTxt");
  AddCustomCmd = Child<QPushButton>(c, "AddCustomCmd");
  DeleteCustomFromList = Child<QPushButton>(c, "DeleteCustomFromList");
  FrameMath = Child<QWidget>(c, "FrameMath");
  // Unlike FindArray, only FrameMath's direct children are scanned. A missing index is simply left
  // unset, with no fatal stop. A child with a matching name that is not a TextButton is stored as
  // null by qobject_cast.
  for (QObject* label : FrameMath->children()) {
    const QString name = label->objectName();
    // "Symbols_" is 8 characters long, so mid(8) of "Symbols_22" gives "22", which sets index 22
    // of the 22 to 69 array.
    if (name.startsWith("Symbols_"))
      Symbols.Set(name.mid(8).toInt(), qobject_cast<TextButton*>(label));
  }

  FrameLoad = Child<QWidget>(c, "FrameLoad");
  FileListing = Child<QListWidget>(c, "FileListing");
  CommandLoad = Child<QPushButton>(c, "CommandLoad");
  ExitLoad = Child<QPushButton>(c, "ExitLoad");
  DeleteFileCmd = Child<QPushButton>(c, "DeleteFileCmd");
  FrameMove = Child<QWidget>(c, "FrameMove");

  // The menus and their actions are looked up from the form itself, because a main window's menu
  // bar is not part of its central widget.
  FileMenubar = Child<QMenu>(&form, "FileMenubar");
  SaveMenubar = Child<QAction>(&form, "SaveMenubar");
  LoadMenubar = Child<QAction>(&form, "LoadMenubar");
  ExitMenubar = Child<QAction>(&form, "ExitMenubar");
  EditMenubar = Child<QMenu>(&form, "EditMenubar");
  UndoMenubar = Child<QAction>(&form, "UndoMenubar");
  RedoMenubar = Child<QAction>(&form, "RedoMenubar");
  MenuMenubar = Child<QMenu>(&form, "MenuMenubar");
  NextMenubar = Child<QAction>(&form, "NextMenubar");
  PreviousMenubar = Child<QAction>(&form, "PreviousMenubar");
  Move_Menu = Child<QAction>(&form, "Move_Menu");
  NewMenubar = Child<QAction>(&form, "NewMenubar");
  CalculatorMenubar = Child<QMenu>(&form, "CalculatorMenubar");
  clipboardmenubar = Child<QAction>(&form, "clipboardmenubar");
  exportmenubar = Child<QAction>(&form, "exportmenubar");
  sendmenubar = Child<QAction>(&form, "sendmenubar");
  importmenubar = Child<QAction>(&form, "importmenubar");
  importclipboardmenubar = Child<QAction>(&form, "importclipboardmenubar");
  previewmenubar = Child<QAction>(&form, "previewmenubar");
  helpmenubar = Child<QMenu>(&form, "helpmenubar");
  aboutmenu = Child<QAction>(&form, "aboutmenu");
}

// The lookups are limited to the Edit Menus page passed in, so that page must already exist when
// this is built. Each missing control stops the test through Child.
EditMenusControls::EditMenusControls(QWidget* frameMove) {
  const QObject* f = frameMove;
  using test::Child;
  Label6 = Child<QLabel>(f, "Label6");
  // MoveMenu runs from 1 to kMaxMenus.
  FindArray(MoveMenu, f, "MoveMenu");
  Move_Left = Child<QPushButton>(f, "Move_Left");
  Move_Right = Child<QPushButton>(f, "Move_Right");
  Delete_Current_Menu = Child<QPushButton>(f, "Delete_Current_Menu");
  Label5 = Child<QLabel>(f, "Label5");
  // MoveItem runs from 1 to kEntries.
  FindArray(MoveItem, f, "MoveItem");
  Move_Up = Child<QPushButton>(f, "Move_Up");
  Move_Down = Child<QPushButton>(f, "Move_Down");
  InsertMasterCmd = Child<QPushButton>(f, "InsertMasterCmd");
  InsertItemCmd = Child<QPushButton>(f, "InsertItemCmd");
  Label9 = Child<QLabel>(f, "Label9");
  MasterItemList = Child<QListWidget>(f, "MasterItemList");
  Label10 = Child<QLabel>(f, "Label10");
  // MasterItemDsc runs from 1 to kDescriptions, the same range as the main page's Description
  // array.
  FindArray(MasterItemDsc, f, "MasterItemDsc");
  SaveMaster = Child<QPushButton>(f, "SaveMaster");
  DeleteMasterItem = Child<QPushButton>(f, "DeleteMasterItem");
  Label7 = Child<QLabel>(f, "Label7");
  Menu_Move_Finished = Child<QPushButton>(f, "Menu_Move_Finished");
}

}  // namespace corvella
