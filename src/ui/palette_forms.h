#pragma once

// The four insert palettes as windows of their own, shown beside the main
// window on tall screens, and the list handling they share with the main
// window's palette panels: every click puts a text on the clipboard, and the
// custom lists rewrite custom.txt on every Add and Delete.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/palette_lists.h"
#include "ui/main_form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvella {

class ClickLabel;
class ColumnList;

enum class Palette { Symbols, Math, Custom, Commands };

// A screen taller than this has room for the palette windows beside the main
// window; a smaller one shows the palettes as panels inside it.
inline constexpr int kTallScreenTwips = 11500;
inline bool IsTallScreen(const Platform& platform) {
  return platform.ScreenHeightTwips() > kTallScreenTwips;
}

// The bytes of every row, first to last.
std::vector<std::string> RowsOf(const QListWidget* list);
// Replaces the rows of the list; the list keeps the order given.
void ShowRows(QListWidget* list, const std::vector<std::string>& rows);
// The same for a symbol list, whose rows also tell in a tooltip which
// character a click inserts: its name and its calculator code.
void ShowSymbolRows(QListWidget* list, const std::vector<std::string>& rows, PaletteList kind);

// Told of each text a palette click put on the clipboard.
using CopiedText = std::function<void(const std::string& bytes)>;

// Empties the clipboard, puts the text on it and tells the one who listens.
void CopyToClipboard(Platform& platform, const std::string& text, const CopiedText& copied);
// Every click on a row, and Enter on the current row, copies the row's text.
void CopyRowsOnClick(Platform& platform, QListWidget* list, PaletteList kind, CopiedText copied);

// Wires a custom list with its field and its Add and Delete buttons; a
// custom.txt that cannot be written is reported and the list stays as it was.
void ConnectCustomList(Platform& platform, const std::filesystem::path& folder, QListWidget* list,
                       QLineEdit* addText, QPushButton* addButton, QPushButton* deleteButton,
                       CopiedText copied);

// A palette window. Closing it unloads it; it tells its owner at once, so the
// next button press loads it afresh even before the window is deleted.
class PaletteForm : public QWidget {
  Q_OBJECT
 public:
  PaletteForm(QWidget* parent, Qt::WindowFlags flags);

 signals:
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class SymbolsForm : public PaletteForm {
  Q_OBJECT
 public:
  SymbolsForm(Platform& platform, const std::filesystem::path& folder, const CopiedText& copied,
              QWidget* owner);
  ColumnList* List1 = nullptr;
};

class MathForm : public PaletteForm {
  Q_OBJECT
 public:
  MathForm(Platform& platform, const CopiedText& copied, QWidget* parent = nullptr);
  QWidget* FrameMath = nullptr;
  ControlArray<ClickLabel, 22, 69> Symbols;
};

class CustomForm : public PaletteForm {
  Q_OBJECT
 public:
  CustomForm(Platform& platform, const std::filesystem::path& folder, const CopiedText& copied,
             QWidget* owner);
  ColumnList* List1 = nullptr;
  QLineEdit* CustomAddTxt = nullptr;
  QPushButton* AddCustomCmd = nullptr;
  QPushButton* DeleteCustomFromList = nullptr;
};

class CommandsForm : public PaletteForm {
  Q_OBJECT
 public:
  CommandsForm(Platform& platform, const std::filesystem::path& folder, const CopiedText& copied,
               QWidget* owner);
  ColumnList* List1 = nullptr;
};

// The palette windows of one main window. A window is loaded when it is first
// shown or shown again after the user closed it: it is built, fills its list
// and places itself from the outer sizes the other windows have at that
// moment. Closing the main window closes all four.
class PaletteWindows : public QObject {
  Q_OBJECT
 public:
  PaletteWindows(QWidget* mainWindow, Platform& platform, std::filesystem::path folder,
                 CopiedText copied);
  ~PaletteWindows() override;

  // Loads the window if needed, then makes it visible.
  void Show(Palette palette);
  // Shows all four, in start-up order, once the main window is on the screen
  // and its frame is known.
  void ShowAllWhenMainWindowAppears();
  void CloseAll();

  // The loaded windows; nullptr when not loaded.
  SymbolsForm* Symbols() const { return symbols_; }
  MathForm* Math() const { return math_; }
  CustomForm* Custom() const { return custom_; }
  CommandsForm* Commands() const { return commands_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SymbolsForm* LoadSymbols();
  MathForm* LoadMath();
  CustomForm* LoadCustom();
  CommandsForm* LoadCommands();
  void Show(Palette palette, bool activate);
  void ShowAll();
  // Places a loaded window, forgets it when the user closes it.
  template <typename Form>
  Form* Adopt(QPointer<Form>& slot, Form* form, QPoint place);
  QSize OuterSize(QWidget* window) const;

  QWidget* main_;
  Platform& platform_;
  std::filesystem::path folder_;
  CopiedText copied_;
  QPointer<SymbolsForm> symbols_;
  QPointer<MathForm> math_;
  QPointer<CustomForm> custom_;
  QPointer<CommandsForm> commands_;
  // Math windows have no parent (they are in the task bar), so they are
  // deleted here if the main window goes first.
  std::vector<QPointer<MathForm>> ownedMath_;
  bool showAllPending_ = false;
};

}  // namespace corvella
