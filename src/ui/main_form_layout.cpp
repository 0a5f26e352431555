// The controls of the main window: one table of names, places and sizes (in
// twips), texts, tooltips and looks, the menu bar, the stacking order and the
// focus order.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/shown_text.h"
#include "platform/twips.h"
#include "storage/palette_lists.h"
#include "ui/colours.h"
#include "ui/main_form.h"
#include "ui/math_labels.h"
#include "ui/widgets.h"

namespace corvella {

namespace {

enum class Kind {
  Button,
  Label,
  TextBox,     // single line
  Memo,        // multi-line, read-only
  ProgramBox,  // multi-line, editable
  Option,      // option button
  Frame,       // panel with a caption on its border
  PlainFrame,  // panel without border or visible caption
  List,        // list flowing into columns
  FileList,
};

enum class Font {
  Form,       // the window's own: "MS Sans Serif" 8.25
  Calc,       // the calculator text font, 8.25
  CalcBold9,  // the calculator text font, 9 bold
  Bold,       // "MS Sans Serif" 8.25 bold
  HintBold,   // "MS Sans Serif" 9.75 bold
};

enum Flag : unsigned {
  kReadOnly = 1u << 0,
  kNoBorder = 1u << 1,
  kCentred = 1u << 2,
  kRightAligned = 1u << 3,
  kFileName = 1u << 4,  // takes any text: file names are not calculator text
};

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

struct Place {
  int left, top, width, height;
};

struct ControlSpec {
  const char* name;
  Kind kind;
  const char* parent = "";  // "" for the window's client area
  Place place;
  const char* text = "";
  const char* tip = "";
  int maxLength = 0;
  Font font = Font::Form;
  std::uint32_t back = kNoColour;
  std::uint32_t fore = kNoColour;
  unsigned flags = 0;
  int columns = 0;
};

constexpr const char* kTipEntry =
    "1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. Note: First "
    "description should be used for equations if needed.";
constexpr const char* kTipInsert =
    "1. Click on symbol or command to insert 2. Position pointer to location to insert 3. Ctrl "
    "'V' to insert";
constexpr const char* kTipDescription =
    "Enter Descriptions. Max 8 per title.  First description used for equation if needed!";
constexpr const char* kTipLoad = "Custom and master are system files and can not be loaded!";

constexpr const char* kPaletteHint =
    "1) Click on symbol or command to insert 2) Position pointer to location to \r\n"
    "insert 3) Ctrl 'V'' to insert\r\n";
constexpr const char* kInstructions =
    "Instructions:\r\n"
    "1) Enter Menu Name\r\n"
    "2) Enter Title (up to 10 per Menu)\r\n"
    "3) Enter Description for each Title (Up to 8 per Title)\r\n";
constexpr const char* kAboutText =
    "Corvella Version 2.0 beta\r\n"
    "\r\n"
    "Corvella designs the custom menu bar (toolbar) of a TI-89 or TI-92 graphing calculator: up "
    "to 8 menus of up to 10 entries, each entry with up to 8 descriptions, the first of which is "
    "its equation.\r\n"
    "\r\n"
    "From the design it builds a calculator program in one of three forms: a toolbar for Tavlo "
    "3.0, the standard TI toolbar, or a toolbar for EQW. Copy the program to the clipboard and "
    "paste it into the link software to send it to the calculator.\r\n"
    "\r\n"
    "Click here to return to the descriptions.";

// Places are left, top, width, height in twips, inside the parent: the
// window's client area unless a panel is named.
// clang-format off
const std::vector<ControlSpec> kControls = {
    // Editing page
    {.name = "Command4", .kind = Kind::Button, .place = {1080, 240, 855, 255}, .text = "Menu -", .tip = "Previous Menu"},
    {.name = "CurrentLable", .kind = Kind::Label, .place = {2235, 285, 135, 255}, .text = "1", .tip = "Current Menu", .font = Font::CalcBold9},
    {.name = "Command3", .kind = Kind::Button, .place = {2640, 240, 855, 255}, .text = "Menu +", .tip = "Next Menu"},
    {.name = "Label1", .kind = Kind::Label, .place = {120, 615, 615, 255}, .text = "Menu:", .font = Font::Bold, .flags = kCentred},
    {.name = "Title", .kind = Kind::TextBox, .place = {720, 600, 3015, 285}, .tip = kTipEntry, .maxLength = 25, .font = Font::Calc},
    {.name = "Label2", .kind = Kind::Label, .place = {0, 975, 615, 255}, .text = "Title:", .font = Font::Bold, .flags = kCentred},
    {.name = "Item_1", .kind = Kind::TextBox, .place = {600, 960, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_2", .kind = Kind::TextBox, .place = {600, 1200, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_3", .kind = Kind::TextBox, .place = {600, 1440, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_4", .kind = Kind::TextBox, .place = {600, 1680, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_5", .kind = Kind::TextBox, .place = {600, 1920, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_6", .kind = Kind::TextBox, .place = {600, 2160, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_7", .kind = Kind::TextBox, .place = {600, 2400, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_8", .kind = Kind::TextBox, .place = {600, 2640, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_9", .kind = Kind::TextBox, .place = {600, 2880, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Item_10", .kind = Kind::TextBox, .place = {600, 3120, 3135, 285}, .tip = kTipEntry, .maxLength = 35, .font = Font::Calc},
    {.name = "Text5", .kind = Kind::TextBox, .place = {120, 1200, 255, 285}, .text = "1", .font = Font::Bold, .back = kLightYellow, .flags = kNoBorder | kCentred},
    {.name = "comments", .kind = Kind::TextBox, .place = {600, 3480, 3135, 495}, .text = "Enter Menu Name", .font = Font::HintBold, .back = kLightYellow, .fore = kRed, .flags = kNoBorder},
    {.name = "Label4", .kind = Kind::Label, .place = {480, 4080, 615, 255}, .text = "Disk:", .font = Font::Bold, .flags = kRightAligned},
    {.name = "SaveCmd", .kind = Kind::Button, .place = {1200, 4080, 975, 255}, .text = "Save", .tip = "Save Menu to Disk"},
    {.name = "Command1", .kind = Kind::Button, .place = {2400, 4080, 975, 255}, .text = "Load", .tip = "Load Menu from Disk"},
    {.name = "Label3", .kind = Kind::Label, .place = {120, 4440, 975, 255}, .text = "File Name:", .font = Font::Bold, .flags = kRightAligned},
    {.name = "FileNameTxt", .kind = Kind::TextBox, .place = {1200, 4440, 975, 285}, .tip = "Max 8 Characters - Please do not add extension", .maxLength = 8, .flags = kCentred | kFileName},
    {.name = "Command2", .kind = Kind::Button, .place = {2400, 4440, 975, 255}, .text = "New Menu", .tip = "Clear Text Fields"},
    {.name = "tiprogram", .kind = Kind::ProgramBox, .place = {120, 4920, 8895, 1125}, .text = kNoMenuEntered,
     .tip = "May be directly edited by user.  However, manual changes are not saved! Click to enlarge!", .font = Font::Calc},
    {.name = "CopyClipboardCmd", .kind = Kind::Button, .place = {2160, 6120, 1455, 255}, .text = "Copy to Clipboard",
     .tip = "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area 3. Paste program from clipboard "},
    {.name = "ProgramOption_0", .kind = Kind::Option, .place = {4320, 6120, 1335, 255}, .text = "Tavlo Toolbar", .tip = "Toolbar to be used within Tavlo 3.0", .back = kLightYellow},
    {.name = "ProgramOption_1", .kind = Kind::Option, .place = {5760, 6120, 1335, 255}, .text = "Std Toolbar", .tip = "Makes Standard TI Toolbar", .back = kLightYellow},
    {.name = "ProgramOption_2", .kind = Kind::Option, .place = {7200, 6120, 1815, 255}, .text = "EQW Toolbar",
     .tip = "Makes Toolbar to be used directly within EQW - eqwprgm1 - eqwprgm9", .back = kLightYellow},
    {.name = "Command9", .kind = Kind::Button, .place = {5040, 120, 975, 255}, .text = "Description", .tip = "Displays Description Text Boxes"},
    {.name = "SymbolsCmd", .kind = Kind::Button, .place = {6000, 120, 975, 255}, .text = "Symbols", .tip = "Displays all symbols"},
    {.name = "CustomCmd", .kind = Kind::Button, .place = {6960, 120, 975, 255}, .text = "Custom", .tip = "Displays page for moving menus and items"},
    {.name = "Command7", .kind = Kind::Button, .place = {5040, 360, 975, 255}, .text = "Math", .tip = "Displays common math functions"},
    {.name = "CommandsCmd", .kind = Kind::Button, .place = {6000, 360, 975, 255}, .text = "Commands", .tip = "Displays page for moving menus and items"},
    {.name = "Command11", .kind = Kind::Button, .place = {6960, 360, 975, 255}, .text = "Edit Menus", .tip = "Displays page for moving menus and items"},
    {.name = "Text2", .kind = Kind::Memo, .place = {3960, 4440, 5055, 435}, .text = kPaletteHint, .back = kLightYellow, .flags = kReadOnly | kNoBorder},

    // Right-hand panels, at 3960, 600; one shows at a time
    {.name = "FrameDescriptions", .kind = Kind::PlainFrame, .place = {3960, 600, 5055, 4095}, .text = "Description", .back = kLightYellow},
    {.name = "Text6", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 120, 4935, 195}, .text = "1st description is for equation",
     .back = kLightYellow, .fore = kRed, .flags = kReadOnly | kNoBorder | kCentred},
    {.name = "Description_1", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 360, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc, .back = kMenuBarColour},
    {.name = "Description_2", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 720, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_3", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 960, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_4", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 1200, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_5", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 1440, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_6", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 1680, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_7", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 1920, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Description_8", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 2160, 5055, 285}, .tip = kTipDescription, .maxLength = 48, .font = Font::Calc},
    {.name = "Text1", .kind = Kind::TextBox, .parent = "FrameDescriptions", .place = {0, 2520, 4935, 195}, .text = "Descriptions - 8 descriptions per title",
     .back = kLightYellow, .flags = kReadOnly | kNoBorder | kCentred},
    {.name = "Text4", .kind = Kind::Memo, .parent = "FrameDescriptions", .place = {0, 3240, 4935, 855}, .text = kInstructions, .back = kLightYellow, .flags = kReadOnly | kNoBorder},

    {.name = "FrameAbout", .kind = Kind::Frame, .place = {3960, 600, 5055, 3855}, .text = "about", .back = kPanelYellow},
    {.name = "Text3", .kind = Kind::Memo, .parent = "FrameAbout", .place = {360, 360, 4335, 3135}, .text = kAboutText, .back = kLightYellow, .flags = kReadOnly},

    {.name = "FrameSymbol", .kind = Kind::Frame, .place = {3960, 600, 5055, 3735}, .text = "Symbols", .back = kPanelYellow},
    {.name = "List1", .kind = Kind::List, .parent = "FrameSymbol", .place = {120, 240, 4815, 3450}, .tip = kTipInsert, .font = Font::Calc, .columns = 12},

    {.name = "FrameAllCommands", .kind = Kind::Frame, .place = {3960, 600, 5055, 3780}, .text = "All Commands", .tip = kTipInsert, .back = kPanelYellow},
    {.name = "List2", .kind = Kind::List, .parent = "FrameAllCommands", .place = {120, 240, 4815, 3450}, .font = Font::Calc, .columns = 4},

    {.name = "FrameCustom", .kind = Kind::Frame, .place = {3960, 600, 5055, 3735}, .text = "Create Your Own Commands to Insert", .tip = kTipInsert, .back = kPanelYellow},
    {.name = "List3", .kind = Kind::List, .parent = "FrameCustom", .place = {120, 240, 4815, 2910}, .font = Font::Calc, .columns = 3},
    {.name = "CustomAddTxt", .kind = Kind::TextBox, .parent = "FrameCustom", .place = {120, 3360, 3135, 285}, .font = Font::Calc},
    {.name = "AddCustomCmd", .kind = Kind::Button, .parent = "FrameCustom", .place = {3360, 3360, 735, 255}, .text = "Add"},
    {.name = "DeleteCustomFromList", .kind = Kind::Button, .parent = "FrameCustom", .place = {4200, 3360, 735, 255}, .text = "Delete"},

    // The math labels are added from their own table, shared with the math window.
    {.name = "FrameMath", .kind = Kind::Frame, .place = {3960, 600, 5055, 3735}, .text = "Math", .tip = kTipInsert, .back = kPanelYellow},

    // Load panel, over the lower left of the editing page
    {.name = "FrameLoad", .kind = Kind::Frame, .place = {120, 3480, 3615, 1335}, .text = "Load File from Disk", .back = kLoadGreen},
    {.name = "FileListing", .kind = Kind::FileList, .parent = "FrameLoad", .place = {240, 240, 1815, 870}},
    {.name = "CommandLoad", .kind = Kind::Button, .parent = "FrameLoad", .place = {2400, 240, 735, 255}, .text = "Load", .tip = kTipLoad},
    {.name = "ExitLoad", .kind = Kind::Button, .parent = "FrameLoad", .place = {2400, 600, 735, 255}, .text = "Cancel"},
    {.name = "DeleteFileCmd", .kind = Kind::Button, .parent = "FrameLoad", .place = {2400, 960, 735, 255}, .text = "Delete",
     .tip = "custom and master are system files and can not be loaded!", .back = kActiveBorder},

    // Edit Menus page, covering the whole client area; the page fills it
    {.name = "FrameMove", .kind = Kind::Frame, .place = {0, 0, 9255, 6375}, .text = "Move Menus OR Titles",
     .tip = "Click on 'Editing Finished' to return to main page", .back = kPanelYellow},
};
// clang-format on

// Tab order; hidden controls are skipped by Qt itself.
// clang-format off
const std::vector<std::string> kFocusOrder = {
    "Title", "Item_1", "Item_2", "Item_3", "Item_4", "Item_5", "Item_6", "Item_7", "Item_8",
    "Item_9", "Item_10", "Description_1", "Description_2", "Description_3", "Description_4",
    "Description_5", "Description_6", "Description_7", "Description_8", "tiprogram", "Command2",
    "Command3", "Command4", "SaveCmd", "Command1", "CopyClipboardCmd", "FileNameTxt", "Text2",
    "SymbolsCmd", "Command7", "Command9", "Text1", "Text3", "Text4", "comments", "Text5", "Text6",
    "List1", "Command11", "CustomCmd", "AddCustomCmd", "FileListing", "CommandLoad", "ExitLoad",
    "DeleteFileCmd", "List2", "CommandsCmd", "ProgramOption_0", "ProgramOption_1",
    "ProgramOption_2", "List3", "CustomAddTxt", "DeleteCustomFromList",
};
// clang-format on

QRect ToPixels(const Place& p) { return QRect(Px(p.left), Px(p.top), Px(p.width), Px(p.height)); }

QFont FontOf(Font font, const Platform& platform) {
  switch (font) {
    case Font::Calc:
      return platform.CalculatorFont(8.25);
    case Font::CalcBold9:
      return platform.CalculatorFont(9, true);
    case Font::Bold:
      return platform.InterfaceFont(8.25, true);
    case Font::HintBold:
      return platform.InterfaceFont(9.75, true);
    case Font::Form:
      break;
  }
  return platform.InterfaceFont(8.25);
}

Qt::Alignment HorizontalAlignment(unsigned flags) {
  if (flags & kCentred) return Qt::AlignHCenter;
  if (flags & kRightAligned) return Qt::AlignRight;
  return Qt::AlignLeft;
}

QWidget* CreateWidget(const ControlSpec& spec, QWidget* parent) {
  const QString text = BytesToText(spec.text);
  switch (spec.kind) {
    case Kind::Button:
      return new QPushButton(text, parent);
    case Kind::Option:
      return new QRadioButton(text, parent);
    case Kind::Label: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(HorizontalAlignment(spec.flags) | Qt::AlignTop);
      return label;
    }
    case Kind::TextBox: {
      auto* box = new QLineEdit(text, parent);
      if (!(spec.flags & kFileName)) box->setValidator(new ShownTextValidator(box));
      if (spec.maxLength > 0) box->setMaxLength(spec.maxLength);
      box->setReadOnly(spec.flags & kReadOnly);
      box->setFrame(!(spec.flags & kNoBorder));
      box->setAlignment(HorizontalAlignment(spec.flags) | Qt::AlignTop);
      return box;
    }
    case Kind::Memo:
    case Kind::ProgramBox: {
      QPlainTextEdit* box =
          spec.kind == Kind::ProgramBox ? new ByteTextEdit(parent) : new QPlainTextEdit(parent);
      box->setTabChangesFocus(true);
      box->setPlainText(text);
      box->setReadOnly(spec.flags & kReadOnly);
      if (spec.flags & kNoBorder) box->setFrameShape(QFrame::NoFrame);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The program text is one long line; it wraps wherever the box ends.
      if (spec.kind == Kind::ProgramBox)
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      return box;
    }
    case Kind::Frame:
      return new QGroupBox(text, parent);
    case Kind::PlainFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::NoFrame);
      frame->setAccessibleName(text);
      return frame;
    }
    case Kind::List:
      return new ColumnList(spec.columns, parent);
    case Kind::FileList:
      return new QListWidget(parent);
  }
  return nullptr;
}

template <typename T>
T* Find(QWidget* root, const QString& name) {
  T* control = root->findChild<T*>(name);
  if (!control) qFatal("MainForm: no control %s", qPrintable(name));
  return control;
}

QString ArrayName(const char* name, int k) { return QStringLiteral("%1_%2").arg(name).arg(k); }

}  // namespace

void MainForm::BuildControls() {
  setWindowTitle("Corvella Version 2.0 beta");
  auto* client = new QWidget(this);
  client->setObjectName("MainFormClient");
  client->setFont(platform_.InterfaceFont(8.25));
  SetBackColour(client, kLightYellow);
  setCentralWidget(client);

  for (const ControlSpec& spec : kControls) {
    QWidget* parent = *spec.parent ? Find<QWidget>(client, spec.parent) : client;
    QWidget* widget = CreateWidget(spec, parent);
    widget->setObjectName(spec.name);
    widget->setGeometry(ToPixels(spec.place));
    if (*spec.tip) widget->setToolTip(BytesToText(spec.tip));
    if (spec.font != Font::Form) widget->setFont(FontOf(spec.font, platform_));
    if (spec.back != kNoColour) SetBackColour(widget, spec.back);
    if (spec.fore != kNoColour) SetForeColour(widget, spec.fore);
  }

  QWidget* math = Find<QWidget>(client, "FrameMath");
  for (const MathLabelPlace& place : kMathLabelPlaces) {
    auto* label = new ClickLabel(math);
    label->setObjectName(ArrayName("Symbols", place.index));
    label->setGeometry(
        ToPixels({place.left, place.top + kMathPanelDrop, place.width, kMathLabelHeight}));
    label->setText(BytesToText(MathCaptionOf(place.index).value_or("")));
    label->setFont(platform_.CalculatorFont(8.25));
    label->setToolTip(BytesToText(kTipInsert));
    ui_.Symbols.Set(place.index, label);
  }

  ui_.Command4 = Find<QPushButton>(client, "Command4");
  ui_.CurrentLable = Find<QLabel>(client, "CurrentLable");
  ui_.Command3 = Find<QPushButton>(client, "Command3");
  ui_.Label1 = Find<QLabel>(client, "Label1");
  ui_.Title = Find<QLineEdit>(client, "Title");
  ui_.Label2 = Find<QLabel>(client, "Label2");
  for (int k = 1; k <= kEntries; ++k)
    ui_.Item.Set(k, Find<QLineEdit>(client, ArrayName("Item", k)));
  ui_.Text5 = Find<QLineEdit>(client, "Text5");
  ui_.comments = Find<QLineEdit>(client, "comments");
  ui_.Label4 = Find<QLabel>(client, "Label4");
  ui_.SaveCmd = Find<QPushButton>(client, "SaveCmd");
  ui_.Command1 = Find<QPushButton>(client, "Command1");
  ui_.Label3 = Find<QLabel>(client, "Label3");
  ui_.FileNameTxt = Find<QLineEdit>(client, "FileNameTxt");
  ui_.Command2 = Find<QPushButton>(client, "Command2");
  ui_.tiprogram = Find<ByteTextEdit>(client, "tiprogram");
  ui_.CopyClipboardCmd = Find<QPushButton>(client, "CopyClipboardCmd");
  for (int i = 0; i <= 2; ++i)
    ui_.ProgramOption.Set(i, Find<QRadioButton>(client, ArrayName("ProgramOption", i)));
  ui_.Command9 = Find<QPushButton>(client, "Command9");
  ui_.SymbolsCmd = Find<QPushButton>(client, "SymbolsCmd");
  ui_.CustomCmd = Find<QPushButton>(client, "CustomCmd");
  ui_.Command7 = Find<QPushButton>(client, "Command7");
  ui_.CommandsCmd = Find<QPushButton>(client, "CommandsCmd");
  ui_.Command11 = Find<QPushButton>(client, "Command11");
  ui_.Text2 = Find<QPlainTextEdit>(client, "Text2");

  ui_.FrameDescriptions = Find<QWidget>(client, "FrameDescriptions");
  ui_.Text6 = Find<QLineEdit>(client, "Text6");
  for (int n = 1; n <= kDescriptions; ++n)
    ui_.Description.Set(n, Find<QLineEdit>(client, ArrayName("Description", n)));
  ui_.Text1 = Find<QLineEdit>(client, "Text1");
  ui_.Text4 = Find<QPlainTextEdit>(client, "Text4");
  ui_.FrameAbout = Find<QWidget>(client, "FrameAbout");
  ui_.Text3 = Find<QPlainTextEdit>(client, "Text3");
  ui_.FrameSymbol = Find<QWidget>(client, "FrameSymbol");
  ui_.List1 = Find<ColumnList>(client, "List1");
  ui_.FrameAllCommands = Find<QWidget>(client, "FrameAllCommands");
  ui_.List2 = Find<ColumnList>(client, "List2");
  ui_.FrameCustom = Find<QWidget>(client, "FrameCustom");
  ui_.List3 = Find<ColumnList>(client, "List3");
  ui_.CustomAddTxt = Find<QLineEdit>(client, "CustomAddTxt");
  ui_.AddCustomCmd = Find<QPushButton>(client, "AddCustomCmd");
  ui_.DeleteCustomFromList = Find<QPushButton>(client, "DeleteCustomFromList");
  ui_.FrameMath = math;

  ui_.FrameLoad = Find<QWidget>(client, "FrameLoad");
  ui_.FileListing = Find<QListWidget>(client, "FileListing");
  ui_.CommandLoad = Find<QPushButton>(client, "CommandLoad");
  ui_.ExitLoad = Find<QPushButton>(client, "ExitLoad");
  ui_.DeleteFileCmd = Find<QPushButton>(client, "DeleteFileCmd");
  ui_.FrameMove = Find<QWidget>(client, "FrameMove");

  ui_.ProgramOption(0)->setChecked(true);
  ui_.FrameLoad->hide();
  ui_.FrameMove->hide();
  ui_.Text2->hide();
}

void MainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto addMenu = [bar](const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
  };
  auto addEntry = [](QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };

  ui_.FileMenubar = addMenu("FileMenubar", "File");
  ui_.SaveMenubar = addEntry(ui_.FileMenubar, "SaveMenubar", "Save");
  ui_.LoadMenubar = addEntry(ui_.FileMenubar, "LoadMenubar", "Load");
  ui_.ExitMenubar = addEntry(ui_.FileMenubar, "ExitMenubar", "Exit");

  ui_.MenuMenubar = addMenu("MenuMenubar", "Menu");
  ui_.NextMenubar = addEntry(ui_.MenuMenubar, "NextMenubar", "Next");
  ui_.PreviousMenubar = addEntry(ui_.MenuMenubar, "PreviousMenubar", "Previous");
  ui_.Move_Menu = addEntry(ui_.MenuMenubar, "Move_Menu", "Move or Delete Menus and Items");
  ui_.NewMenubar = addEntry(ui_.MenuMenubar, "NewMenubar", "New Menu Bar - Deletes Current Bar");

  ui_.CalculatorMenubar = addMenu("CalculatorMenubar", "Calculator");
  ui_.clipboardmenubar = addEntry(ui_.CalculatorMenubar, "clipboardmenubar", "Copy to Clipboard");

  ui_.helpmenubar = addMenu("helpmenubar", "Help");
  ui_.aboutmenu = addEntry(ui_.helpmenubar, "aboutmenu", "about");

  // The client area is 9210 x 6405 twips; the menu bar comes on top of it and
  // the status line, which confirms what an action did, below it.
  QStatusBar* status = statusBar();
  status->setObjectName("StatusLine");
  resize(Px(9210), Px(6405) + bar->sizeHint().height() + status->sizeHint().height());
}

void MainForm::ArrangeStackingAndFocus() {
  // Labels lie behind everything; the Load panel covers the hint and the disk
  // controls; the program box, when enlarged, covers all but the bottom strip;
  // the Edit Menus page covers the whole window.
  for (QLabel* label : {ui_.CurrentLable, ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4})
    label->lower();
  ui_.FrameLoad->raise();
  ui_.tiprogram->raise();
  ui_.FrameMove->raise();

  QWidget* client = centralWidget();
  QWidget* previous = nullptr;
  for (const std::string& name : kFocusOrder) {
    QWidget* widget = Find<QWidget>(client, QString::fromStdString(name));
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace corvella
