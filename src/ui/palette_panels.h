// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's right-hand panels other than the descriptions: about and
// the four palettes shown in the window where the description panel stands,
// one at a time. A palette's choice goes to the window's `copied`.

#include <filesystem>

#include "platform/platform.h"
#include "ui/palettes/palette_list.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvella {

class ControlTable;
class CustomPane;
class MathPane;

struct PalettePanels {
  PalettePanels() = default;
  PalettePanels(ControlTable& table, Platform& platform, const std::filesystem::path& folder,
                const InsertHook& copied);

  // The rows read at start-up: the symbols always, the commands and the
  // custom commands when the panels stand in for the palette windows.
  void LoadSymbols(const std::filesystem::path& folder);
  void LoadCommandsAndCustom(const std::filesystem::path& folder);

  QGroupBox* aboutPanel = nullptr;
  QPlainTextEdit* aboutText = nullptr;
  QGroupBox* symbolsPanel = nullptr;
  ColumnList* symbolList = nullptr;
  QGroupBox* commandsPanel = nullptr;
  ColumnList* commandList = nullptr;
  QGroupBox* customPanel = nullptr;
  ColumnList* customList = nullptr;
  QLineEdit* customField = nullptr;
  QPushButton* addCustomButton = nullptr;
  QPushButton* deleteCustomButton = nullptr;
  QGroupBox* mathPanel = nullptr;
  CustomPane* customPane = nullptr;
  MathPane* mathPane = nullptr;
};

}  // namespace corvella
