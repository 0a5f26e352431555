// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palette_windows.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/twips.h"
#include "storage/palette_lists.h"
#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/window_places.h"

namespace corvella {

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kCustomBlue = 0x00FFC0C0;

// The fixed windows have a caption with a close button only and belong to the
// main window. They are dialogs, not tool windows, so that the window manager
// gives them the focus and Alt+Tab reaches them.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kSizableWindow =
    Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The window's name, caption and client size in twips.
void SetUpWindow(QWidget* form, Platform& platform, const char* name, const char* caption,
                 QSize clientTwips, bool fixed) {
  form->setObjectName(name);
  form->setWindowTitle(caption);
  form->setFont(platform.InterfaceFont(8.25));
  const QSize size(Px(clientTwips.width()), Px(clientTwips.height()));
  if (fixed)
    form->setFixedSize(size);
  else
    form->resize(size);
}

// The client sizes of the math and custom windows, in twips.
constexpr QSize kMathClientTwips(4800, 2865);
constexpr QSize kCustomClientTwips(4830, 3525);

ControlRow ListRow(Place place) {
  return {.name = "List1", .place = place, .tip = kTipInsert, .font = Font::Calc};
}

// What tells the Symbols and the Commands window apart: both are one list
// that fills the window, read from its file.
struct ListWindow {
  const char* name;
  const char* caption;
  QSize clientTwips;
  Place list;
  int columns;
  PaletteList kind;
  void (*load)(const std::filesystem::path& folder, std::vector<std::string>& rows);
};

const ListWindow kSymbolsWindow = {"SymbolsForm",      "Symbols", {4830, 3450},
                                   {0, 0, 4815, 3450}, 12,        PaletteList::Symbols,
                                   &GetSymbolsFromDisk};
const ListWindow kCommandsWindow = {"CommandsForm",      "Commands", {9240, 3525},
                                    {0, 0, 9255, 3450},  8,          PaletteList::Commands,
                                    &GetCommandsFromDisk};

}  // namespace

PaletteForm::PaletteForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void PaletteForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit unloaded();
}

ListForm::ListForm(Palette palette, Platform& platform, const std::filesystem::path& folder,
                   const InsertHook& copied, QWidget* owner)
    : PaletteForm(owner, kFixedDialog) {
  const ListWindow& window = palette == Palette::Symbols ? kSymbolsWindow : kCommandsWindow;
  SetUpWindow(this, platform, window.name, window.caption, window.clientTwips, true);
  ControlTable table(platform, this);
  auto* list = table.Add<ColumnList>(ListRow(window.list), window.columns);
  list->setAccessibleName(window.caption);
  list->ShowPalette(window.kind, platform, copied);
  std::vector<std::string> rows;
  window.load(folder, rows);
  list->Rows().SetRows(std::move(rows));
}

void ListForm::GrowToShowAllRows(int room) {
  auto* list = findChild<ColumnList*>();
  const int grown = std::min(list->HeightForAllRows() + height() - list->height(), room) - height();
  if (grown <= 0) return;
  list->setFixedHeight(list->height() + grown);
  setFixedHeight(height() + grown);
}

bool ListForm::Shrink() {
  constexpr int kFewestLines = 4;
  auto* list = findChild<ColumnList*>();
  const int lower = list->height() - list->RowHeight();
  if (lower < list->HeightForLines(kFewestLines)) return false;
  list->setFixedHeight(lower);
  setFixedHeight(height() - list->RowHeight());
  return true;
}

MathForm::MathForm(Platform& platform, const InsertHook& copied)
    : PaletteForm(nullptr, kSizableWindow) {
  SetUpWindow(this, platform, "MathForm", "Math Functions", kMathClientTwips, false);
  ControlTable table(platform, this);
  auto* frame = table.Add<QWidget>({.name = "FrameMath",
                                    .place = {0, 0, 5175, 3015},
                                    .text = "Math",
                                    .tip = kTipInsert,
                                    .back = kWhite});
  new MathPane(table, frame, 0, platform, copied);
}

CustomForm::CustomForm(Platform& platform, const std::filesystem::path& folder,
                       const InsertHook& copied, QWidget* owner)
    : PaletteForm(owner, kFixedDialog) {
  SetUpWindow(this, platform, "CustomForm", "Custom Commands", kCustomClientTwips, true);
  SetBackColour(this, kCustomBlue);
  ControlTable table(platform, this);
  // The field stands a little in from the window's edge, where the window
  // manager's border would hide its own.
  // clang-format off
  auto* list = table.Add<ColumnList>(ListRow({0, 0, 4815, 3090}), 2);
  auto* addText = table.Add<QLineEdit>({.name = "CustomAddTxt", .place = {60, 3185, 3075, 270}, .font = Font::Calc});
  auto* add = table.Add<QPushButton>({.name = "AddCustomCmd", .place = {3230, 3185, 735, 255}, .text = "Add"});
  auto* remove = table.Add<QPushButton>({.name = "DeleteCustomFromList", .place = {4040, 3185, 735, 255}, .text = "Delete"});
  // clang-format on
  list->setAccessibleName(QStringLiteral("Custom commands"));
  addText->setAccessibleName(QStringLiteral("New custom command"));
  (new CustomPane(list, addText, add, remove, platform, folder, copied))->Load();
}

PaletteWindows::PaletteWindows(QWidget* mainWindow, Platform& platform,
                               std::filesystem::path folder, InsertHook copied)
    : QObject(mainWindow),
      main_(mainWindow),
      platform_(platform),
      folder_(std::move(folder)),
      copied_(std::move(copied)) {
  main_->installEventFilter(this);
}

PaletteWindows::~PaletteWindows() {
  for (QPointer<MathForm>& math : ownedMath_) delete math.data();
}

bool PaletteWindows::Show(Palette palette) { return Show(palette, true); }

bool PaletteWindows::Show(Palette palette, bool activate) {
  QWidget* form = Loaded(palette);
  if (!form) return false;
  form->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  form->show();
  form->raise();
  if (activate) form->activateWindow();
  return true;
}

QWidget* PaletteWindows::Loaded(Palette palette) {
  switch (palette) {
    case Palette::Symbols:
      return symbols_ ? symbols_.data() : LoadSymbols();
    case Palette::Math:
      return math_ ? math_.data() : LoadMath();
    case Palette::Custom:
      return custom_ ? custom_.data() : LoadCustom();
    case Palette::Commands:
      break;
  }
  return commands_ ? commands_.data() : LoadCommands();
}

// The main window keeps the keyboard: the user starts by typing a menu name.
// A window the screen has no room for is left to the main window's panel.
void PaletteWindows::ShowAll() {
  showAllPending_ = false;
  for (Palette palette : {Palette::Symbols, Palette::Custom, Palette::Math, Palette::Commands})
    Show(palette, false);
  main_->activateWindow();
}

// The places are computed from the main window's outer size, which the window
// system tells only once the window is on the screen.
void PaletteWindows::ShowAllWhenMainWindowAppears() {
  if (main_->windowHandle() && main_->windowHandle()->isExposed()) {
    ShowAll();
    return;
  }
  showAllPending_ = true;
  if (main_->windowHandle()) main_->windowHandle()->installEventFilter(this);
}

void PaletteWindows::CloseAll() {
  showAllPending_ = false;
  for (QWidget* form : std::initializer_list<QWidget*>{commands_, symbols_, custom_, math_})
    if (form) form->close();
}

bool PaletteWindows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_) {
    if (event->type() == QEvent::Show && showAllPending_ && main_->windowHandle())
      main_->windowHandle()->installEventFilter(this);
  } else if (event->type() == QEvent::Expose && watched == main_->windowHandle() &&
             main_->windowHandle()->isExposed()) {
    watched->removeEventFilter(this);
    // After the exposure is handled, so the window is fully shown first.
    if (showAllPending_)
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (showAllPending_) ShowAll();
          },
          Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

// A window not yet framed by the window manager reports no frame; it gets the
// frame the main window has, which the same window manager drew.
QSize PaletteWindows::OuterSize(QWidget* window) const {
  return corvella::OuterSize(window, main_);
}

template <typename Form>
Form* PaletteWindows::Adopt(QPointer<Form>& slot, Form* form, QPoint place) {
  connect(form, &PaletteForm::unloaded, this, [&slot, form] {
    if (slot == form) slot = nullptr;
  });
  for (ColumnList* list : form->template findChildren<ColumnList*>())
    connect(list, &ColumnList::refused, this, &PaletteWindows::refused);
  // Where it was left, or beside the main window, whole on the screen and
  // clear of the main window and the other palettes; smaller where that helps.
  std::vector<QRect> taken;
  for (QWidget* other : std::initializer_list<QWidget*>{symbols_, math_, custom_, commands_})
    if (other && other != form)
      taken.emplace_back(other->frameGeometry().topLeft(), OuterSize(other));
  const QString key = QStringLiteral("windows/%1").arg(form->objectName());
  while (!PlaceClearOfOwner(form, main_, key, place, taken))
    if (!form->Shrink()) {
      delete form;
      return nullptr;
    }
  // The native window now, so the frame of a window loaded hidden is known
  // when the next window is placed below it.
  form->winId();
  slot = form;
  emit loaded(form);
  return form;
}

// The lists grow as far as the screen leaves room beside the main window: the
// symbols above the math and custom windows, the commands below the main window.
int PaletteWindows::FrameHeight() const { return OuterSize(main_).height() - main_->height(); }

// A place given from the main window's frame's top-left corner.
QPoint PaletteWindows::FromMain(int right, int down) const {
  return main_->frameGeometry().topLeft() + QPoint(right, down);
}

// The outer height of the palette's window, loaded hidden if need be; 0 when
// the screen has no room for it.
int PaletteWindows::LoadedHeight(Palette palette) {
  QWidget* form = Loaded(palette);
  return form ? OuterSize(form).height() : 0;
}

ListForm* PaletteWindows::LoadSymbols() {
  const QPoint place = FromMain(OuterSize(main_).width(), 0);
  auto* symbols = new ListForm(Palette::Symbols, platform_, folder_, copied_, main_);
  const QRect main = main_->frameGeometry();
  symbols->GrowToShowAllRows(ScreenAreaFor(main).bottom() + 1 - main.top() - 3 * FrameHeight() -
                             Px(kMathClientTwips.height()) - Px(kCustomClientTwips.height()));
  return Adopt(symbols_, symbols, place);
}

MathForm* PaletteWindows::LoadMath() {
  const QPoint place = FromMain(OuterSize(main_).width(), LoadedHeight(Palette::Symbols));
  auto* math = new MathForm(platform_, copied_);
  ownedMath_.erase(std::remove_if(ownedMath_.begin(), ownedMath_.end(),
                                  [](const QPointer<MathForm>& old) { return old.isNull(); }),
                   ownedMath_.end());
  ownedMath_.emplace_back(math);
  return Adopt(math_, math, place);
}

CustomForm* PaletteWindows::LoadCustom() {
  const QPoint place = FromMain(OuterSize(main_).width(),
                                LoadedHeight(Palette::Symbols) + LoadedHeight(Palette::Math));
  return Adopt(custom_, new CustomForm(platform_, folder_, copied_, main_), place);
}

ListForm* PaletteWindows::LoadCommands() {
  const QPoint place = FromMain(0, OuterSize(main_).height());
  auto* commands = new ListForm(Palette::Commands, platform_, folder_, copied_, main_);
  // No wider than the main window, so that below it it stays clear of the
  // windows on its right.
  if (commands->width() > main_->width()) {
    commands->findChild<ColumnList*>()->setFixedWidth(main_->width());
    commands->setFixedWidth(main_->width());
  }
  const QRect main = main_->frameGeometry();
  commands->GrowToShowAllRows(ScreenAreaFor(main).bottom() - main.top() -
                              OuterSize(main_).height() - FrameHeight());
  return Adopt(commands_, commands, place);
}

}  // namespace corvella
