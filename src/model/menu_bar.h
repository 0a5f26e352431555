// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu bar document: up to 8 menus of 10 entries with 8 descriptions each,
// the counters of what is in use and being edited, and the 19 texts of the
// main page's editing fields. Everything is 1-based, as the user counts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvella {

inline constexpr int kMenuPlaces = 9;  // 8 menus plus the scratch place 9
inline constexpr int kMaxMenus = 8;
inline constexpr int kItemPlaces = 12;  // 11 and 12 exist but always stay empty
inline constexpr int kEntries = 10;     // entries shown on the page
inline constexpr int kDescriptions = 8;

// Lengths of the typing fields; the records themselves hold any length.
inline constexpr std::size_t kTitleMaxLength = 25;
inline constexpr std::size_t kItemMaxLength = 35;
inline constexpr std::size_t kDescriptionMaxLength = 48;

class MenuRecord {
 public:
  // The menu's name. It keeps the name of the calculator statement that
  // shows it (Title "Alg"); the window labels it "Menu:" and calls an entry
  // "Title:", so code that speaks to the user says "menu name".
  std::string Title;

  std::string& Item(int e) { return items_[e - 1]; }
  const std::string& Item(int e) const { return items_[e - 1]; }

  // e = 1..10, n = 1..8
  std::string& Description(int e, int n) { return descriptions_[Index(e, n)]; }
  const std::string& Description(int e, int n) const { return descriptions_[Index(e, n)]; }

  bool operator==(const MenuRecord&) const = default;

 private:
  static std::size_t Index(int e, int n) {
    return static_cast<std::size_t>((e - 1) * kDescriptions + (n - 1));
  }
  std::array<std::string, kItemPlaces> items_{};
  std::array<std::string, kEntries * kDescriptions> descriptions_{};
};

// The 19 texts of the main page. Every text put in is cut to its field's
// length, as the window's fields cut it, so a long loaded text is shown cut.
class Page {
 public:
  const std::string& Title() const { return title_; }  // the menu name, as in MenuRecord
  const std::string& Item(int k) const { return items_[k - 1]; }
  const std::string& Description(int n) const { return descriptions_[n - 1]; }

  void SetTitle(std::string_view text);
  void SetItem(int k, std::string_view text);
  void SetDescription(int n, std::string_view text);

 private:
  std::string title_;
  std::array<std::string, kEntries> items_{};
  std::array<std::string, kDescriptions> descriptions_{};
};

class MenuBar {
 public:
  // p = 1..9
  MenuRecord& Menus(int p) { return menus_[p - 1]; }
  const MenuRecord& Menus(int p) const { return menus_[p - 1]; }

  MenuRecord SwapRecord;
  std::int16_t MenuCount = 0;
  std::int16_t CurrentMenu = 1;
  std::int16_t CurrentItem = 1;
  corvella::Page Page;

  void ClearFields();
  // Resets the document; place 9 and SwapRecord keep what they hold.
  void NewMenuBar();
  void StorePage();
  void ShowPage();
  void ShowDescriptions(int e);
  void StoreDescriptions();
  // Moves the editing to menu m (1..9) and its entry 1, or to entry e
  // (1..10) of the current menu.
  void GoToMenu(int m);
  void GoToEntry(int e);
  // A current menu beyond those in use becomes the last one in use (menu 1
  // when none is), its entry staying as it is.
  void KeepCurrentMenuInUse();
  // Puts a menu of this title after those in use and counts it; its number.
  int AddMenu(std::string_view title);
  // Counts menus 1..p as the ones in use (none for 0), as a reader does
  // once the menu at place p is read whole.
  void CountMenusUpTo(int p) { MenuCount = static_cast<std::int16_t>(p); }
  // Takes menus 1..8 and their count from another bar; place 9, the swap
  // record, the counters of the editing and the page stay as they are.
  void TakeMenusOf(const MenuBar& other);
  // The step rules; each returns whether it moved.
  bool NextMenu();
  bool PreviousMenu();

  // Rearranging; each returns whether it acted (its guard held).
  bool MoveMenuLeft();
  bool MoveMenuRight();
  bool MoveItemUp();
  bool MoveItemDown();
  bool DeleteCurrentMenu();

 private:
  void ExchangeMenus(int a, int b);
  void ExchangeItems(int a, int b);
  std::array<MenuRecord, kMenuPlaces> menus_{};
};

}  // namespace corvella
