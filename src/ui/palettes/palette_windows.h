// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four insert palettes as windows of their own, shown beside the main
// window on tall screens, and where each window stands.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "platform/platform.h"
#include "ui/palettes/custom_pane.h"
#include "ui/palettes/math_pane.h"
#include "ui/palettes/palette_list.h"

namespace corvella {

enum class Palette { Symbols, Math, Custom, Commands };

// A screen taller than this has room for the palette windows beside the main
// window; a smaller one shows the palettes as panels inside it.
inline constexpr int kTallScreenTwips = 11500;
inline bool IsTallScreen(const Platform& platform) {
  return platform.ScreenHeightTwips() > kTallScreenTwips;
}

// A palette window. Closing it unloads it; it tells its owner at once, so the
// next button press loads it afresh even before the window is deleted.
class PaletteForm : public QWidget {
  Q_OBJECT
 public:
  PaletteForm(QWidget* parent, Qt::WindowFlags flags);
  // Makes the window a step smaller, so that it may fit where the screen has
  // less room; false when it cannot be smaller.
  virtual bool Shrink() { return false; }

 signals:
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The Symbols or the Commands window: one list that fills the window.
class ListForm : public PaletteForm {
  Q_OBJECT
 public:
  ListForm(Palette palette, Platform& platform, const std::filesystem::path& folder,
           const InsertHook& copied, QWidget* owner);
  // Grows the window, up to `room` pixels high, until the list shows every
  // row in its columns and needs no scrolling sideways.
  void GrowToShowAllRows(int room);
  // A line of rows less, down to a few lines.
  bool Shrink() override;
};

class MathForm : public PaletteForm {
  Q_OBJECT
 public:
  MathForm(Platform& platform, const InsertHook& copied);
};

class CustomForm : public PaletteForm {
  Q_OBJECT
 public:
  CustomForm(Platform& platform, const std::filesystem::path& folder, const InsertHook& copied,
             QWidget* owner);
};

// The palette windows of one main window. A window is loaded when it is first
// shown or shown again after the user closed it: it is built, fills its list
// and places itself beside the main window, from the outer sizes the other
// windows have at that moment; never over the main window nor off the screen,
// so a window the screen has no room for is not loaded. The main window
// closes all four once it may close itself.
class PaletteWindows : public QObject {
  Q_OBJECT
 public:
  PaletteWindows(QWidget* mainWindow, Platform& platform, std::filesystem::path folder,
                 InsertHook copied);
  ~PaletteWindows() override;

  // Loads the window if needed, then makes it visible; false, and nothing
  // shown, when the screen has no room for it beside the main window.
  bool Show(Palette palette);
  // Shows all four, in start-up order, once the main window is on the screen
  // and its frame is known.
  void ShowAllWhenMainWindowAppears();
  // Whether the start-up show waits for the main window to appear.
  bool StartUpShowPending() const { return showAllPending_; }
  // Closes the loaded windows and forgets a pending start-up show.
  void CloseAll();

  // The loaded windows; nullptr when not loaded.
  ListForm* Symbols() const { return symbols_; }
  MathForm* Math() const { return math_; }
  CustomForm* Custom() const { return custom_; }
  ListForm* Commands() const { return commands_; }

 signals:
  // A list of a window refused a row (ColumnList::refused).
  void refused(const QString& why);
  // A window was loaded, before it is first shown.
  void loaded(QWidget* form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ListForm* LoadSymbols();
  MathForm* LoadMath();
  CustomForm* LoadCustom();
  ListForm* LoadCommands();
  bool Show(Palette palette, bool activate);
  // The window, loaded first when it is not; nullptr when it has no room.
  QWidget* Loaded(Palette palette);
  void ShowAll();
  // Places a loaded window clear of the main window and the other palettes,
  // smaller if need be, and forgets it when the user closes it; deletes it
  // and returns nullptr when the screen has no such place.
  template <typename Form>
  Form* Adopt(QPointer<Form>& slot, Form* form, QPoint place);
  QSize OuterSize(QWidget* window) const;
  QPoint FromMain(int right, int down) const;
  int LoadedHeight(Palette palette);
  // The height the window manager's frame adds to a window.
  int FrameHeight() const;

  QWidget* main_;
  Platform& platform_;
  std::filesystem::path folder_;
  InsertHook copied_;
  QPointer<ListForm> symbols_;
  QPointer<MathForm> math_;
  QPointer<CustomForm> custom_;
  QPointer<ListForm> commands_;
  // Math windows have no parent (they are in the task bar), so they are
  // deleted here if the main window goes first.
  std::vector<QPointer<MathForm>> ownedMath_;
  bool showAllPending_ = false;
};

}  // namespace corvella
