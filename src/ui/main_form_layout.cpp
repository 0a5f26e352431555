// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own controls, its right-hand panels, the menu bar, the
// stacking order and the focus order. Each control is built from one row of
// the table: its member on the left, its control name in the row.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <initializer_list>
#include <vector>

#include "platform/shown_text.h"
#include "platform/twips.h"
#include "ui/client_growth.h"
#include "ui/control_table.h"
#include "ui/edit_menus_page.h"
#include "ui/editing_page.h"
#include "ui/entry_tab_order.h"
#include "ui/keyboard_access.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"
#include "ui/palettes/math_pane.h"
#include "ui/palettes/palette_list.h"
#include "ui/palettes/palette_windows.h"
#include "ui/problem_list.h"
#include "ui/program_panel.h"
#include "ui/status_line.h"
#include "ui/widgets.h"
#include "ui/window_texts.h"

namespace corvella {

namespace {

// The client area's design size, which is also its smallest.
constexpr int kClientWidthTwips = 9210;
constexpr int kClientHeightTwips = 6405;

}  // namespace

// Places are left, top, width, height in twips, inside the client area. The
// buttons come first so the right-hand panels, which the lower row of them
// touches, lie in front of them.
void MainForm::BuildControls(ControlTable& table) {
  // clang-format off
  previousMenuButton_ = table.Add<QPushButton>({.name = "Command4", .place = {1080, 240, 855, 255}, .text = "Me&nu -", .tip = "Previous Menu"});
  nextMenuButton_ = table.Add<QPushButton>({.name = "Command3", .place = {2640, 240, 855, 255}, .text = "Men&u +", .tip = "Next Menu"});
  diskLabel_ = table.Add<QLabel>({.name = "Label4", .place = {480, 4080, 615, 255}, .text = "Disk:", .font = Font::Bold, .flags = kRightAligned});
  saveButton_ = table.Add<QPushButton>({.name = "SaveCmd", .place = {1200, 4080, 975, 255}, .text = "&Save", .tip = "Save Menu to Disk"});
  loadButton_ = table.Add<QPushButton>({.name = "Command1", .place = {2400, 4080, 975, 255}, .text = "&Load", .tip = "Load Menu from Disk"});
  fileNameLabel_ = table.Add<QLabel>({.name = "Label3", .place = {120, 4440, 975, 255}, .text = "File Name:", .font = Font::Bold, .flags = kRightAligned});
  fileNameField_ = table.Add<QLineEdit>({.name = "FileNameTxt", .place = {1200, 4440, 975, 285}, .tip = "Max 8 Characters - Please do not add extension",
      .maxLength = 8, .flags = kCentred | kAnyText});
  newBarButton_ = table.Add<QPushButton>({.name = "Command2", .place = {2400, 4440, 975, 255}, .text = "Ne&w Menu", .tip = "Clear Text Fields"});
  descriptionButton_ = table.Add<QPushButton>({.name = "Command9", .place = {5040, 120, 975, 255}, .text = "&Description", .tip = "Displays Description Text Boxes"});
  symbolsButton_ = table.Add<QPushButton>({.name = "SymbolsCmd", .place = {6000, 120, 975, 255}, .text = "S&ymbols", .tip = "Displays all symbols"});
  customButton_ = table.Add<QPushButton>({.name = "CustomCmd", .place = {6960, 120, 975, 255}, .text = "Cus&tom", .tip = "Displays page for moving menus and items"});
  mathButton_ = table.Add<QPushButton>({.name = "Command7", .place = {5040, 360, 975, 255}, .text = "M&ath", .tip = "Displays common math functions"});
  commandsButton_ = table.Add<QPushButton>({.name = "CommandsCmd", .place = {6000, 360, 975, 255}, .text = "C&ommands", .tip = "Displays page for moving menus and items"});
  editMenusButton_ = table.Add<QPushButton>({.name = "Command11", .place = {6960, 360, 975, 255}, .text = "Ed&it Menus", .tip = "Displays page for moving menus and items"});
  paletteHint_ = table.Add<QPlainTextEdit>({.name = "Text2", .place = {3960, 4440, 5055, 435}, .text = kPaletteHint, .back = kLightYellow, .flags = kReadOnly | kNoBorder});
  // clang-format on

  // The menu name, entries, hint and descriptions (editing_page.cpp), then
  // the program box and its strip (program_panel.cpp).
  editingPage_ = new EditingPage(session_, table, this);
  programPanel_ = new ProgramPanel(table, this);

  // A name longer than the field takes is refused whole, with a message.
  fileNameField_->setMaxLength(32767);
  auto* nameLimit = new LengthValidator(8, fileNameField_);
  fileNameField_->setValidator(nameLimit);
  connect(nameLimit, &LengthValidator::refused, this, [this](const QString& name) {
    ShowStatus(
        QStringLiteral("File Name takes at most 8 characters: \"%1\" was not taken").arg(name));
  });
  fileNameLabel_->setBuddy(fileNameField_);
  fileNameField_->setAccessibleName(QStringLiteral("File name"));
  paletteHint_->setAccessibleName(QStringLiteral("Palette hint"));
  paletteHint_->setFocusPolicy(Qt::NoFocus);
  paletteHint_->document()->setDocumentMargin(1);
}

// The right-hand panels other than the descriptions, one shown at a time;
// the Load panel over the lower left of the editing page; the Edit Menus
// page over the whole window.
void MainForm::BuildPanels(ControlTable& table) {
  // A palette's choice goes where ConnectParts sends it.
  const InsertHook copied = [this](const std::string& bytes) { paletteInsert_(bytes); };
  panels_ = PalettePanels(table, platform_, session_.Folder(), copied);
  // clang-format off
  loadPanel_ = table.Add<LoadPanel>({.name = "FrameLoad", .place = {120, 3480, 3615, 1335}, .text = "Load File from Disk", .back = kLoadGreen}, session_, platform_);
  editMenusPage_ = table.Add<EditMenusPage>({.name = "FrameMove", .place = {0, 0, 9255, 6375}, .text = "Move Menus OR Titles",
      .tip = "Click on 'Editing Finished' to return to main page", .back = kPanelYellow}, session_, platform_);
  // clang-format on
  palettes_ = new PaletteWindows(this, platform_, session_.Folder(), copied);
  connect(palettes_, &PaletteWindows::refused, this, &MainForm::ShowStatus);
  // The window's keys work in the palette windows too.
  connect(palettes_, &PaletteWindows::loaded, this,
          [this](QWidget* form) { ShareWindowKeys(this, form); });
  for (ColumnList* list : {panels_.symbolList, panels_.commandList, panels_.customList})
    connect(list, &ColumnList::refused, this, &MainForm::ShowStatus);

  loadPanel_->hide();
  editMenusPage_->hide();
  paletteHint_->hide();
}

void MainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto addMenu = [bar](const char* name, const char* caption, std::vector<QAction*> entries) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    for (QAction* entry : entries) {
      if (entry)
        menu->addAction(entry);
      else
        menu->addSeparator();
    }
  };
  // A null entry stands for a separator.
  addMenu("FileMenubar", "&File",
          {saveAction_, saveAsAction_, loadAction_, openAction_, exitAction_});
  addMenu("EditMenubar", "&Edit", {undoAction_, redoAction_});
  addMenu("MenuMenubar", "&Menu", {nextAction_, previousAction_, editMenusAction_, newBarAction_});
  addMenu("CalculatorMenubar", "&Calculator",
          {copyAction_, exportAction_, sendAction_, receiveAction_, nullptr, importAction_,
           importClipboardAction_, nullptr, screenPreview_->toggleAction()});
  addMenu("helpmenubar", "&Help", {aboutAction_});
  OpenMenuBarWithF10(this);

  // The menu bar comes on top of the client area and the status line, which
  // confirms what an action did, below it.
  QStatusBar* status = statusBar();
  status->setObjectName("StatusLine");
  KeepResultsInStatusLine(this);
  resize(Px(kClientWidthTwips),
         Px(kClientHeightTwips) + bar->sizeHint().height() + status->sizeHint().height());
}

// The Problems pane. A larger window gives its room to the program box, the
// palette panels and the Edit Menus page, and shares the extra height with
// the problems; the editing controls keep their places.
void MainForm::BuildPaneAndGrowth() {
  problemList_ = ProblemList::AddPane(this);
  auto* growth = new ClientGrowth(this, QSize(Px(kClientWidthTwips), Px(kClientHeightTwips)));
  for (QWidget* wider : std::initializer_list<QWidget*>{
           panels_.aboutPanel, panels_.aboutText, panels_.symbolsPanel, panels_.symbolList,
           panels_.commandsPanel, panels_.commandList, panels_.customPanel, panels_.customList,
           paletteHint_})
    growth->Add(wider, kGrowWider);
  growth->Add(editMenusPage_, kGrowWider | kGrowTaller);
  growth->OnGrown([this](QSize extra) { programPanel_->Grow(extra); });
}

void MainForm::ArrangeStackingAndFocus() {
  // Labels lie behind everything; the Load panel covers the hint and the disk
  // controls; the program box, when enlarged, covers all but the bottom strip;
  // the Edit Menus page covers the whole window.
  for (QLabel* label : editingPage_->labels()) label->lower();
  diskLabel_->lower();
  fileNameLabel_->lower();
  loadPanel_->raise();
  programPanel_->programBox()->raise();
  editMenusPage_->raise();

  // Tab order: the reading order of the window, the left column top to
  // bottom, then the right one, then the bottom strip. Hidden and disabled
  // controls are skipped by Qt itself; texts that only inform take no focus.
  const EditingPage& page = *editingPage_;
  std::vector<QWidget*> order = {previousMenuButton_, nextMenuButton_, page.menuNameField()};
  for (int k = 1; k <= kEntries; ++k) order.push_back(page.entryFields()(k));
  // After the entries, so Tab goes from an entry through its descriptions.
  for (int n = 1; n <= kDescriptions; ++n) order.push_back(page.descriptionFields()(n));
  order.insert(order.end(),
               {loadPanel_->fileList(), loadPanel_->loadButton(), loadPanel_->cancelButton(),
                loadPanel_->deleteButton(), saveButton_, loadButton_, fileNameField_, newBarButton_,
                descriptionButton_, symbolsButton_, customButton_, mathButton_, commandsButton_,
                editMenusButton_});
  order.insert(order.end(),
               {panels_.symbolList, panels_.commandList, panels_.customList, panels_.customField,
                panels_.addCustomButton, panels_.deleteCustomButton});
  for (QWidget* button : panels_.mathPane->ReadingOrder()) order.push_back(button);
  const ProgramPanel& program = *programPanel_;
  order.insert(order.end(), {program.programBox(), program.statementLinesBox(),
                             program.copyButton(), program.formOptions()(0),
                             program.formOptions()(1), program.formOptions()(2), problemList_});
  // The Load panel covers the disk controls: Tab passes them by while it is shown.
  KeepOutOfTabWhileShown(loadPanel_, {saveButton_, loadButton_, fileNameField_, newBarButton_});
  SetTabOrder(order);
  TabThroughDescriptions(page, session_.Bar(), this);
}

}  // namespace corvella
