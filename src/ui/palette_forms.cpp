/*
 * Builds the four palette windows and the list helpers they share with the main window's panels.
 * Rows travel as byte strings: RowsOf reads them from a list widget, ShowRows writes them back,
 * and a click maps a row through ClickText to the text that CopyToClipboard puts on the clipboard.
 * PaletteWindows loads each window on first need and places it from the outer sizes of the main
 * window and of the windows already loaded. It keeps each window in a QPointer that the form's
 * unloaded signal clears. Its event filter on the main window closes the palettes and holds back
 * ShowAll until the main window's native window is exposed.
 */
#include "ui/palette_forms.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "model/calculator_characters.h"
#include "model/character_names.h"
#include "platform/shown_text.h"
#include "platform/twips.h"
#include "storage/palette_lists.h"
#include "ui/colours.h"
#include "ui/math_labels.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

// This is the tooltip on every list, math frame and math label in these windows.
constexpr const char* kTipInsert =
    "1. Click on symbol or command to insert 2. Position pointer to location to insert 3. Ctrl "
    "'V' to insert";

constexpr std::uint32_t kWhite = 0x00FFFFFF;
// Passed to SetBackColour for the custom window's background.
constexpr std::uint32_t kCustomBlue = 0x00FFC0C0;

// A place or size in twips, as left, top, width, height.
struct Place {
  // All four fields are in twips.
  int left, top, width, height;
};

// Each of the four values is converted through Px on its own.
QRect ToPixels(const Place& p) { return QRect(Px(p.left), Px(p.top), Px(p.width), Px(p.height)); }

// The fixed windows have a caption with a close button only and stay out of
// the task bar; they belong to the main window.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Only MathForm uses this. It has no parent, so it is a real top-level window with minimise and
// maximise buttons.
constexpr Qt::WindowFlags kSizableWindow =
    Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The size is the client area in twips. Fixed windows cannot be resized, while the math window
// only gets this as its starting size.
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

ColumnList* AddList(QWidget* parent, Platform& platform, int columns, const Place& place) {
  auto* list = new ColumnList(columns, parent);
  // Every list gets the object name List1, matching the member it is stored in on each form.
  list->setObjectName("List1");
  list->setGeometry(ToPixels(place));
  list->setFont(platform.CalculatorFont(8.25));
  list->setToolTip(kTipInsert);
  return list;
}

// An empty field does nothing. If AddToCustomList fails, the message is shown and the list and
// field are left untouched; otherwise the list is redrawn from rows and the field is emptied for
// the next entry.
void AddCustomRow(Platform& platform, const std::filesystem::path& folder, QListWidget* list,
                  QLineEdit* addText) {
  const std::string text = TextToBytes(addText->text());
  if (text.empty()) return;
  std::vector<std::string> rows = RowsOf(list);
  if (Result saved = AddToCustomList(folder, rows, text); !saved.ok()) {
    platform.ShowMessage(saved.error);
    return;
  }
  ShowRows(list, rows);
  addText->clear();
}

void DeleteCustomRow(Platform& platform, const std::filesystem::path& folder, QListWidget* list) {
  const QList<QListWidgetItem*> picked = list->selectedItems();
  // Only the first selected row is deleted; with nothing selected nothing happens.
  if (picked.isEmpty()) return;
  std::vector<std::string> rows = RowsOf(list);
  if (Result saved = DeleteFromCustomList(folder, rows, list->row(picked.first())); !saved.ok()) {
    platform.ShowMessage(saved.error);
    return;
  }
  ShowRows(list, rows);
}

}  // namespace

// Element i of the result is row i of the list. CopyRowsOnClick relies on this when it hands a row
// index to ClickText.
std::vector<std::string> RowsOf(const QListWidget* list) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(list->count()));
  for (int row = 0; row < list->count(); ++row)
    rows.push_back(TextToBytes(list->item(row)->text()));
  return rows;
}

// All texts are built first, then the list is cleared and refilled in one addItems call; the clear
// also drops the selection.
void ShowRows(QListWidget* list, const std::vector<std::string>& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::string& row : rows) texts.append(BytesToText(row));
  list->clear();
  list->addItems(texts);
}

namespace {

// The tip has two lines: the character and its name, then its calculator code or a note that it
// has none. The code string uses %1 twice, so both places show the same number.
QString CharacterTip(unsigned char byte) {
  const QString name = QString::fromUtf8(CharacterName(byte));
  const std::optional<std::uint8_t> code = CalculatorCode(byte);
  const QString where = code ? QStringLiteral("calculator code %1, char(%1)").arg(*code)
                             : QStringLiteral("no calculator character");
  return QStringLiteral("%1  %2\n%3").arg(CharOfByte(byte), name, where);
}

}  // namespace

void ShowSymbolRows(QListWidget* list, const std::vector<std::string>& rows, PaletteList kind) {
  ShowRows(list, rows);
  for (int row = 0; row < list->count(); ++row) {
    const std::optional<std::string> inserted = ClickText(kind, rows, row);
    // Only rows whose click inserts exactly one byte get a tip; rows inserting several bytes or
    // nothing are left without one.
    if (inserted && inserted->size() == 1)
      list->item(row)->setToolTip(CharacterTip(static_cast<unsigned char>(inserted->front())));
  }
}

void CopyToClipboard(Platform& platform, const std::string& text, const CopiedText& copied) {
  // The clipboard is emptied first, and the listener is called only when the std::function holds a
  // target.
  platform.ClearClipboard();
  platform.PutClipboardText(text);
  if (copied) copied(text);
}

void CopyRowsOnClick(Platform& platform, QListWidget* list, PaletteList kind, CopiedText copied) {
  // The rows are read again at each click, so rows changed by Add or Delete are used. The platform
  // is held by reference and must outlive the list.
  auto copy = [&platform, list, kind, copied = std::move(copied)](QListWidgetItem* item) {
    if (std::optional<std::string> text = ClickText(kind, RowsOf(list), list->row(item)))
      CopyToClipboard(platform, *text, copied);
  };
  // The list is the connection's context, so the handlers go away with the list. Both a click and
  // activation copy.
  QObject::connect(list, &QListWidget::itemClicked, list, copy);
  QObject::connect(list, &QListWidget::itemActivated, list, copy);
}

void ConnectCustomList(Platform& platform, const std::filesystem::path& folder, QListWidget* list,
                       QLineEdit* addText, QPushButton* addButton, QPushButton* deleteButton,
                       CopiedText copied) {
  CopyRowsOnClick(platform, list, PaletteList::Custom, std::move(copied));
  // The folder is captured by value, so each handler keeps its own copy of the path.
  QObject::connect(addButton, &QPushButton::clicked, list, [&platform, folder, list, addText] {
    AddCustomRow(platform, folder, list, addText);
  });
  QObject::connect(deleteButton, &QPushButton::clicked, list,
                   [&platform, folder, list] { DeleteCustomRow(platform, folder, list); });
}

PaletteForm::PaletteForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  // A closed window is deleted later by Qt, and the QPointer slots holding it then become null.
  setAttribute(Qt::WA_DeleteOnClose);
}

void PaletteForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // unloaded is emitted only when the close was not ignored, after the base handler has run.
  if (event->isAccepted()) emit unloaded();
}

SymbolsForm::SymbolsForm(Platform& platform, const std::filesystem::path& folder,
                         const CopiedText& copied, QWidget* owner)
    : PaletteForm(owner, kFixedDialog) {
  SetUpWindow(this, platform, "SymbolsForm", "Symbols", {4830, 3450}, true);
  // The list has 12 columns. Copying is wired before the rows are filled, which is harmless
  // because a click reads the rows only when it happens.
  List1 = AddList(this, platform, 12, {0, 0, 4815, 3450});
  CopyRowsOnClick(platform, List1, PaletteList::Symbols, copied);

  std::vector<std::string> rows;
  GetSymbolsFromDisk(folder, rows);
  ShowSymbolRows(List1, rows, PaletteList::Symbols);
}

MathForm::MathForm(Platform& platform, const CopiedText& copied, QWidget* parent)
    : PaletteForm(parent, kSizableWindow) {
  SetUpWindow(this, platform, "MathForm", "Math Functions", {4800, 2865}, false);
  // The frame is 5175×3015 twips, larger than the 4800×2865 client area, so it runs past the
  // window's edges.
  FrameMath = new QWidget(this);
  FrameMath->setObjectName("FrameMath");
  FrameMath->setAccessibleName("Math");
  FrameMath->setGeometry(ToPixels({0, 0, 5175, 3015}));
  FrameMath->setToolTip(kTipInsert);
  SetBackColour(FrameMath, kWhite);

  for (const MathLabelPlace& place : kMathLabelPlaces) {
    // An index with no caption gives an empty label, and clicking it copies an empty text.
    const std::string caption(MathCaptionOf(place.index).value_or(""));
    auto* label = new ClickLabel(BytesToText(caption), FrameMath);
    label->setObjectName(QStringLiteral("Symbols_%1").arg(place.index));
    label->setGeometry(ToPixels({place.left, place.top, place.width, kMathLabelHeight}));
    label->setFont(platform.CalculatorFont(8.25));
    label->setToolTip(kTipInsert);
    connect(label, &ClickLabel::clicked, this,
            [&platform, caption, copied] { CopyToClipboard(platform, caption, copied); });
    // Each label is stored under its control-array index, the same index Symbols(i) uses
    // elsewhere.
    Symbols.Set(place.index, label);
  }
}

CustomForm::CustomForm(Platform& platform, const std::filesystem::path& folder,
                       const CopiedText& copied, QWidget* owner)
    : PaletteForm(owner, kFixedDialog) {
  SetUpWindow(this, platform, "CustomForm", "Custom Commands", {4830, 3525}, true);
  SetBackColour(this, kCustomBlue);
  // The list is shorter than the window, leaving room beneath it for the field and the two
  // buttons.
  List1 = AddList(this, platform, 2, {0, 0, 4815, 3090});

  CustomAddTxt = new QLineEdit(this);
  CustomAddTxt->setObjectName("CustomAddTxt");
  CustomAddTxt->setGeometry(ToPixels({0, 3185, 3135, 270}));
  CustomAddTxt->setFont(platform.CalculatorFont(8.25));
  CustomAddTxt->setValidator(new ShownTextValidator(CustomAddTxt));

  AddCustomCmd = new QPushButton("Add", this);
  AddCustomCmd->setObjectName("AddCustomCmd");
  AddCustomCmd->setGeometry(ToPixels({3230, 3185, 735, 255}));
  DeleteCustomFromList = new QPushButton("Delete", this);
  DeleteCustomFromList->setObjectName("DeleteCustomFromList");
  DeleteCustomFromList->setGeometry(ToPixels({4040, 3185, 735, 255}));

  ConnectCustomList(platform, folder, List1, CustomAddTxt, AddCustomCmd, DeleteCustomFromList,
                    copied);
  std::vector<std::string> rows;
  GetCustomFromDisk(folder, rows);
  // Custom rows are shown without character tooltips, unlike the symbol list.
  ShowRows(List1, rows);
}

CommandsForm::CommandsForm(Platform& platform, const std::filesystem::path& folder,
                           const CopiedText& copied, QWidget* owner)
    : PaletteForm(owner, kFixedDialog) {
  SetUpWindow(this, platform, "CommandsForm", "Commands", {9240, 3525}, true);
  // This list has eight columns in a window nearly twice as wide as the others.
  List1 = AddList(this, platform, 8, {0, 0, 9255, 3450});
  CopyRowsOnClick(platform, List1, PaletteList::Commands, copied);

  std::vector<std::string> rows;
  GetCommandsFromDisk(folder, rows);
  ShowRows(List1, rows);
}

PaletteWindows::PaletteWindows(QWidget* mainWindow, Platform& platform,
                               std::filesystem::path folder, CopiedText copied)
    : QObject(mainWindow),
      main_(mainWindow),
      platform_(platform),
      folder_(std::move(folder)),
      copied_(std::move(copied)) {
  // The filter sees the main window's Close event, and its Show event while a ShowAll is pending.
  main_->installEventFilter(this);
}

PaletteWindows::~PaletteWindows() {
  // The QPointer of a window that is already gone yields nullptr, and deleting nullptr does
  // nothing.
  for (QPointer<MathForm>& math : ownedMath_) delete math.data();
}

void PaletteWindows::Show(Palette palette) { Show(palette, true); }

// This reuses the loaded window or loads a new one. With activate false, show does not take
// keyboard focus, and raise brings the window in front.
void PaletteWindows::Show(Palette palette, bool activate) {
  QWidget* form = nullptr;
  switch (palette) {
    case Palette::Symbols:
      form = symbols_ ? symbols_.data() : LoadSymbols();
      break;
    case Palette::Math:
      form = math_ ? math_.data() : LoadMath();
      break;
    case Palette::Custom:
      form = custom_ ? custom_.data() : LoadCustom();
      break;
    case Palette::Commands:
      form = commands_ ? commands_.data() : LoadCommands();
      break;
  }
  form->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  form->show();
  form->raise();
}

// The main window keeps the keyboard: the user starts by typing a menu name.
void PaletteWindows::ShowAll() {
  // The flag is cleared first, so a queued ShowAll that is still waiting does nothing.
  showAllPending_ = false;
  // The order matters only for windows already loaded, because loading Custom first loads Symbols
  // and Math itself.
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
  // If there is no native window yet, the main window's Show event installs this filter later.
  if (main_->windowHandle()) main_->windowHandle()->installEventFilter(this);
}

void PaletteWindows::CloseAll() {
  showAllPending_ = false;
  // Windows that are not loaded are null and are skipped.
  for (QWidget* form : std::initializer_list<QWidget*>{commands_, symbols_, custom_, math_})
    if (form) form->close();
}

bool PaletteWindows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_) {
    if (event->type() == QEvent::Close) {
      CloseAll();
    } else if (event->type() == QEvent::Show && showAllPending_ && main_->windowHandle()) {
      main_->windowHandle()->installEventFilter(this);
    }
  } else if (event->type() == QEvent::Expose && watched == main_->windowHandle() &&
             main_->windowHandle()->isExposed()) {
    // Only the first exposure counts. The base handler returns false, so the event still reaches
    // the window.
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
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  // Worked example: main outer 820×640 and inner 800×600 gives a frame of 20×40. An unframed
  // window with inner size 300×200 reports an outer size equal to its inner size, so the result is
  // 320×240.
  if (window == main_ || outer.size() != inner.size()) return outer.size();
  const QRect mainOuter = main_->frameGeometry();
  const QRect mainInner = main_->geometry();
  return inner.size() + (mainOuter.size() - mainInner.size());
}

template <typename Form>
Form* PaletteWindows::Adopt(QPointer<Form>& slot, Form* form, QPoint place) {
  // The slot is a member of this object, so the reference stays valid. It is cleared only if it
  // still holds this form, so a newer window in the slot is kept.
  connect(form, &PaletteForm::unloaded, this, [&slot, form] {
    if (slot == form) slot = nullptr;
  });
  form->move(place);
  // The native window now, so the frame of a window loaded hidden is known
  // when the next window is placed below it.
  form->winId();
  slot = form;
  return form;
}

SymbolsForm* PaletteWindows::LoadSymbols() {
  // x is the main window's outer width and y is 0.
  const QPoint place(OuterSize(main_).width(), 0);
  return Adopt(symbols_, new SymbolsForm(platform_, folder_, copied_, main_), place);
}

MathForm* PaletteWindows::LoadMath() {
  // If Symbols is not loaded it is loaded hidden, because Math is placed below it. Dead math
  // windows are dropped from ownedMath_ before the new one is added.
  SymbolsForm* symbols = symbols_ ? symbols_.data() : LoadSymbols();
  const QPoint place(OuterSize(main_).width(), OuterSize(symbols).height());
  auto* math = new MathForm(platform_, copied_);
  ownedMath_.erase(std::remove_if(ownedMath_.begin(), ownedMath_.end(),
                                  [](const QPointer<MathForm>& old) { return old.isNull(); }),
                   ownedMath_.end());
  ownedMath_.emplace_back(math);
  return Adopt(math_, math, place);
}

CustomForm* PaletteWindows::LoadCustom() {
  SymbolsForm* symbols = symbols_ ? symbols_.data() : LoadSymbols();
  MathForm* math = math_ ? math_.data() : LoadMath();
  // Custom sits below Symbols and Math: outer heights of 280 and 250 give y 530.
  const QPoint place(OuterSize(main_).width(),
                     OuterSize(symbols).height() + OuterSize(math).height());
  return Adopt(custom_, new CustomForm(platform_, folder_, copied_, main_), place);
}

CommandsForm* PaletteWindows::LoadCommands() {
  // Commands starts at x 0, directly below the main window's outer height.
  const QPoint place(0, OuterSize(main_).height());
  return Adopt(commands_, new CommandsForm(platform_, folder_, copied_, main_), place);
}

}  // namespace corvella
