// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/edit_menus_page.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/shown_text.h"
#include "ui/colours.h"
#include "ui/control_table.h"

namespace corvella {

namespace {

// This tooltip is shared by every menu box and every entry box.
constexpr const char* kTipMove =
    "Click on Menu or Item to Move - Click Editing Finished when finished to return to the main "
    "page.";
constexpr const char* kTipUpDown =
    "First click on the item to move, then click here to move item up or down";

// The start of a long text stays in view.
void ShowBytes(QLineEdit* box, const std::string& bytes) {
  box->setText(BytesToText(bytes));
  // setText leaves the cursor at the end of the text; moving it back to 0 scrolls the box to the
  // start.
  box->setCursorPosition(0);
}

}  // namespace

EditMenusPage::EditMenusPage(Session& session, Platform& platform, QWidget* parent)
    : QGroupBox(parent), session_(session), platform_(platform) {
  // Only the controls are built here; nothing from the session is shown until Open.
  BuildControls(platform);
}

// The controls are the page's children and are deleted only after this body has run. Removing the
// filter and the connections first keeps events and signals sent while they are destroyed from
// reaching this page.
EditMenusPage::~EditMenusPage() {
  for (QWidget* control : focusOrder_) {
    control->removeEventFilter(this);
    QObject::disconnect(control, nullptr, this, nullptr);
  }
}

// Places are in twips, inside the page; headings are bold in the window-text
// colour on the page's yellow. Each button is connected where it is built.
void EditMenusPage::BuildControls(const Platform& platform) {
  // The table's parent is the page, so every control it builds is a child of the page and is
  // placed inside it.
  ControlTable table(platform, this);
  auto heading = [&table](const char* name, Place place, const char* text) {
    table.Add<QLabel>({.name = name,
                       .place = place,
                       .text = text,
                       .font = Font::Bold,
                       .back = kPanelYellow,
                       .fore = kWindowText});
  };
  // The page is the context of each connection, so a click no longer reaches its action once the
  // page is gone.
  auto button = [this, &table](const ControlRow& row, auto action) {
    auto* control = table.Add<QPushButton>(row);
    connect(control, &QPushButton::clicked, this, action);
    return control;
  };
  // clang-format off
  heading("Label6", {3960, 360, 1095, 255}, "Move Menus");
  // Menu box k stands at left 120 + 1080 × (k − 1), so box 2 is at 1200. The step is 15 twips less
  // than the 1095 width, so neighbouring boxes overlap slightly.
  table.AddArray(menuBoxes_, this, {.name = "MoveMenu", .place = {120, 720, 1095, 285}, .tip = kTipMove, .font = Font::Calc, .flags = kReadOnly | kCentred}, {1080, 0});
  auto* moveLeft = button({.name = "Move_Left", .place = {3480, 1080, 975, 255}, .text = "Move Left",
      .tip = "First click on a menu to move, then click here to move left"},
      [this] { ChangeMenus(&Session::MoveMenuLeft); });
  auto* moveRight = button({.name = "Move_Right", .place = {4560, 1080, 975, 255}, .text = "Move Right",
      .tip = "First click on a menu to move, then click here to move right"},
      [this] { ChangeMenus(&Session::MoveMenuRight); });
  auto* deleteMenu = button({.name = "Delete_Current_Menu", .place = {7080, 1080, 1695, 255}, .text = "Delete Current Menu",
      .tip = "First click on the menu to delete and click here to delete current menu and all items for the menu."},
      [this] { ChangeMenus(&Session::DeleteCurrentMenu); });
  heading("Label5", {840, 2040, 1095, 255}, "Move Items");
  // Entry box k is at top 2280 + 240 × (k − 1). It is 285 twips tall, so each box overlaps the
  // next by 45.
  table.AddArray(entryBoxes_, this, {.name = "MoveItem", .place = {240, 2280, 2055, 285}, .tip = kTipMove, .font = Font::Calc, .flags = kReadOnly}, {0, 240});
  auto* moveUp = button({.name = "Move_Up", .place = {720, 4800, 1095, 255}, .text = "Move Up", .tip = kTipUpDown},
      [this] { ChangeEntries(&Session::MoveItemUp); });
  auto* moveDown = button({.name = "Move_Down", .place = {720, 5160, 1095, 255}, .text = "Move Down", .tip = kTipUpDown},
      [this] { ChangeEntries(&Session::MoveItemDown); });
  auto* toMaster = button({.name = "InsertMasterCmd", .place = {3000, 3120, 1215, 255}, .text = "Insert Item -->",
      .tip = "Insert item from current menu to Master Item List"},
      [this] { if (session_.AddToLibrary()) ShowMasterList(); });
  auto* fromMaster = button({.name = "InsertItemCmd", .place = {3000, 3600, 1215, 255}, .text = "<-- Insert Item",
      .tip = "Insert item from master list to current menu"},
      &EditMenusPage::InsertFromLibrary);
  heading("Label9", {5160, 2040, 1575, 255}, "Master Item List");
  // Rows come sorted from the library.
  masterList_ = table.Add<QListWidget>({.name = "MasterItemList", .place = {4800, 2280, 2055, 2370},
      .tip = "Master Item List is used to save any items that you wish to transfer from menu to menu", .font = Font::Calc});
  heading("Label10", {7440, 2040, 1215, 255}, "Descriptions");
  table.AddArray(masterDescriptions_, this, {.name = "MasterItemDsc", .place = {6960, 2280, 2055, 285},
      .tip = "Description of items in Master Item List", .font = Font::Calc, .flags = kReadOnly}, {0, 240});
  auto* saveMaster = button({.name = "SaveMaster", .place = {4680, 4800, 1095, 255}, .text = "Save Master", .tip = "Save master item file"},
      &EditMenusPage::SaveMasterFile);
  auto* deleteMaster = button({.name = "DeleteMasterItem", .place = {6000, 4800, 975, 255}, .text = "Delete",
      .tip = "Highlight a Master Item and then delete.  Must be saved to transfer changes to disk."},
      [this] { if (session_.DeleteFromLibrary()) ShowMasterList(); });
  table.Add<QLabel>({.name = "Label7", .place = {120, 5880, 2775, 375}, .text = "Click on Menu or Item to Move.  Current Menu or Item in RED",
      .font = Font::Bold, .fore = kRed, .flags = kWrap});
  auto* finished = button({.name = "Menu_Move_Finished", .place = {3480, 5880, 2055, 375}, .text = "Editing Finished",
      .tip = "Click here to return to the main menu.", .font = Font::HintBold},
      &EditMenusPage::finished);
  // clang-format on
  connect(masterList_, &QListWidget::currentRowChanged, this, &EditMenusPage::MasterRowChosen);
  for (int k = 1; k <= kMaxMenus; ++k)
    menuBoxes_(k)->setAccessibleName(QStringLiteral("Menu %1").arg(k));
  for (int k = 1; k <= kEntries; ++k)
    entryBoxes_(k)->setAccessibleName(QStringLiteral("Title %1").arg(k));
  masterList_->setAccessibleName(QStringLiteral("Master item list"));
  for (int n = 1; n <= kDescriptions; ++n) {
    masterDescriptions_(n)->setAccessibleName(QStringLiteral("Master item description %1").arg(n));
    masterDescriptions_(n)->setFocusPolicy(Qt::NoFocus);  // they only show the chosen entry
  }

  // The order runs: menus, Move Right, Move Left, Editing Finished, entries, Move Down, Move Up,
  // Delete Current Menu, the master list, descriptions, then the four master buttons. The
  // descriptions are listed, but MoveFocusWithin skips them because they have no tab focus.
  for (int k = 1; k <= kMaxMenus; ++k) focusOrder_.append(menuBoxes_(k));
  focusOrder_ << moveRight << moveLeft << finished;
  for (int k = 1; k <= kEntries; ++k) focusOrder_.append(entryBoxes_(k));
  focusOrder_ << moveDown << moveUp << deleteMenu << masterList_;
  for (int n = 1; n <= kDescriptions; ++n) focusOrder_.append(masterDescriptions_(n));
  focusOrder_ << fromMaster << toMaster << saveMaster << deleteMaster;
  SetTabOrder({focusOrder_.begin(), focusOrder_.end()});
  // The filter gives the page the clicks and keys of every listed control, not only the boxes.
  for (QWidget* control : focusOrder_) control->installEventFilter(this);
}

bool EditMenusPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      // A read-only box has no click of its own: a release inside it is one.
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      // The release must be of the left button and inside the control, so a press that is dragged
      // out and released elsewhere chooses nothing.
      if (mouse->button() != Qt::LeftButton || !widget ||
          !widget->rect().contains(mouse->position().toPoint()))
        break;
      // IndexOf gives 0 for a control outside the array, which selects the branch. Buttons and the
      // list pass on untouched.
      if (int k = menuBoxes_.IndexOf(watched)) {
        MenuBoxClicked(k);
      } else if (int e = entryBoxes_.IndexOf(watched)) {
        EntryBoxClicked(e);
      }
      // The release is not consumed; the box still gets it.
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // With Ctrl, Alt or Meta held, keys pass on unchanged.
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
      // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift; both go backward.
      if (key->key() == Qt::Key_Backtab ||
          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
        return MoveFocusWithin(watched, false);
      if (key->key() == Qt::Key_Tab) return MoveFocusWithin(watched, true);
      // Space or Enter on a menu or entry box chooses it, as a click does.
      if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
          key->key() == Qt::Key_Enter) {
        if (int k = menuBoxes_.IndexOf(watched)) {
          MenuBoxClicked(k);
          return true;
        }
        // Space or Enter on any other control, such as a button, is left to that control.
        if (int e = entryBoxes_.IndexOf(watched)) {
          EntryBoxClicked(e);
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return QGroupBox::eventFilter(watched, event);
}

bool EditMenusPage::MoveFocusWithin(QObject* from, bool forward) {
  // The index wraps both ways. With count 20, going back one step from 0 gives ((0 − 1) % 20 + 20)
  // % 20 = 19, the last control. Steps run from 1 to count − 1, so the starting control is never
  // chosen.
  const auto count = focusOrder_.size();
  const auto at = focusOrder_.indexOf(static_cast<QWidget*>(from));
  // A control outside the list returns false, so its Tab goes on to Qt's own handling.
  if (at < 0) return false;
  for (qsizetype step = 1; step < count; ++step) {
    QWidget* next = focusOrder_.at(((forward ? at + step : at - step) % count + count) % count);
    if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  // When no other control can take the focus, Tab is still swallowed and the focus stays where it
  // is.
  return true;
}

// The focus leaves the main page while the counters still name the menu it
// shows, so a field there that stores again stores into that menu.
void EditMenusPage::Open() {
  menuBoxes_(1)->setFocus(Qt::OtherFocusReason);
  session_.GoToMenu(1);
  RedrawMenus();
  RedrawEntries();
  RecolourEntries();
  RecolourMenus();
  ShowMasterList();
}

void EditMenusPage::MenuBoxClicked(int k) {
  // A box past the menus in use holds no menu, so a click there changes nothing and emits nothing.
  if (k > session_.Bar().MenuCount) return;
  session_.GoToMenu(k);
  RedrawEntries();
  RecolourMenus();
  RecolourEntries();
  emit edited();
}

void EditMenusPage::EntryBoxClicked(int k) {
  // An empty entry box cannot become the current entry.
  if (entryBoxes_(k)->text().isEmpty()) return;
  session_.GoToEntry(k);
  RecolourEntries();
  emit edited();
}

// A change of the menus shows the whole bar again; a change of the entries
// shows the current menu's entries. Nothing shows again when the change's
// guard held it back.
void EditMenusPage::ChangeMenus(bool (Session::*change)()) {
  // For example, ChangeMenus(&Session::MoveMenuLeft) calls session_.MoveMenuLeft(). If it returns
  // false, nothing is redrawn and edited is not emitted.
  if (!(session_.*change)()) return;
  ShowMenus();
  emit edited();
}

void EditMenusPage::ChangeEntries(bool (Session::*change)()) {
  if (!(session_.*change)()) return;
  ShowEntries();
  emit edited();
}

void EditMenusPage::ShowMenus() {
  // The entries are redrawn as well, because moving or deleting menus can change which menu is
  // current.
  RedrawMenus();
  RedrawEntries();
  RecolourMenus();
  RecolourEntries();
}

void EditMenusPage::ShowEntries() {
  RedrawEntries();
  RecolourEntries();
}

void EditMenusPage::Refresh() {
  session_.KeepCurrentMenuInUse();
  ShowMenus();
}

// The library's entry goes into place 10 of the current menu. An entry there
// is lost with its descriptions, so the user says so first; an empty place
// asks nothing.
void EditMenusPage::InsertFromLibrary() {
  // The session's guard comes first, so the user is never asked about an insert that could not
  // happen.
  if (!session_.CanInsertFromLibrary()) return;
  const MenuRecord& menu = session_.Bar().Menus(session_.Bar().CurrentMenu);
  if (session_.EntryTenFilled()) {
    // The question names the entry only when its text is not empty.
    const QString name = BytesToText(menu.Item(kEntries));
    const QString question =
        name.isEmpty()
            ? QStringLiteral("Entry 10 and its descriptions will be replaced.")
            : QStringLiteral("Entry 10 (%1) and its descriptions will be replaced.").arg(name);
    enum { kReplace, kCancel };
    // Any answer but Replace leaves the menu unchanged.
    if (platform_.Ask(question.toStdString(), {"Replace", "Cancel"}, kCancel, kCancel) != kReplace)
      return;
  }
  // The insert can still be refused after the user agreed; then nothing is redrawn.
  if (!session_.InsertFromLibrary()) return;
  ShowEntries();
  emit edited();
}

void EditMenusPage::MasterRowChosen(int row) {
  // The descriptions are redrawn only for a row the session accepted.
  if (session_.SelectLibraryRow(row)) ShowMasterDescriptions();
}

// A failed save leaves the old master.txt and the library as they were.
void EditMenusPage::SaveMasterFile() {
  const Result result = session_.SaveLibrary();
  if (!result.ok()) {
    platform_.ShowMessage(result.error());
    return;
  }
  // A save does not change the bar, so only saved is emitted, not edited.
  emit saved(QStringLiteral("Master list saved"));
}

void EditMenusPage::RedrawMenus() {
  // Every box is redrawn, used or not, so boxes left by a deleted menu show the bar's current
  // titles.
  for (int k = 1; k <= kMaxMenus; ++k) ShowBytes(menuBoxes_(k), session_.Bar().Menus(k).Title);
}

void EditMenusPage::RedrawEntries() {
  const MenuBar& bar = session_.Bar();
  const MenuRecord& menu = bar.Menus(bar.CurrentMenu);
  for (int k = 1; k <= kEntries; ++k) ShowBytes(entryBoxes_(k), menu.Item(k));
}

void EditMenusPage::RecolourMenus() {
  for (int k = 1; k <= kMaxMenus; ++k)
    SetForeColour(menuBoxes_(k), k == session_.Bar().CurrentMenu ? kRed : kWindowText);
}

void EditMenusPage::RecolourEntries() {
  for (int k = 1; k <= kEntries; ++k)
    SetForeColour(entryBoxes_(k), k == session_.Bar().CurrentItem ? kRed : kWindowText);
}

void EditMenusPage::ShowMasterList() {
  const MasterList& list = session_.Library().List();
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(list.rows.size()));
  for (const std::string& row : list.rows) rows.append(BytesToText(row));

  // Filling the list moves its current row; the library already knows which
  // row is selected.
  const QSignalBlocker quiet(masterList_);
  masterList_->clear();
  masterList_->addItems(rows);
  // The blocker keeps this from calling MasterRowChosen. The row comes from the library's own
  // selection.
  masterList_->setCurrentRow(list.selected);
  // With the signal blocked, the descriptions are drawn here directly.
  ShowMasterDescriptions();
}

void EditMenusPage::ShowMasterDescriptions() {
  const MasterList& list = session_.Library().List();
  for (int n = 1; n <= kDescriptions; ++n)
    ShowBytes(masterDescriptions_(n), list.descriptions[static_cast<std::size_t>(n - 1)]);
}

}  // namespace corvella
