// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editing page of the main window: the menu name, the ten entries, the
// descriptions of the current entry (on the description panel), the hint
// line and the menu and entry numbers. Its focus rules ask the session to
// store the fields when a field is left and show the current entry's
// descriptions when an entry is entered; it reads the bar and never changes
// it itself. A field that may not be used yet
// (an entry while the menu has no name, a description while the current
// entry is empty) is disabled, so the keyboard passes it by.

#include <QObject>
#include <QPointer>
#include <vector>

#include "model/menu_bar.h"
#include "session/session.h"
#include "ui/control_array.h"
#include "ui/control_table.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace corvella {

class EditingPage : public QObject {
  Q_OBJECT

 public:
  using EntryFields = ControlArray<QLineEdit, 1, kEntries>;
  using DescriptionFields = ControlArray<QLineEdit, 1, kDescriptions>;

  // Builds the page's controls with the window's table, the descriptions on
  // a panel of their own, and watches the window for its focus rules.
  EditingPage(Session& session, ControlTable& table, QWidget* window);

  // Whether the menu name field holds a name: without one nothing is stored.
  bool HasMenuName() const;
  // Has the session store the fields as Save stores them: the descriptions,
  // the name and the entries.
  void StoreFields();
  // The fields' texts, cut as the fields cut them.
  Page Fields() const;
  // Shows the bar's current menu: its texts, its number, and the current
  // entry's number, descriptions and red colour.
  void ShowCurrentMenu();
  // Shows menu m, asked for from outside the page: the fields are stored
  // first, as leaving them stores them.
  void OpenMenu(int m);
  // Gives the menu name the focus, as when the window opens.
  void FocusMenuName();
  // After the document changed under the page (undo, redo), the focus moves
  // to a field whose rules hold: the menu name keeps it; from an entry or a
  // description it goes to the current entry, or to the menu name when the
  // menu has no name.
  void FocusAfterChange();
  // Shows the menu and puts the cursor in the field of the entry (0: the menu
  // name) and description (0: the entry itself), through the focus rules, so
  // an empty entry keeps the focus from its descriptions; selects `length`
  // characters from `start` there, or puts the cursor at the end.
  void GoToField(int menu, int entry, int description, int start, int length);
  // The bar as it would be once the field being typed in is left: the
  // fields stored as their focus rules store them.
  MenuBar WithFieldsStored() const { return session_.WithFieldsStored(Fields()); }
  // Inserts the text at the cursor of the field last entered, selecting the
  // first placeholder in it, stores it as leaving it would, and gives it the
  // focus again when it is shown. Returns the field's
  // accessible name, or an empty text when no field can take the text.
  QString InsertAtCursor(const std::string& bytes);

  QWidget* descriptionPanel() const;
  // The page's controls in the window's focus order and stacking.
  QLineEdit* menuNameField() const { return menuNameField_; }
  const EntryFields& entryFields() const { return entryFields_; }
  const DescriptionFields& descriptionFields() const { return descriptionFields_; }
  QLineEdit* hintLine() const { return hintLine_; }
  QLineEdit* entryNumber() const { return entryNumber_; }
  QLineEdit* equationNote() const { return equationNote_; }
  QLineEdit* descriptionsNote() const { return descriptionsNote_; }
  QPlainTextEdit* instructions() const { return instructions_; }
  std::vector<QLabel*> labels() const { return {menuNumber_, menuLabel_, entryLabel_}; }

 signals:
  // The page had the session store a field or move to another menu or
  // entry: the window shows the session again.
  void edited();
  // A field's text was typed or pasted into.
  void typed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(ControlTable& table);
  void MenuNameEntered();
  void EntryEntered(int k);
  void DescriptionEntered(QLineEdit* field);
  void EntryOrNameLeft(QLineEdit* field);
  void DescriptionLeft(QLineEdit* field);
  // The hint of the field being typed in: a double quote in it is named there.
  void HintForField(QLineEdit* field);
  // Enables the entries while the menu has a name and the descriptions while
  // the current entry holds a text; a field about to be disabled first hands
  // the focus to the one the user must fill in.
  void UpdateAvailability();
  void GiveNamesAndFocus();
  void RecolourEntries();
  // Fills the fields from the bar's current menu, or only the descriptions
  // from its current entry.
  void FieldsFromBar();
  void DescriptionFieldsFromBar();

  Session& session_;
  QWidget* window_;
  // Control names stand beside each member where the table builds it.
  QLabel* menuNumber_ = nullptr;
  QLabel* menuLabel_ = nullptr;
  QLineEdit* menuNameField_ = nullptr;
  QLabel* entryLabel_ = nullptr;
  EntryFields entryFields_;
  QLineEdit* entryNumber_ = nullptr;
  QLineEdit* hintLine_ = nullptr;
  QFrame* descriptionPanel_ = nullptr;
  QLineEdit* equationNote_ = nullptr;
  DescriptionFields descriptionFields_;
  QLineEdit* descriptionsNote_ = nullptr;
  QPlainTextEdit* instructions_ = nullptr;
  // The control that held the focus when the window was last left for
  // another window: only its return is not a new entry.
  QPointer<QWidget> focusOnLeaving_;
  // The field last entered: a palette inserts there.
  QPointer<QLineEdit> lastEntered_;
  // Set while the fields are filled from the bar, which ends by
  // updating the availability once.
  bool filling_ = false;
};

}  // namespace corvella
