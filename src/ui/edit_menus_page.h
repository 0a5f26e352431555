#pragma once

// The Edit Menus page: a full-window panel of the main window on which the
// user reorders the menus of the bar and the entries of one menu, deletes a
// menu, and exchanges entries with the master item library. The page shows
// the document and the library; it is never typed into.

#include <QList>
#include <QObject>

#include "ui/main_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvella {

// Every control of the page under its own name; arrays are "MoveMenu_3" style.
struct EditMenusControls {
  QLabel* Label6 = nullptr;  // "Move Menus"
  ControlArray<QLineEdit, 1, kMaxMenus> MoveMenu;
  QPushButton* Move_Left = nullptr;
  QPushButton* Move_Right = nullptr;
  QPushButton* Delete_Current_Menu = nullptr;
  QLabel* Label5 = nullptr;  // "Move Items"
  ControlArray<QLineEdit, 1, kEntries> MoveItem;
  QPushButton* Move_Up = nullptr;
  QPushButton* Move_Down = nullptr;
  QPushButton* InsertMasterCmd = nullptr;  // "Insert Item -->"
  QPushButton* InsertItemCmd = nullptr;    // "<-- Insert Item"
  QLabel* Label9 = nullptr;                // "Master Item List"
  QListWidget* MasterItemList = nullptr;
  QLabel* Label10 = nullptr;  // "Descriptions"
  ControlArray<QLineEdit, 1, kDescriptions> MasterItemDsc;
  QPushButton* SaveMaster = nullptr;
  QPushButton* DeleteMasterItem = nullptr;
  QLabel* Label7 = nullptr;  // the red hint
  QPushButton* Menu_Move_Finished = nullptr;
};

class EditMenusPage : public QObject {
  Q_OBJECT

 public:
  // Builds the page's controls on the form's FrameMove and connects them.
  explicit EditMenusPage(MainForm& form);
  ~EditMenusPage() override;

  const EditMenusControls& ui() const { return ui_; }

  // Covers the main page with this one, on menu 1 and entry 1. The caller
  // has ended the editing of the main page's field first.
  void Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Connect();

  void MoveMenuClick(int k);
  void MoveItemClick(int k);
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();
  void DeleteCurrentMenu();
  void InsertIntoMaster();
  void InsertFromMaster();
  void MasterRowChosen(int row);
  void SaveMasterFile();
  void DeleteFromMaster();
  void EditingFinished();

  void RedrawMenus();
  void RedrawEntries();
  void RecolourMenus();
  void RecolourEntries();
  // Mirrors the library's sorted rows, selected row and descriptions.
  void ShowMasterList();
  void ShowMasterDescriptions();
  // The menu entries that stay disabled while the page is open.
  void EnableMenuEntries(bool enabled);
  // Tab and Shift+Tab go round the page's own controls only: the main page's
  // fields lie beneath it and must not be reached unseen.
  bool MoveFocusWithin(QObject* from, bool forward);

  MainForm& form_;
  EditMenusControls ui_;
  QList<QWidget*> focusOrder_;
};

}  // namespace corvella
