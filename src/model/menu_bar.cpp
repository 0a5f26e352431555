// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/menu_bar.h"

#include <algorithm>
#include <utility>

namespace corvella {

namespace {

// A limit longer than the text keeps it whole, so only the field's maximum is enforced; a
// 30-character title becomes its first 25.
std::string Cut(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, limit));
}

}  // namespace

void Page::SetTitle(std::string_view text) { title_ = Cut(text, kTitleMaxLength); }

void Page::SetItem(int k, std::string_view text) { items_[k - 1] = Cut(text, kItemMaxLength); }

void Page::SetDescription(int n, std::string_view text) {
  descriptions_[n - 1] = Cut(text, kDescriptionMaxLength);
}

// Replaces the page with a default one, so all 19 texts become empty; the menus themselves are
// untouched.
void MenuBar::ClearFields() { Page = corvella::Page{}; }

void MenuBar::NewMenuBar() {
  ClearFields();
  MenuCount = 0;
  CurrentMenu = 1;
  CurrentItem = 1;
  for (int p = 1; p <= kMaxMenus; ++p) Menus(p) = MenuRecord{};
}

void MenuBar::GoToMenu(int m) {
  CurrentMenu = static_cast<std::int16_t>(m);
  CurrentItem = 1;
}

void MenuBar::GoToEntry(int e) { CurrentItem = static_cast<std::int16_t>(e); }

void MenuBar::KeepCurrentMenuInUse() {
  // Clamping MenuCount to 1..8 gives a target even with no menus in use: with MenuCount 0 a
  // current menu 4 becomes 1, with MenuCount 3 it becomes 3.
  const int last = std::clamp<int>(MenuCount, 1, kMaxMenus);
  if (CurrentMenu > last) CurrentMenu = static_cast<std::int16_t>(last);
}

int MenuBar::AddMenu(std::string_view title) {
  // The title is stored whole, not cut to the field's length; the returned number is the new
  // count.
  ++MenuCount;
  Menus(MenuCount).Title = title;
  return MenuCount;
}

void MenuBar::TakeMenusOf(const MenuBar& other) {
  for (int m = 1; m <= kMaxMenus; ++m) Menus(m) = other.Menus(m);
  MenuCount = other.MenuCount;
}

// Writes back the title and entries 1..10 only; descriptions go back through StoreDescriptions.
void MenuBar::StorePage() {
  MenuRecord& menu = Menus(CurrentMenu);
  menu.Title = Page.Title();
  for (int e = 1; e <= kEntries; ++e) menu.Item(e) = Page.Item(e);
  // Storing into the place just after those in use counts it: with MenuCount 2, storing menu 3
  // makes the count 3. Storing further out leaves the count as it is.
  if (CurrentMenu == MenuCount + 1) ++MenuCount;
}

void MenuBar::ShowPage() {
  const MenuRecord& menu = Menus(CurrentMenu);
  Page.SetTitle(menu.Title);
  for (int e = 1; e <= kEntries; ++e) Page.SetItem(e, menu.Item(e));
  // Always entry 1's descriptions: every caller makes entry 1 current around it.
  ShowDescriptions(1);
}

void MenuBar::ShowDescriptions(int e) {
  const MenuRecord& menu = Menus(CurrentMenu);
  for (int n = 1; n <= kDescriptions; ++n) Page.SetDescription(n, menu.Description(e, n));
}

void MenuBar::StoreDescriptions() {
  MenuRecord& menu = Menus(CurrentMenu);
  // The descriptions go to the current entry, so CurrentItem must name the entry whose
  // descriptions the page shows.
  for (int n = 1; n <= kDescriptions; ++n) menu.Description(CurrentItem, n) = Page.Description(n);
}

bool MenuBar::NextMenu() {
  // Stepping may reach the empty place just after the menus in use, where a new menu is typed.
  // With MenuCount 3, menu 4 can be reached but not left forward, and the step never goes past 8.
  if (CurrentMenu >= MenuCount + 1 || CurrentMenu >= kMaxMenus) return false;
  ++CurrentMenu;
  CurrentItem = 1;
  ShowPage();
  return true;
}

bool MenuBar::PreviousMenu() {
  if (CurrentMenu < 2) return false;
  --CurrentMenu;
  CurrentItem = 1;
  ShowPage();
  return true;
}

// Two menus change places through place 9, which keeps the copy afterwards.
// With 9 menus in use place 9 is a real menu, so a copy outside the table is
// used instead and nothing is lost.
void MenuBar::ExchangeMenus(int a, int b) {
  if (MenuCount < kMenuPlaces) {
    Menus(9) = Menus(a);
    Menus(a) = Menus(b);
    Menus(b) = Menus(9);
  } else {
    std::swap(Menus(a), Menus(b));
  }
}

bool MenuBar::MoveMenuLeft() {
  if (CurrentMenu < 2) return false;
  ExchangeMenus(CurrentMenu, CurrentMenu - 1);
  --CurrentMenu;
  return true;
}

bool MenuBar::MoveMenuRight() {
  // The page has boxes for menus 1 to 8 only, so menu 9 never becomes current.
  if (CurrentMenu >= MenuCount || CurrentMenu >= kMaxMenus) return false;
  // With MenuCount 3 a current menu 3 refuses, so menus only change places among those in use.
  ExchangeMenus(CurrentMenu, CurrentMenu + 1);
  ++CurrentMenu;
  return true;
}

// An entry travels with its descriptions, through SwapRecord, which keeps the copy.
void MenuBar::ExchangeItems(int c, int other) {
  MenuRecord& menu = Menus(CurrentMenu);
  // SwapRecord's slot c holds the copy; its other slots are not touched.
  SwapRecord.Item(c) = menu.Item(c);
  for (int n = 1; n <= kDescriptions; ++n) SwapRecord.Description(c, n) = menu.Description(c, n);
  menu.Item(c) = menu.Item(other);
  for (int n = 1; n <= kDescriptions; ++n) menu.Description(c, n) = menu.Description(other, n);
  menu.Item(other) = SwapRecord.Item(c);
  for (int n = 1; n <= kDescriptions; ++n)
    menu.Description(other, n) = SwapRecord.Description(c, n);
}

bool MenuBar::MoveItemUp() {
  if (CurrentItem < 2) return false;
  ExchangeItems(CurrentItem, CurrentItem - 1);
  --CurrentItem;
  return true;
}

bool MenuBar::MoveItemDown() {
  // Entry 10 cannot move down; empty entries move like any other.
  if (CurrentItem > kEntries - 1) return false;
  ExchangeItems(CurrentItem, CurrentItem + 1);
  ++CurrentItem;
  return true;
}

bool MenuBar::DeleteCurrentMenu() {
  // The empty place after the menus in use has nothing to delete.
  if (CurrentMenu > MenuCount) return false;
  // Menus after the current one move down one place with their descriptions. Deleting menu 2 of 4
  // copies 3 to 2 and 4 to 3, then clears 4.
  for (int p = CurrentMenu; p <= MenuCount - 1; ++p) {
    MenuRecord& to = Menus(p);
    const MenuRecord& from = Menus(p + 1);
    to.Title = from.Title;
    for (int e = 1; e <= kEntries; ++e) {
      to.Item(e) = from.Item(e);
      for (int n = 1; n <= kDescriptions; ++n) to.Description(e, n) = from.Description(e, n);
    }
  }
  MenuRecord& last = Menus(MenuCount);
  last.Title.clear();
  for (int e = 1; e <= kEntries; ++e) {
    last.Item(e).clear();
    for (int n = 1; n <= kDescriptions; ++n) last.Description(e, n).clear();
  }
  --MenuCount;
  // Editing returns to menu 1, entry 1; the page is not refreshed here.
  CurrentMenu = 1;
  CurrentItem = 1;
  return true;
}

}  // namespace corvella
