// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing_page.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <string>

#include "platform/shown_text.h"

namespace corvella {

namespace {

constexpr const char* kEnterMenuName = "Enter Menu Name";
constexpr const char* kEnterEntryName = "Enter Title Name";
constexpr const char* kEnterDescription = "Enter Description";

constexpr const char* kTipEntry =
    "1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. Note: First "
    "description should be used for equations if needed.";
constexpr const char* kTipDescription =
    "Enter Descriptions. Max 8 per title.  First description used for equation if needed!";
constexpr const char* kInstructions =
    "Instructions:\r\n"
    "1) Enter Menu Name\r\n"
    "2) Enter Title (up to 10 per Menu)\r\n"
    "3) Enter Description for each Title (Up to 8 per Title)\r\n";

// Leaves a field alone when it already shows the text, so its cursor and
// selection survive a transfer that does not change it.
void SetFieldText(QLineEdit* field, const std::string& bytes) {
  const QString text = BytesToText(bytes);
  if (field->text() != text) field->setText(text);
}

std::string BytesOf(const QLineEdit* field) { return TextToBytes(field->text()); }

// Once a field's text is stored, its typing is a step of the document: the
// field's own undo starts afresh (setText does that), so Ctrl+Z takes back the
// typing in the field being edited first and then the document's steps,
// never the same change twice. The cursor and selection stay where they were.
// The field's own context menu, whose Undo works on that typing, keeps it.
void ForgetTyping(QLineEdit* field) {
  const QWidget* popup = QApplication::activePopupWidget();
  if (popup && popup->parentWidget() == field) return;
  if (!field->isUndoAvailable() && !field->isRedoAvailable()) return;
  const int cursor = field->cursorPosition();
  const int start = field->selectionStart();
  const int length = field->selectionLength();
  field->setText(field->text());
  if (start < 0)
    field->setCursorPosition(cursor);
  else if (cursor == start)
    field->setSelection(start + length, -length);
  else
    field->setSelection(start, length);
}

}  // namespace

EditingPage::EditingPage(Session& session, ControlTable& table, QWidget* window)
    : QObject(window), session_(session), window_(window) {
  BuildControls(table);
  window_->installEventFilter(this);
  menuNameField_->installEventFilter(this);
  for (int k = 1; k <= kEntries; ++k) entryFields_(k)->installEventFilter(this);
  for (int n = 1; n <= kDescriptions; ++n) descriptionFields_(n)->installEventFilter(this);

  // A double quote is named in the hint as soon as it is typed.
  std::vector<QLineEdit*> fields{menuNameField_};
  for (int k = 1; k <= kEntries; ++k) fields.push_back(entryFields_(k));
  for (int n = 1; n <= kDescriptions; ++n) fields.push_back(descriptionFields_(n));
  for (QLineEdit* field : fields)
    connect(field, &QLineEdit::textEdited, this, [this, field] {
      HintForField(field);
      emit typed();
    });
  for (int k = 0; k <= kEntries; ++k)
    connect(fields[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this, [this] {
      if (!filling_) UpdateAvailability();
    });
  GiveNamesAndFocus();
  UpdateAvailability();
}

// Screen readers name each field by what it holds; texts that only inform
// take no focus and no typing.
void EditingPage::GiveNamesAndFocus() {
  menuNameField_->setAccessibleName(QStringLiteral("Menu name"));
  menuLabel_->setBuddy(menuNameField_);
  entryLabel_->setBuddy(entryFields_(1));
  for (int k = 1; k <= kEntries; ++k)
    entryFields_(k)->setAccessibleName(QStringLiteral("Title %1").arg(k));
  descriptionFields_(1)->setAccessibleName(QStringLiteral("Description 1 (equation)"));
  for (int n = 2; n <= kDescriptions; ++n)
    descriptionFields_(n)->setAccessibleName(QStringLiteral("Description %1").arg(n));
  menuNumber_->setAccessibleName(QStringLiteral("Current menu"));
  entryNumber_->setAccessibleName(QStringLiteral("Current title"));
  hintLine_->setAccessibleName(QStringLiteral("Hint"));
  equationNote_->setAccessibleName(equationNote_->text());
  descriptionsNote_->setAccessibleName(descriptionsNote_->text());
  instructions_->setAccessibleName(QStringLiteral("Instructions"));
  for (QLineEdit* note : {entryNumber_, hintLine_, equationNote_, descriptionsNote_}) {
    note->setReadOnly(true);
    note->setFocusPolicy(Qt::NoFocus);
  }
  instructions_->setFocusPolicy(Qt::NoFocus);
  instructions_->document()->setDocumentMargin(1);
}

void EditingPage::UpdateAvailability() {
  const bool named = HasMenuName();
  const int current = session_.Bar().CurrentItem;
  const bool entryFilled = named && !entryFields_(current)->text().isEmpty();
  QWidget* focused = window_->focusWidget();
  if (!named && entryFields_.IndexOf(focused)) {
    menuNameField_->setFocus(Qt::OtherFocusReason);
  } else if (!entryFilled && descriptionFields_.IndexOf(focused)) {
    (named ? entryFields_(current) : menuNameField_)->setFocus(Qt::OtherFocusReason);
  }
  // The hint says what the disabled fields wait for.
  if (!named) hintLine_->setText(kEnterMenuName);
  for (int k = 1; k <= kEntries; ++k) entryFields_(k)->setEnabled(named);
  for (int n = 1; n <= kDescriptions; ++n) descriptionFields_(n)->setEnabled(entryFilled);
}

// Places are in twips, in the window's client area or in the description panel.
void EditingPage::BuildControls(ControlTable& table) {
  // clang-format off
  menuNumber_ = table.Add<QLabel>({.name = "CurrentLable", .place = {2235, 285, 135, 255}, .text = "1", .tip = "Current Menu", .font = Font::CalcBold9});
  menuLabel_ = table.Add<QLabel>({.name = "Label1", .place = {120, 615, 615, 255}, .text = "Menu:", .font = Font::Bold, .flags = kCentred});
  menuNameField_ = table.Add<QLineEdit>({.name = "Title", .place = {720, 600, 3015, 285}, .tip = kTipEntry, .maxLength = 25, .font = Font::Calc});
  entryLabel_ = table.Add<QLabel>({.name = "Label2", .place = {0, 975, 615, 255}, .text = "Title:", .font = Font::Bold, .flags = kCentred});
  table.AddArray(entryFields_, table.parent(),
                 {.name = "Item", .place = {600, 960, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc}, {0, 240});
  entryNumber_ = table.Add<QLineEdit>({.name = "Text5", .place = {120, 1200, 255, 285}, .text = "1", .font = Font::Bold, .back = kLightYellow, .flags = kNoBorder | kCentred});
  hintLine_ = table.Add<QLineEdit>({.name = "comments", .place = {600, 3480, 3135, 495}, .text = kEnterMenuName, .font = Font::HintBold, .back = kLightYellow, .fore = kRed, .flags = kNoBorder});

  descriptionPanel_ = table.Add<QFrame>({.name = "FrameDescriptions", .place = {3960, 600, 5055, 4095}, .text = "Description", .back = kLightYellow});
  QWidget* panel = descriptionPanel_;
  equationNote_ = table.AddIn<QLineEdit>(panel, {.name = "Text6", .place = {0, 120, 4935, 195}, .text = "1st description is for equation", .back = kLightYellow, .fore = kRed, .flags = kReadOnly | kNoBorder | kCentred});
  // The first description is the equation field, under its red label. It
  // stands out in a light blue that still reads as a field to type into: a
  // grey one looked disabled, and equations ended up in description 2.
  table.AddMember(descriptionFields_, 1, panel, {.name = "Description", .place = {0, 360, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc, .back = kEquationBlue});
  for (int n = 2; n <= kDescriptions; ++n)
    table.AddMember(descriptionFields_, n, panel, {.name = "Description", .place = {0, 480 + 240 * (n - 1), 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc});
  descriptionsNote_ = table.AddIn<QLineEdit>(panel, {.name = "Text1", .place = {0, 2520, 4935, 195}, .text = "Descriptions - 8 descriptions per title", .back = kLightYellow, .flags = kReadOnly | kNoBorder | kCentred});
  instructions_ = table.AddIn<QPlainTextEdit>(panel, {.name = "Text4", .place = {0, 3240, 4935, 855}, .text = kInstructions, .back = kLightYellow, .flags = kReadOnly | kNoBorder});
  // clang-format on
  descriptionFields_(1)->setPlaceholderText("Equation (the text the EQW Toolbar sends)");
}

QWidget* EditingPage::descriptionPanel() const { return descriptionPanel_; }

bool EditingPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
      if (watched == window_ && !window_->isActiveWindow())
        focusOnLeaving_ = window_->focusWidget();
      break;
    case QEvent::FocusIn: {
      // The focus coming back after a menu closed or from another window is
      // not the user entering the field; only a real entry runs its rule. A
      // click on another field of the inactive window reaches that field only
      // when the window is active again, and is a real entry.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
          (reason == Qt::ActiveWindowFocusReason && watched == focusOnLeaving_))
        break;
      if (watched == menuNameField_ || entryFields_.IndexOf(watched) ||
          descriptionFields_.IndexOf(watched))
        lastEntered_ = static_cast<QLineEdit*>(watched);
      if (watched == menuNameField_) {
        MenuNameEntered();
      } else if (int k = entryFields_.IndexOf(watched)) {
        EntryEntered(k);
      } else if (descriptionFields_.IndexOf(watched)) {
        DescriptionEntered(static_cast<QLineEdit*>(watched));
      }
      break;
    }
    case QEvent::FocusOut:
      // Runs for every reason, and may run twice: storing is idempotent.
      if (watched == menuNameField_ || entryFields_.IndexOf(watched)) {
        EntryOrNameLeft(static_cast<QLineEdit*>(watched));
      } else if (descriptionFields_.IndexOf(watched)) {
        DescriptionLeft(static_cast<QLineEdit*>(watched));
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void EditingPage::MenuNameEntered() { HintForField(menuNameField_); }

// The hint is set before the focus moves on, so the rule of the field that
// receives the focus has the last word.
void EditingPage::EntryEntered(int k) {
  if (!HasMenuName()) {
    hintLine_->setText(kEnterMenuName);
    return;
  }
  HintForField(entryFields_(k));
  session_.GoToEntry(k);
  entryNumber_->setText(QString::number(k));
  DescriptionFieldsFromBar();
  RecolourEntries();
  emit edited();
}

void EditingPage::DescriptionEntered(QLineEdit* field) {
  QLineEdit* entry = entryFields_(session_.Bar().CurrentItem);
  if (entry->text().isEmpty()) {
    hintLine_->setText(kEnterEntryName);
    return;
  }
  HintForField(field);
}

// Only a change rebuilds: a hand edit in the program box survives the focus
// moving through fields that stay as they were.
void EditingPage::EntryOrNameLeft(QLineEdit* field) {
  if (!HasMenuName()) return;
  const bool stored = session_.StorePage(Fields());
  ForgetTyping(field);
  if (stored) emit edited();
}

// A description that changed is part of the program at once, so a copy made
// right after typing it holds it.
void EditingPage::DescriptionLeft(QLineEdit* field) {
  const bool stored = session_.StoreDescriptions(Fields());
  ForgetTyping(field);
  if (stored) emit edited();
}

// The calculator has no escape for a quote inside a string: the string would
// end there and the program break. The hint names the field that holds one.
void EditingPage::HintForField(QLineEdit* field) {
  const int k = entryFields_.IndexOf(field);
  const int n = descriptionFields_.IndexOf(field);
  if (!field->text().contains(u'"')) {
    hintLine_->setText(k ? kEnterEntryName : n ? kEnterDescription : kEnterMenuName);
    return;
  }
  QString where = QStringLiteral("menu name");
  if (k) where = QStringLiteral("entry %1").arg(k);
  if (n) where = QStringLiteral("description %1").arg(n);
  hintLine_->setText(QStringLiteral("No \" in %1").arg(where));
}

bool EditingPage::HasMenuName() const { return !menuNameField_->text().isEmpty(); }

void EditingPage::FocusMenuName() { menuNameField_->setFocus(); }

void EditingPage::FocusAfterChange() {
  const QWidget* focused = window_->focusWidget();
  if (!entryFields_.IndexOf(focused) && !descriptionFields_.IndexOf(focused)) return;
  QLineEdit* field = HasMenuName() ? entryFields_(session_.Bar().CurrentItem) : menuNameField_;
  field->setFocus(Qt::OtherFocusReason);
}

void EditingPage::GoToField(int menu, int entry, int description, int start, int length) {
  session_.GoToMenu(menu);
  if (entry > 0) session_.GoToEntry(entry);
  ShowCurrentMenu();
  QLineEdit* field = menuNameField_;
  if (entry > 0) {
    field = entryFields_(entry);
    field->setFocus(Qt::OtherFocusReason);
  }
  if (description > 0) {
    field = descriptionFields_(description);
    field->setFocus(Qt::OtherFocusReason);
  }
  if (entry == 0) field->setFocus(Qt::OtherFocusReason);
  // A loaded text longer than its field shows cut: the fault may lie beyond.
  auto* focused = qobject_cast<QLineEdit*>(window_->focusWidget());
  if (!focused) return;
  if (focused != field || length <= 0 || start >= focused->text().size())
    focused->end(false);
  else
    focused->setSelection(start, std::min<int>(length, focused->text().size() - start));
}

void EditingPage::OpenMenu(int m) {
  session_.OpenMenu(m, Fields());
  ShowCurrentMenu();
  emit edited();
}

QString EditingPage::InsertAtCursor(const std::string& bytes) {
  QLineEdit* field = lastEntered_;
  if (!field || !field->isEnabled()) return {};
  const QString text = BytesToText(bytes);
  const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  const QString before = field->text();
  field->insert(text);
  if (field->text() == before && !text.isEmpty()) return {};
  const int end = field->cursorPosition();
  const int placeholder = field->text().indexOf(CharOfByte(0xFF), start);
  if (placeholder >= 0 && placeholder < end) field->setSelection(placeholder, 1);
  HintForField(field);
  emit typed();
  // Stored at once, as leaving the field stores it: the field may be hidden
  // or in an inactive window, where no focus change would store it later.
  if (descriptionFields_.IndexOf(field))
    DescriptionLeft(field);
  else
    EntryOrNameLeft(field);
  if (field->isVisible()) field->setFocus(Qt::OtherFocusReason);
  return field->accessibleName();
}

void EditingPage::StoreFields() {
  if (session_.StoreFields(Fields())) emit edited();
}

void EditingPage::ShowCurrentMenu() {
  // Another page is shown: a palette no longer inserts into the field last
  // typed in, which now holds something else.
  lastEntered_ = nullptr;
  FieldsFromBar();
  entryNumber_->setText(QString::number(session_.Bar().CurrentItem));
  menuNumber_->setText(QString::number(session_.Bar().CurrentMenu));
  RecolourEntries();
}

void EditingPage::RecolourEntries() {
  const int current = session_.Bar().CurrentItem;
  for (int k = 1; k <= kEntries; ++k)
    SetForeColour(entryFields_(k), k == current ? kRed : kWindowText);
}

Page EditingPage::Fields() const {
  Page page;
  page.SetTitle(BytesOf(menuNameField_));
  for (int k = 1; k <= kEntries; ++k) page.SetItem(k, BytesOf(entryFields_(k)));
  for (int n = 1; n <= kDescriptions; ++n) page.SetDescription(n, BytesOf(descriptionFields_(n)));
  return page;
}

// A text longer than its field (a loaded one) is shown cut, as the field
// would cut it.
void EditingPage::FieldsFromBar() {
  filling_ = true;
  const MenuRecord& menu = session_.Bar().Menus(session_.Bar().CurrentMenu);
  Page page;
  page.SetTitle(menu.Title);
  for (int k = 1; k <= kEntries; ++k) page.SetItem(k, menu.Item(k));
  SetFieldText(menuNameField_, page.Title());
  for (int k = 1; k <= kEntries; ++k) SetFieldText(entryFields_(k), page.Item(k));
  DescriptionFieldsFromBar();
  filling_ = false;
  UpdateAvailability();
}

void EditingPage::DescriptionFieldsFromBar() {
  const MenuBar& bar = session_.Bar();
  const MenuRecord& menu = bar.Menus(bar.CurrentMenu);
  Page page;
  for (int n = 1; n <= kDescriptions; ++n) {
    page.SetDescription(n, menu.Description(bar.CurrentItem, n));
    SetFieldText(descriptionFields_(n), page.Description(n));
  }
  if (!filling_) UpdateAvailability();
}

}  // namespace corvella
