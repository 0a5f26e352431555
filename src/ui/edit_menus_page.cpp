#include "ui/edit_menus_page.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/shown_text.h"
#include "platform/twips.h"
#include "storage/file_io.h"
#include "ui/colours.h"

namespace corvella {

namespace {

enum class Kind {
  Heading,     // "MS Sans Serif" 8.25 bold, window text on the panel yellow
  RedNote,     // "MS Sans Serif" 8.25 bold, red, wrapped
  Box,         // read-only text box in the calculator font
  CentredBox,  // the same, centred
  Button,
  BigButton,  // "MS Sans Serif" 9.75 bold
  List,       // one column in the calculator font; rows come sorted from the library
};

// One control, or a control array of `count` members, each `step` twips
// below (or right of) the one before; members are named "Name_k", k from 1.
struct PageSpec {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* text = "";
  const char* tip = "";
  int count = 0;  // 0: a single control
  int stepLeft = 0;
  int stepTop = 0;
};

constexpr const char* kTipMove =
    "Click on Menu or Item to Move - Click Editing Finished when finished to return to the main "
    "page.";
constexpr const char* kTipUpDown =
    "First click on the item to move, then click here to move item up or down";

// Places are left, top, width, height in twips inside FrameMove.
// clang-format off
const std::vector<PageSpec> kPageControls = {
    {.name = "Label6", .kind = Kind::Heading, .left = 3960, .top = 360, .width = 1095, .height = 255, .text = "Move Menus"},
    {.name = "MoveMenu", .kind = Kind::CentredBox, .left = 120, .top = 720, .width = 1095, .height = 285, .tip = kTipMove,
     .count = kMaxMenus, .stepLeft = 1080},
    {.name = "Move_Left", .kind = Kind::Button, .left = 3480, .top = 1080, .width = 975, .height = 255, .text = "Move Left",
     .tip = "First click on a menu to move, then click here to move left"},
    {.name = "Move_Right", .kind = Kind::Button, .left = 4560, .top = 1080, .width = 975, .height = 255, .text = "Move Right",
     .tip = "First click on a menu to move, then click here to move right"},
    {.name = "Delete_Current_Menu", .kind = Kind::Button, .left = 7080, .top = 1080, .width = 1695, .height = 255,
     .text = "Delete Current Menu",
     .tip = "First click on the menu to delete and click here to delete current menu and all items for the menu."},
    {.name = "Label5", .kind = Kind::Heading, .left = 840, .top = 2040, .width = 1095, .height = 255, .text = "Move Items"},
    {.name = "MoveItem", .kind = Kind::Box, .left = 240, .top = 2280, .width = 2055, .height = 285, .tip = kTipMove,
     .count = kEntries, .stepTop = 240},
    {.name = "Move_Up", .kind = Kind::Button, .left = 720, .top = 4800, .width = 1095, .height = 255, .text = "Move Up", .tip = kTipUpDown},
    {.name = "Move_Down", .kind = Kind::Button, .left = 720, .top = 5160, .width = 1095, .height = 255, .text = "Move Down", .tip = kTipUpDown},
    {.name = "InsertMasterCmd", .kind = Kind::Button, .left = 3000, .top = 3120, .width = 1215, .height = 255, .text = "Insert Item -->",
     .tip = "Insert item from current menu to Master Item List"},
    {.name = "InsertItemCmd", .kind = Kind::Button, .left = 3000, .top = 3600, .width = 1215, .height = 255, .text = "<-- Insert Item",
     .tip = "Insert item from master list to current menu"},
    {.name = "Label9", .kind = Kind::Heading, .left = 5160, .top = 2040, .width = 1575, .height = 255, .text = "Master Item List"},
    {.name = "MasterItemList", .kind = Kind::List, .left = 4800, .top = 2280, .width = 2055, .height = 2370,
     .tip = "Master Item List is used to save any items that you wish to transfer from menu to menu"},
    {.name = "Label10", .kind = Kind::Heading, .left = 7440, .top = 2040, .width = 1215, .height = 255, .text = "Descriptions"},
    {.name = "MasterItemDsc", .kind = Kind::Box, .left = 6960, .top = 2280, .width = 2055, .height = 285,
     .tip = "Description of items in Master Item List", .count = kDescriptions, .stepTop = 240},
    {.name = "SaveMaster", .kind = Kind::Button, .left = 4680, .top = 4800, .width = 1095, .height = 255, .text = "Save Master",
     .tip = "Save master item file"},
    {.name = "DeleteMasterItem", .kind = Kind::Button, .left = 6000, .top = 4800, .width = 975, .height = 255, .text = "Delete",
     .tip = "Highlight a Master Item and then delete.  Must be saved to transfer changes to disk."},
    {.name = "Label7", .kind = Kind::RedNote, .left = 120, .top = 5880, .width = 2775, .height = 375,
     .text = "Click on Menu or Item to Move.  Current Menu or Item in RED"},
    {.name = "Menu_Move_Finished", .kind = Kind::BigButton, .left = 3480, .top = 5880, .width = 2055, .height = 375,
     .text = "Editing Finished", .tip = "Click here to return to the main menu."},
};

// Tab order among the page's controls.
const QStringList kPageFocusOrder = {
    "MoveMenu_1", "MoveMenu_2", "MoveMenu_3", "MoveMenu_4", "MoveMenu_5", "MoveMenu_6",
    "MoveMenu_7", "MoveMenu_8", "Move_Right", "Move_Left", "Menu_Move_Finished",
    "MoveItem_1", "MoveItem_2", "MoveItem_3", "MoveItem_4", "MoveItem_5", "MoveItem_6",
    "MoveItem_7", "MoveItem_8", "MoveItem_9", "MoveItem_10", "Move_Down", "Move_Up",
    "Delete_Current_Menu", "MasterItemList", "MasterItemDsc_1", "MasterItemDsc_2",
    "MasterItemDsc_3", "MasterItemDsc_4", "MasterItemDsc_5", "MasterItemDsc_6",
    "MasterItemDsc_7", "MasterItemDsc_8", "InsertItemCmd", "InsertMasterCmd", "SaveMaster",
    "DeleteMasterItem",
};
// clang-format on

QWidget* CreateControl(Kind kind, const QString& text, const Platform& platform, QWidget* parent) {
  switch (kind) {
    case Kind::Heading:
    case Kind::RedNote: {
      auto* label = new QLabel(text, parent);
      label->setFont(platform.InterfaceFont(8.25, true));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (kind == Kind::Heading) {
        SetForeColour(label, kWindowText);
        SetBackColour(label, kPanelYellow);
      } else {
        label->setWordWrap(true);
        SetForeColour(label, kRed);
      }
      return label;
    }
    case Kind::Box:
    case Kind::CentredBox: {
      auto* box = new QLineEdit(parent);
      box->setReadOnly(true);
      box->setFont(platform.CalculatorFont(8.25));
      box->setAlignment((kind == Kind::CentredBox ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
      return box;
    }
    case Kind::Button:
      return new QPushButton(text, parent);
    case Kind::BigButton: {
      auto* button = new QPushButton(text, parent);
      button->setFont(platform.InterfaceFont(9.75, true));
      return button;
    }
    case Kind::List: {
      auto* list = new QListWidget(parent);
      list->setFont(platform.CalculatorFont(8.25));
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      return list;
    }
  }
  return nullptr;
}

template <typename T>
T* Find(QWidget* root, const QString& name) {
  T* control = root->findChild<T*>(name, Qt::FindDirectChildrenOnly);
  if (!control) qFatal("EditMenusPage: no control %s", qPrintable(name));
  return control;
}

QString ArrayName(const char* name, int k) { return QStringLiteral("%1_%2").arg(name).arg(k); }

// The start of a long text stays in view.
void ShowBytes(QLineEdit* box, const std::string& bytes) {
  box->setText(BytesToText(bytes));
  box->setCursorPosition(0);
}

}  // namespace

EditMenusPage::EditMenusPage(MainForm& form) : form_(form) {
  BuildControls();
  Connect();
}

EditMenusPage::~EditMenusPage() {
  for (QWidget* control : focusOrder_) {
    control->removeEventFilter(this);
    QObject::disconnect(control, nullptr, this, nullptr);
  }
}

void EditMenusPage::BuildControls() {
  QWidget* frame = form_.ui().FrameMove;
  const Platform& platform = form_.platform();
  for (const PageSpec& spec : kPageControls) {
    const int members = spec.count > 0 ? spec.count : 1;
    for (int k = 1; k <= members; ++k) {
      QWidget* control = CreateControl(spec.kind, BytesToText(spec.text), platform, frame);
      control->setObjectName(spec.count > 0 ? ArrayName(spec.name, k) : QString(spec.name));
      const int left = spec.left + spec.stepLeft * (k - 1);
      const int top = spec.top + spec.stepTop * (k - 1);
      control->setGeometry(Px(left), Px(top), Px(spec.width), Px(spec.height));
      if (*spec.tip) control->setToolTip(BytesToText(spec.tip));
    }
  }

  ui_.Label6 = Find<QLabel>(frame, "Label6");
  for (int k = 1; k <= kMaxMenus; ++k)
    ui_.MoveMenu.Set(k, Find<QLineEdit>(frame, ArrayName("MoveMenu", k)));
  ui_.Move_Left = Find<QPushButton>(frame, "Move_Left");
  ui_.Move_Right = Find<QPushButton>(frame, "Move_Right");
  ui_.Delete_Current_Menu = Find<QPushButton>(frame, "Delete_Current_Menu");
  ui_.Label5 = Find<QLabel>(frame, "Label5");
  for (int k = 1; k <= kEntries; ++k)
    ui_.MoveItem.Set(k, Find<QLineEdit>(frame, ArrayName("MoveItem", k)));
  ui_.Move_Up = Find<QPushButton>(frame, "Move_Up");
  ui_.Move_Down = Find<QPushButton>(frame, "Move_Down");
  ui_.InsertMasterCmd = Find<QPushButton>(frame, "InsertMasterCmd");
  ui_.InsertItemCmd = Find<QPushButton>(frame, "InsertItemCmd");
  ui_.Label9 = Find<QLabel>(frame, "Label9");
  ui_.MasterItemList = Find<QListWidget>(frame, "MasterItemList");
  ui_.Label10 = Find<QLabel>(frame, "Label10");
  for (int n = 1; n <= kDescriptions; ++n)
    ui_.MasterItemDsc.Set(n, Find<QLineEdit>(frame, ArrayName("MasterItemDsc", n)));
  ui_.SaveMaster = Find<QPushButton>(frame, "SaveMaster");
  ui_.DeleteMasterItem = Find<QPushButton>(frame, "DeleteMasterItem");
  ui_.Label7 = Find<QLabel>(frame, "Label7");
  ui_.Menu_Move_Finished = Find<QPushButton>(frame, "Menu_Move_Finished");

  QWidget* previous = nullptr;
  for (const QString& name : kPageFocusOrder) {
    QWidget* control = Find<QWidget>(frame, name);
    focusOrder_.append(control);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void EditMenusPage::Connect() {
  for (QWidget* control : focusOrder_) control->installEventFilter(this);

  connect(ui_.Move_Left, &QPushButton::clicked, this, &EditMenusPage::MoveLeft);
  connect(ui_.Move_Right, &QPushButton::clicked, this, &EditMenusPage::MoveRight);
  connect(ui_.Move_Up, &QPushButton::clicked, this, &EditMenusPage::MoveUp);
  connect(ui_.Move_Down, &QPushButton::clicked, this, &EditMenusPage::MoveDown);
  connect(ui_.Delete_Current_Menu, &QPushButton::clicked, this, &EditMenusPage::DeleteCurrentMenu);
  connect(ui_.InsertMasterCmd, &QPushButton::clicked, this, &EditMenusPage::InsertIntoMaster);
  connect(ui_.InsertItemCmd, &QPushButton::clicked, this, &EditMenusPage::InsertFromMaster);
  connect(ui_.MasterItemList, &QListWidget::currentRowChanged, this,
          &EditMenusPage::MasterRowChosen);
  connect(ui_.SaveMaster, &QPushButton::clicked, this, &EditMenusPage::SaveMasterFile);
  connect(ui_.DeleteMasterItem, &QPushButton::clicked, this, &EditMenusPage::DeleteFromMaster);
  connect(ui_.Menu_Move_Finished, &QPushButton::clicked, this, &EditMenusPage::EditingFinished);
}

bool EditMenusPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      // A read-only box has no click of its own: a release inside it is one.
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      if (mouse->button() != Qt::LeftButton || !widget ||
          !widget->rect().contains(mouse->position().toPoint()))
        break;
      if (int k = ui_.MoveMenu.IndexOf(watched)) {
        MoveMenuClick(k);
      } else if (int e = ui_.MoveItem.IndexOf(watched)) {
        MoveItemClick(e);
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
      if (key->key() == Qt::Key_Backtab ||
          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
        return MoveFocusWithin(watched, false);
      if (key->key() == Qt::Key_Tab) return MoveFocusWithin(watched, true);
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool EditMenusPage::MoveFocusWithin(QObject* from, bool forward) {
  const auto count = focusOrder_.size();
  const auto at = focusOrder_.indexOf(static_cast<QWidget*>(from));
  if (at < 0) return false;
  for (qsizetype step = 1; step < count; ++step) {
    QWidget* next = focusOrder_.at(((forward ? at + step : at - step) % count + count) % count);
    if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

void EditMenusPage::Open() {
  const MainFormControls& main = form_.ui();
  form_.ShowPanel(main.FrameMove);
  main.Text2->hide();
  // The focus leaves the main page while the counters still name the menu
  // it shows, so a field there that stores again stores into that menu.
  ui_.MoveMenu(1)->setFocus(Qt::OtherFocusReason);

  MenuBar& bar = form_.Document();
  bar.CurrentMenu = 1;
  bar.CurrentItem = 1;
  RedrawMenus();
  RedrawEntries();
  RecolourEntries();
  RecolourMenus();
  ShowMasterList();
  EnableMenuEntries(false);
}

void EditMenusPage::MoveMenuClick(int k) {
  MenuBar& bar = form_.Document();
  if (k > bar.MenuCount) return;
  bar.CurrentMenu = static_cast<std::int16_t>(k);
  bar.CurrentItem = 1;
  RedrawEntries();
  RecolourMenus();
  RecolourEntries();
}

void EditMenusPage::MoveItemClick(int k) {
  if (ui_.MoveItem(k)->text().isEmpty()) return;
  form_.Document().CurrentItem = static_cast<std::int16_t>(k);
  RecolourEntries();
}

void EditMenusPage::MoveLeft() {
  if (!form_.Document().MoveMenuLeft()) return;
  RedrawMenus();
  RedrawEntries();
  RecolourMenus();
}

void EditMenusPage::MoveRight() {
  if (!form_.Document().MoveMenuRight()) return;
  RedrawMenus();
  RedrawEntries();
  RecolourMenus();
}

void EditMenusPage::MoveUp() {
  if (!form_.Document().MoveItemUp()) return;
  RedrawEntries();
  RecolourEntries();
}

void EditMenusPage::MoveDown() {
  if (!form_.Document().MoveItemDown()) return;
  RedrawEntries();
  RecolourEntries();
}

void EditMenusPage::DeleteCurrentMenu() {
  if (!form_.Document().DeleteCurrentMenu()) return;
  RedrawMenus();
  RedrawEntries();
  RecolourMenus();
  RecolourEntries();
}

void EditMenusPage::InsertIntoMaster() {
  if (form_.Library().AddToMaster(form_.Document())) ShowMasterList();
}

void EditMenusPage::InsertFromMaster() {
  if (!form_.Library().InsertFromMaster(form_.Document())) return;
  RedrawEntries();
  RecolourEntries();
}

void EditMenusPage::MasterRowChosen(int row) {
  if (form_.Library().SelectRow(row)) ShowMasterDescriptions();
}

// A failed save leaves the old master.txt and the library as they were.
void EditMenusPage::SaveMasterFile() {
  const Result result = SaveMaster(form_.WorkingFolder(), form_.Library());
  if (!result.ok()) {
    form_.platform().ShowMessage(result.error);
    return;
  }
  form_.ShowStatus(QStringLiteral("Master list saved"));
}

void EditMenusPage::DeleteFromMaster() {
  if (form_.Library().DeleteMasterEntry()) ShowMasterList();
}

void EditMenusPage::EditingFinished() {
  const MainFormControls& main = form_.ui();
  // The focus goes back to the button that opens the page before the page
  // hides; Qt would otherwise pass it on to a main-page field, whose focus
  // rule would change the current entry.
  main.Command11->setFocus(Qt::OtherFocusReason);

  MenuBar& bar = form_.Document();
  bar.CurrentMenu = 1;
  bar.CurrentItem = 1;
  main.Text5->setText("1");
  form_.ShowPage();
  main.CurrentLable->setText("1");
  form_.ShowPanel(main.FrameDescriptions);
  main.Text2->hide();
  form_.BuildProgram();
  EnableMenuEntries(true);
  form_.RecolourEntries();
}

void EditMenusPage::RedrawMenus() {
  const MenuBar& bar = form_.Document();
  for (int k = 1; k <= kMaxMenus; ++k) ShowBytes(ui_.MoveMenu(k), bar.Menus(k).Title);
}

void EditMenusPage::RedrawEntries() {
  const MenuRecord& menu = form_.Document().Menus(form_.Document().CurrentMenu);
  for (int k = 1; k <= kEntries; ++k) ShowBytes(ui_.MoveItem(k), menu.Item(k));
}

void EditMenusPage::RecolourMenus() {
  const int current = form_.Document().CurrentMenu;
  for (int k = 1; k <= kMaxMenus; ++k)
    SetForeColour(ui_.MoveMenu(k), k == current ? kRed : kWindowText);
}

void EditMenusPage::RecolourEntries() {
  const int current = form_.Document().CurrentItem;
  for (int k = 1; k <= kEntries; ++k)
    SetForeColour(ui_.MoveItem(k), k == current ? kRed : kWindowText);
}

void EditMenusPage::ShowMasterList() {
  const MasterList& list = form_.Library().List();
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(list.rows.size()));
  for (const std::string& row : list.rows) rows.append(BytesToText(row));

  // Filling the list moves its current row; the library already knows which
  // row is selected.
  const QSignalBlocker quiet(ui_.MasterItemList);
  ui_.MasterItemList->clear();
  ui_.MasterItemList->addItems(rows);
  ui_.MasterItemList->setCurrentRow(list.selected);
  ShowMasterDescriptions();
}

void EditMenusPage::ShowMasterDescriptions() {
  const MasterList& list = form_.Library().List();
  for (int n = 1; n <= kDescriptions; ++n)
    ShowBytes(ui_.MasterItemDsc(n), list.descriptions[static_cast<std::size_t>(n - 1)]);
}

void EditMenusPage::EnableMenuEntries(bool enabled) {
  const MainFormControls& main = form_.ui();
  for (QAction* entry :
       {main.NextMenubar, main.PreviousMenubar, main.Move_Menu, main.clipboardmenubar,
        main.NewMenubar, main.aboutmenu, main.SaveMenubar, main.LoadMenubar, main.ExitMenubar})
    entry->setEnabled(enabled);
}

}  // namespace corvella
