// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette_panels.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "storage/palette_lists.h"
#include "ui/control_table.h"
#include "ui/palettes/custom_pane.h"
#include "ui/palettes/math_pane.h"
#include "ui/window_texts.h"

namespace corvella {

namespace {

// The palette panels stand where the description panel stands.
constexpr Place PanelPlace(int height) { return {3960, 600, 5055, height}; }

}  // namespace

// Every panel gets the same left, top and width from PanelPlace, so they overlap and differ only
// in height (3855, 3735, 3780). The lists are wired here but filled later by LoadSymbols and
// LoadCommandsAndCustom.
PalettePanels::PalettePanels(ControlTable& table, Platform& platform,
                             const std::filesystem::path& folder, const InsertHook& copied) {
  // The about text is fetched first so that it can be the read-only field's initial text.
  const std::string about = AboutText();
  // clang-format off
  aboutPanel = table.Add<QGroupBox>({.name = "FrameAbout", .place = PanelPlace(3855), .text = "about", .back = kPanelYellow});
  aboutText = table.AddIn<QPlainTextEdit>(aboutPanel, {.name = "Text3", .place = {360, 360, 4335, 3135}, .text = about, .back = kLightYellow, .flags = kReadOnly});

  symbolsPanel = table.Add<QGroupBox>({.name = "FrameSymbol", .place = PanelPlace(3735), .text = "Symbols", .back = kPanelYellow});
  // The trailing 12 goes to ColumnList as the number of columns its first width is split into; the
  // commands list gets 4 and the custom list 3.
  symbolList = table.AddIn<ColumnList>(symbolsPanel, {.name = "List1", .place = {120, 240, 4815, 3450}, .tip = kTipInsert, .font = Font::Calc}, 12);

  commandsPanel = table.Add<QGroupBox>({.name = "FrameAllCommands", .place = PanelPlace(3780), .text = "All Commands", .tip = kTipInsert, .back = kPanelYellow});
  commandList = table.AddIn<ColumnList>(commandsPanel, {.name = "List2", .place = {120, 240, 4815, 3450}, .font = Font::Calc}, 4);

  customPanel = table.Add<QGroupBox>({.name = "FrameCustom", .place = PanelPlace(3735), .text = "Create Your Own Commands to Insert", .tip = kTipInsert, .back = kPanelYellow});
  customList = table.AddIn<ColumnList>(customPanel, {.name = "List3", .place = {120, 240, 4815, 2910}, .font = Font::Calc}, 3);
  // The custom list runs from top 240 to 3150 (240 + 2910), so the field and both buttons at top
  // 3360 sit 210 twips below it.
  customField = table.AddIn<QLineEdit>(customPanel, {.name = "CustomAddTxt", .place = {120, 3360, 3135, 285}, .font = Font::Calc});
  addCustomButton = table.AddIn<QPushButton>(customPanel, {.name = "AddCustomCmd", .place = {3360, 3360, 735, 255}, .text = "Add"});
  deleteCustomButton = table.AddIn<QPushButton>(customPanel, {.name = "DeleteCustomFromList", .place = {4200, 3360, 735, 255}, .text = "Delete"});

  mathPanel = table.Add<QGroupBox>({.name = "FrameMath", .place = PanelPlace(3735), .text = "Math", .tip = kTipInsert, .back = kPanelYellow});
  // clang-format on

  aboutText->setFocusPolicy(Qt::NoFocus);
  // These names are what a screen reader announces. The about text takes no focus, so it is named
  // but never reached by Tab.
  aboutText->setAccessibleName(QStringLiteral("About Corvella"));
  symbolList->setAccessibleName(QStringLiteral("Symbols"));
  commandList->setAccessibleName(QStringLiteral("All commands"));
  customList->setAccessibleName(QStringLiteral("Custom commands"));
  customField->setAccessibleName(QStringLiteral("New custom command"));

  // Only the model and the click handling are set up here; the rows arrive through the Load
  // methods. The custom list gets neither here, because CustomPane's constructor calls ShowPalette
  // on it.
  symbolList->ShowPalette(PaletteList::MainSymbols, platform, copied);
  commandList->ShowPalette(PaletteList::Commands, platform, copied);
  // CustomPane is parented to customList and MathPane to mathPanel, so each is deleted with its
  // control. MathPane places its labels kPanelDrop (240) twips lower than in the math window.
  customPane = new CustomPane(customList, customField, addCustomButton, deleteCustomButton,
                              platform, folder, copied);
  mathPane = new MathPane(table, mathPanel, MathPane::kPanelDrop, platform, copied);
}

// The file's rows go into a fresh vector and replace the model's rows in one reset. This needs the
// full constructor: a default-constructed PalettePanels has null lists.
void PalettePanels::LoadSymbols(const std::filesystem::path& folder) {
  std::vector<std::string> rows;
  GetSymbolsFromDisk(folder, rows);
  symbolList->Rows().SetRows(std::move(rows));
}

// customPane->Load reads the custom list's own rows, so this call also needs the full constructor
// to have made customPane.
void PalettePanels::LoadCommandsAndCustom(const std::filesystem::path& folder) {
  std::vector<std::string> rows;
  GetCommandsFromDisk(folder, rows);
  commandList->Rows().SetRows(std::move(rows));
  customPane->Load();
}

}  // namespace corvella
