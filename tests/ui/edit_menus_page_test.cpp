// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit Menus page driven as a user drives it: opened from the button and
// from the menu bar, boxes and list rows clicked, the buttons pressed, and
// the document, the library, master.txt and the main page checked after.

#include "ui/edit_menus_page.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../storage/file_size_limit.h"
#include "model/program_builder.h"
#include "platform/shown_text.h"
#include "storage/master_library.h"
#include "storage/seq_records.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

// The tests take a box as the current one only when its Text colour equals this exact value, so
// any other shade of red counts as not current.
const QColor kRedText(0xFF, 0, 0);

// Reads the Text role of the box's palette, the colour of typed text, and not the WindowText role
// that the looks test checks on Label7.
bool IsRed(const QWidget* box) { return box->palette().color(QPalette::Text) == kRedText; }

// The index of the only red box of a row, 0 when none is, -1 when several are.
template <typename Array>
int RedBox(const Array& boxes) {
  // Zero doubles as "none found", so the result is clear only while kFirst is above zero. Example:
  // with menu boxes 1 to 8 and only box 3 red, red becomes 3 and 3 is returned; if box 5 is also
  // red, the second hit sees red already set and returns -1.
  int red = 0;
  for (int k = Array::kFirst; k <= Array::kLast; ++k) {
    if (!IsRed(boxes(k))) continue;
    // Stops at the second red box, because a page that marks two boxes as current is itself a
    // failure the caller should see.
    if (red != 0) return -1;
    red = k;
  }
  return red;
}

// Collects the shown text of every box from kFirst to kLast in order, so the list always has one
// string per box, empty ones included. The tests compare these lists with eight strings for the
// menu boxes and ten for the entry boxes.
template <typename Array>
QStringList Texts(const Array& boxes) {
  QStringList texts;
  for (int k = Array::kFirst; k <= Array::kLast; ++k) texts << boxes(k)->text();
  return texts;
}

// A menu as the tests give it: its name and entries; every entry e of it
// gets the descriptions "<entry>.1" ... "<entry>.8".
struct MenuSpec {
  // Goes into the menu's Title, the text its menu box shows.
  std::string title;
  // Entry k of the vector becomes entry k+1 of the menu. An empty string keeps its place, leaving
  // that entry empty and without descriptions, which lets a test build a gap.
  std::vector<std::string> entries;
};

// Writes menus[i] into slot i+1 of the bar and sets MenuCount last, to the vector's size. Slots
// above that size and entries past each given list are not cleared. Example: {{"A", {"a1"}}, {"B",
// {}}} sets MenuCount to 2, Menus(1).Item(1) to "a1" and its descriptions to "a1.1" and onward.
void Fill(MenuBar& bar, const std::vector<MenuSpec>& menus) {
  for (std::size_t i = 0; i < menus.size(); ++i) {
    MenuRecord& menu = bar.Menus(static_cast<int>(i) + 1);
    menu.Title = menus[i].title;
    for (std::size_t e = 0; e < menus[i].entries.size(); ++e) {
      const int entry = static_cast<int>(e) + 1;
      menu.Item(entry) = menus[i].entries[e];
      // An empty entry gets no descriptions, so its description fields keep whatever the bar
      // already held.
      if (menus[i].entries[e].empty()) continue;
      for (int n = 1; n <= kDescriptions; ++n)
        menu.Description(entry, n) = menus[i].entries[e] + "." + std::to_string(n);
    }
  }
  // Set from the vector's size alone, so nine specs give nine menus, as barOfNineMenusLosesNone
  // needs.
  bar.MenuCount = static_cast<std::int16_t>(menus.size());
}

// One library record as WriteRecord encodes it: the name, then prefix.1 to prefix.8 as its
// descriptions. The name and the prefix are separate so two records can share a name and still be
// told apart by their descriptions, as the two "Solve" records are.
std::string MasterRecord(const std::string& name, const std::string& prefix) {
  std::string out;
  WriteRecord(out, {name, prefix + ".1", prefix + ".2", prefix + ".3", prefix + ".4", prefix + ".5",
                    prefix + ".6", prefix + ".7", prefix + ".8"});
  return out;
}

// The texts the description boxes should show for a record built with this prefix, numbered 1 to
// kDescriptions in order.
QStringList DescriptionsOf(const std::string& prefix) {
  QStringList texts;
  for (int n = 1; n <= kDescriptions; ++n)
    texts << QString::fromStdString(prefix + ".") + QString::number(n);
  return texts;
}

// What the library's description boxes show once the list has no rows left.
const QStringList kNoDescriptions = {"", "", "", "", "", "", "", ""};

}  // namespace

using test::ClickRow;
using test::Twips;
// The list's row texts in the order the list shows them.
QStringList Rows(const QListWidget* list) { return test::Texts(list); }

// QTEST_MAIN runs every private slot as a test function. Each slot ending in _data supplies rows
// to the slot of the same name without the suffix, and that slot runs once per row.
class EditMenusPageTest : public test::WindowTest {
  Q_OBJECT

 public:
  EditMenusPageTest() : WindowTest(true) {}

 private slots:
  void placesCaptionsAndTooltips_data();
  void placesCaptionsAndTooltips();
  void looks();
  void openingStoresTheFieldBeingEdited_data();
  void openingStoresTheFieldBeingEdited();
  void tabStaysOnThePage();
  void clicksOnUnusedMenuAndEmptyEntryChangeNothing();
  void movingMenusKeepsTheEntryNumber();
  void movingEntriesTakesTheirDescriptions();
  void deletingAMenuShowsMenuOne();
  void barOfNineMenusLosesNone();
  void libraryListIsSortedAndKeepsDuplicates();
  void insertingBothWays();
  void insertAsksBeforeReplacingEntry10_data();
  void insertAsksBeforeReplacingEntry10();
  void failedSaveMasterIsShownAndLosesNothing();
  void editingFinishedRebuildsInTheNewOrder();

 private:
  // The page's controls under their control names.
  EditMenusControls page() const { return EditMenusControls(ui().FrameMove); }
  // Reads master.txt through the fixture's Read, so the bytes can be compared exactly with records
  // built by MasterRecord.
  std::string ReadMasterFile() const { return Read("master.txt"); }
  void WriteMasterFile(const std::string& bytes) const { Write("master.txt", bytes); }
  void Open();
  void TypeMenu(const QString& name, const QStringList& entries);
};

// Opens the page with Command11, the main page's button for it. A failed QVERIFY returns from Open
// alone, so the calling test keeps running after the failure is recorded.
void EditMenusPageTest::Open() {
  test::Click(ui().Command11);
  QVERIFY(ui().FrameMove->isVisible());
}

// Types into the main page's Title box and then into Item(1), Item(2) and so on, in that order.
// The text goes to whichever menu is current, and entries past the list are not touched.
void EditMenusPageTest::TypeMenu(const QString& name, const QStringList& entries) {
  test::Click(ui().Title);
  test::Type(name);
  for (int k = 0; k < entries.size(); ++k) {
    test::Click(ui().Item(k + 1));
    test::Type(entries[k]);
  }
}

// Each row gives a control name, its geometry as Twips converts it, its caption and its tooltip.
// Arrays are checked by their first and last boxes only: MoveMenu_1 and _8, MoveItem_1 and _10,
// MasterItemDsc_1 and _8. An empty tooltip means the control must have none.
void EditMenusPageTest::placesCaptionsAndTooltips_data() {
  // Shared by the menu boxes and the entry boxes, which carry the same hint.
  const QString tipMove =
      "Click on Menu or Item to Move - Click Editing Finished when finished to return to the "
      "main page.";
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tooltip");
  QTest::newRow("Label6") << "Label6" << Twips(3960, 360, 1095, 255) << "Move Menus"
                          << "";
  QTest::newRow("MoveMenu_1") << "MoveMenu_1" << Twips(120, 720, 1095, 285) << "" << tipMove;
  QTest::newRow("MoveMenu_8") << "MoveMenu_8" << Twips(7680, 720, 1095, 285) << "" << tipMove;
  QTest::newRow("Move_Left") << "Move_Left" << Twips(3480, 1080, 975, 255) << "Move Left"
                             << "First click on a menu to move, then click here to move left";
  QTest::newRow("Move_Right") << "Move_Right" << Twips(4560, 1080, 975, 255) << "Move Right"
                              << "First click on a menu to move, then click here to move right";
  QTest::newRow("Delete_Current_Menu")
      << "Delete_Current_Menu" << Twips(7080, 1080, 1695, 255) << "Delete Current Menu"
      << "First click on the menu to delete and click here to delete current menu and all items "
         "for the menu.";
  QTest::newRow("Label5") << "Label5" << Twips(840, 2040, 1095, 255) << "Move Items"
                          << "";
  QTest::newRow("MoveItem_1") << "MoveItem_1" << Twips(240, 2280, 2055, 285) << "" << tipMove;
  QTest::newRow("MoveItem_10") << "MoveItem_10" << Twips(240, 4440, 2055, 285) << "" << tipMove;
  const QString tipUpDown =
      "First click on the item to move, then click here to move item up or down";
  QTest::newRow("Move_Up") << "Move_Up" << Twips(720, 4800, 1095, 255) << "Move Up" << tipUpDown;
  QTest::newRow("Move_Down") << "Move_Down" << Twips(720, 5160, 1095, 255) << "Move Down"
                             << tipUpDown;
  QTest::newRow("InsertMasterCmd")
      << "InsertMasterCmd" << Twips(3000, 3120, 1215, 255) << "Insert Item -->"
      << "Insert item from current menu to Master Item List";
  QTest::newRow("InsertItemCmd") << "InsertItemCmd" << Twips(3000, 3600, 1215, 255)
                                 << "<-- Insert Item"
                                 << "Insert item from master list to current menu";
  QTest::newRow("Label9") << "Label9" << Twips(5160, 2040, 1575, 255) << "Master Item List"
                          << "";
  QTest::newRow("MasterItemList")
      << "MasterItemList" << Twips(4800, 2280, 2055, 2370) << ""
      << "Master Item List is used to save any items that you wish to transfer from menu to menu";
  QTest::newRow("Label10") << "Label10" << Twips(7440, 2040, 1215, 255) << "Descriptions"
                           << "";
  QTest::newRow("MasterItemDsc_1") << "MasterItemDsc_1" << Twips(6960, 2280, 2055, 285) << ""
                                   << "Description of items in Master Item List";
  QTest::newRow("MasterItemDsc_8") << "MasterItemDsc_8" << Twips(6960, 3960, 2055, 285) << ""
                                   << "Description of items in Master Item List";
  QTest::newRow("SaveMaster") << "SaveMaster" << Twips(4680, 4800, 1095, 255) << "Save Master"
                              << "Save master item file";
  QTest::newRow("DeleteMasterItem")
      << "DeleteMasterItem" << Twips(6000, 4800, 975, 255) << "Delete"
      << "Highlight a Master Item and then delete.  Must be saved to transfer changes to disk.";
  QTest::newRow("Label7") << "Label7" << Twips(120, 5880, 2775, 375)
                          << "Click on Menu or Item to Move.  Current Menu or Item in RED"
                          << "";
  QTest::newRow("Menu_Move_Finished")
      << "Menu_Move_Finished" << Twips(3480, 5880, 2055, 375) << "Editing Finished"
      << "Click here to return to the main menu.";
}

void EditMenusPageTest::placesCaptionsAndTooltips() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(QString, caption);
  QFETCH(QString, tooltip);
  // findChild also searches grandchildren, so the next checks require the control to be a direct
  // child of FrameMove.
  auto* control = ui().FrameMove->findChild<QWidget*>(name);
  QVERIFY2(control, qPrintable(name));
  QCOMPARE(control->parentWidget(), ui().FrameMove);
  QCOMPARE(control->geometry(), place);
  // A control that is not a button, a label or a line edit, such as the list, leaves this empty,
  // so its row must give an empty caption.
  QString shown;
  if (auto* button = qobject_cast<QPushButton*>(control)) shown = button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
  if (auto* box = qobject_cast<QLineEdit*>(control)) shown = box->text();
  // For the read-only boxes the caption is their text, which is empty because no menu has been
  // shown yet.
  QCOMPARE(shown, caption);
  QCOMPARE(control->toolTip(), tooltip);
}

void EditMenusPageTest::looks() {
  // The menu and entry boxes are read-only, so they are changed only by clicks and the move
  // buttons, never by typing.
  const EditMenusControls& p = page();
  for (int k = 1; k <= kMaxMenus; ++k) {
    QVERIFY(p.MoveMenu(k)->isReadOnly());
    QVERIFY(p.MoveMenu(k)->alignment() & Qt::AlignHCenter);
    // value(0) gives an empty string when the font lists no family, so a missing family fails the
    // compare instead of crashing.
    QCOMPARE(p.MoveMenu(k)->font().families().value(0), QString("DejaVu Sans Mono"));
  }
  for (int k = 1; k <= kEntries; ++k) {
    QVERIFY(p.MoveItem(k)->isReadOnly());
    QCOMPARE(p.MoveItem(k)->font().families().value(0), QString("DejaVu Sans Mono"));
  }
  for (int n = 1; n <= kDescriptions; ++n) QVERIFY(p.MasterItemDsc(n)->isReadOnly());
  QCOMPARE(p.MasterItemList->font().families().value(0), QString("DejaVu Sans Mono"));
  // Sorting is off in the widget, so the sorted order checked by
  // libraryListIsSortedAndKeepsDuplicates must come from the page itself.
  QVERIFY(!p.MasterItemList->isSortingEnabled());

  for (QLabel* heading : {p.Label5, p.Label6, p.Label9, p.Label10}) {
    QCOMPARE(heading->font().families().value(0), QString("MS Sans Serif"));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(heading->backgroundRole()), QColor(0xFF, 0xFF, 0x80));
  }
  // Label7 explains the red marking, so it is painted in the same red that IsRed tests for.
  QCOMPARE(p.Label7->palette().color(QPalette::WindowText), kRedText);
  QVERIFY(p.Label7->font().bold());
  // An exact compare of a floating point size. It holds because the size is set and read as the
  // same value.
  QCOMPARE(p.Menu_Move_Finished->font().pointSizeF(), 9.75);
  QVERIFY(p.Menu_Move_Finished->font().bold());
}

void EditMenusPageTest::openingStoresTheFieldBeingEdited_data() {
  // The rows cover the button with an entry being typed, and the menu bar entry with either an
  // entry or a description being typed.
  QTest::addColumn<bool>("fromMenuBar");
  QTest::addColumn<bool>("inDescription");
  QTest::newRow("button, entry") << false << false;
  QTest::newRow("menu entry, entry") << true << false;
  QTest::newRow("menu entry, description") << true << true;
}

// Menu 3 is being typed when the page opens: what was typed goes into menu 3,
// menu 1 stays as it was, and the page starts on menu 1 and entry 1.
void EditMenusPageTest::openingStoresTheFieldBeingEdited() {
  QFETCH(bool, fromMenuBar);
  QFETCH(bool, inDescription);
  // Command3 is pressed after menus A and B, and the check below shows that this brings
  // CurrentMenu from 1 to 3.
  TypeMenu("A", {"a1"});
  test::Click(ui().Command3);
  TypeMenu("B", {"b1"});
  test::Click(ui().Command3);
  // Menu C is still only typed and not stored. Its last field, c2 or d2, still has focus when the
  // page opens.
  TypeMenu("C", {"c1", "c2"});
  if (inDescription) {
    test::Click(ui().Description(2));
    test::Type("d2");
  }
  QCOMPARE(doc().CurrentMenu, 3);
  // A copy of menu 1 is taken before opening, to show that opening writes only into the current
  // menu.
  const MenuRecord menuOne = doc().Menus(1);

  if (fromMenuBar) {
    QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().Move_Menu));
  } else {
    test::Click(ui().Command11);
  }

  // Opening stores what was typed into menu 3: c2 always, and the description d2 only in the row
  // that typed it.
  QCOMPARE(doc().Menus(3).Item(2), std::string("c2"));
  QCOMPARE(doc().Menus(3).Description(2, 2), std::string(inDescription ? "d2" : ""));
  QVERIFY(doc().Menus(1) == menuOne);
  QCOMPARE(doc().MenuCount, 3);

  QVERIFY(ui().FrameMove->isVisible());
  QVERIFY(!ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().Text2->isVisible());
  // The page always starts on menu 1 and entry 1, whichever menu was current on the main page.
  QCOMPARE(doc().CurrentMenu, 1);
  QCOMPARE(doc().CurrentItem, 1);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "B", "C", "", "", "", "", ""}));
  // The entry boxes show menu 1's entries, because the page starts there and not on menu 3.
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "", "", "", "", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveMenu), 1);
  QCOMPARE(RedBox(page().MoveItem), 1);
  QCOMPARE(test::FocusName(), QString("MoveMenu_1"));
  // While the page is open, every one of these menu bar actions is disabled.
  // editingFinishedRebuildsInTheNewOrder checks the same actions enabled again afterwards.
  for (QAction* entry :
       {ui().NextMenubar, ui().PreviousMenubar, ui().Move_Menu, ui().clipboardmenubar,
        ui().exportmenubar, ui().sendmenubar, ui().importmenubar, ui().importclipboardmenubar,
        ui().NewMenubar, ui().aboutmenu, ui().SaveMenubar, ui().LoadMenubar, ui().ExitMenubar})
    QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
}

// The main page's fields lie beneath the page; reaching one by Tab would
// store its stale text into whichever menu is current.
void EditMenusPageTest::tabStaysOnThePage() {
  EditDoc([&](MenuBar& bar) { Fill(bar, {{"A", {"a1"}}, {"B", {"b1"}}}); });
  // Puts the bar on the main page, so its fields beneath the page hold text that a stray Tab could
  // store.
  form_->ShowSession();
  Open();
  // Menu 2 is chosen so that a store caused by a Tab would land in menu 2, whose copy is compared
  // after the walk.
  test::Click(page().MoveMenu(2));
  const MenuRecord menuTwo = doc().Menus(2);

  // The expected Tab order in full. Move_Right comes before Move_Left, the entry boxes come after
  // Editing Finished, and the list ends with MoveMenu_1 again, which proves the order wraps
  // around.
  QStringList expected;
  for (int k = 1; k <= 8; ++k) expected << QString("MoveMenu_%1").arg(k);
  expected << "Move_Right"
           << "Move_Left"
           << "Menu_Move_Finished";
  for (int k = 1; k <= 10; ++k) expected << QString("MoveItem_%1").arg(k);
  expected << "Move_Down"
           << "Move_Up"
           << "Delete_Current_Menu"
           << "MasterItemList";
  // The master entry's descriptions only show it: Tab passes them by.
  expected << "InsertItemCmd"
           << "InsertMasterCmd"
           << "SaveMaster"
           << "DeleteMasterItem"
           << "MoveMenu_1";

  // Focus starts on MoveMenu_2 after the click, and Shift+Tab steps back to MoveMenu_1, the first
  // name expected. The list holds 30 names (8 + 3 + 10 + 4 + 5), so 29 Tabs follow. The last one
  // must land on MoveMenu_1 again.
  test::PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  QStringList walked = {test::FocusName()};
  for (int step = 1; step < expected.size(); ++step) {
    test::PressKey(Qt::Key_Tab);
    walked << test::FocusName();
  }
  QCOMPARE(walked, expected);
  // Shift+Tab from MoveMenu_1 wraps backwards to the last control in the order.
  test::PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(test::FocusName(), QString("DeleteMasterItem"));
  // A full round of Tab presses left menu 2 and the current menu as they were.
  QVERIFY(doc().Menus(2) == menuTwo);
  QCOMPARE(doc().CurrentMenu, 2);
  // Space on a menu box chooses it, as a click does.
  test::PressKey(Qt::Key_Tab);
  QCOMPARE(test::FocusName(), QString("MoveMenu_1"));
  test::PressKey(Qt::Key_Space);
  QCOMPARE(doc().CurrentMenu, 1);
  QVERIFY(IsRed(page().MoveMenu(1)) && !IsRed(page().MoveMenu(2)));
}

// Only four menus exist, and menu B has three entries.
void EditMenusPageTest::clicksOnUnusedMenuAndEmptyEntryChangeNothing() {
  EditDoc([&](MenuBar& bar) {
    Fill(bar, {{"A", {"a1"}}, {"B", {"b1", "b2", "b3"}}, {"C", {}}, {"D", {}}});
  });
  Open();
  test::Click(page().MoveMenu(2));
  test::Click(page().MoveItem(3));
  QCOMPARE(doc().CurrentMenu, 2);
  QCOMPARE(doc().CurrentItem, 3);

  // Menu box 6 is unused and entry 5 of menu B is empty, so both clicks are ignored: the selection
  // and the red boxes stay on menu 2 and entry 3.
  test::Click(page().MoveMenu(6));
  test::Click(page().MoveItem(5));
  QCOMPARE(doc().CurrentMenu, 2);
  QCOMPARE(doc().CurrentItem, 3);
  QCOMPARE(RedBox(page().MoveMenu), 2);
  QCOMPARE(RedBox(page().MoveItem), 3);
  QCOMPARE(Texts(page().MoveItem), QStringList({"b1", "b2", "b3", "", "", "", "", "", "", ""}));

  // A click on a used menu starts on its first entry.
  test::Click(page().MoveMenu(4));
  QCOMPARE(doc().CurrentMenu, 4);
  QCOMPARE(doc().CurrentItem, 1);
  QCOMPARE(RedBox(page().MoveMenu), 4);
  QCOMPARE(RedBox(page().MoveItem), 1);
  // Menu D has no entries, yet entry 1 is still current and red with all ten boxes empty.
  QCOMPARE(Texts(page().MoveItem), QStringList({"", "", "", "", "", "", "", "", "", ""}));
}

void EditMenusPageTest::movingMenusKeepsTheEntryNumber() {
  EditDoc([&](MenuBar& bar) {
    Fill(bar, {{"A", {"a1"}}, {"B", {"b1", "b2", "b3"}}, {"C", {"c1"}}, {"D", {"d1"}}});
  });
  Open();
  // Move_Left on menu 1 has no place to go and changes nothing.
  test::Click(page().MoveMenu(1));
  test::Click(page().Move_Left);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "B", "C", "D", "", "", "", ""}));

  test::Click(page().MoveMenu(2));
  test::Click(page().MoveItem(3));
  // Swaps B and A. The selection follows B into slot 1 and keeps entry 3, and B's descriptions
  // move with it, so slot 1 now holds b3.8.
  test::Click(page().Move_Left);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"B", "A", "C", "D", "", "", "", ""}));
  QCOMPARE(Texts(page().MoveItem), QStringList({"b1", "b2", "b3", "", "", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveMenu), 1);
  QCOMPARE(RedBox(page().MoveItem), 3);
  QCOMPARE(doc().Menus(1).Description(3, 8), std::string("b3.8"));

  // Worked order: B,A,C,D becomes A,B,C,D, then A,C,B,D, then A,C,D,B. The fourth press finds B in
  // slot 4, the last menu in use, and does nothing, even though slots 5 to 8 are empty.
  test::Click(page().Move_Right);
  test::Click(page().Move_Right);
  test::Click(page().Move_Right);
  test::Click(page().Move_Right);  // already the last menu in use
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "C", "D", "B", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveMenu), 4);
  QCOMPARE(doc().CurrentMenu, 4);
  QCOMPARE(doc().MenuCount, 4);
}

void EditMenusPageTest::movingEntriesTakesTheirDescriptions() {
  EditDoc([&](MenuBar& bar) { Fill(bar, {{"A", {"a1", "a2", "a3", "a4"}}}); });
  Open();
  // The page opens on entry 1, so Move_Up acts on entry 1.
  test::Click(page().Move_Up);  // entry 1 goes nowhere
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "a2", "a3", "a4", "", "", "", "", "", ""}));

  test::Click(page().MoveItem(2));
  // Swaps entries 2 and 3 together with all their descriptions, and the selection follows a2 to
  // place 3.
  test::Click(page().Move_Down);
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "a3", "a2", "a4", "", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveItem), 3);
  for (int n = 1; n <= kDescriptions; ++n) {
    QCOMPARE(doc().Menus(1).Description(3, n), "a2." + std::to_string(n));
    QCOMPARE(doc().Menus(1).Description(2, n), "a3." + std::to_string(n));
  }

  // Into an empty place, leaving a gap.
  test::Click(page().MoveItem(4));
  // a4 moves into empty place 5 and leaves place 4 empty, with no descriptions.
  test::Click(page().Move_Down);
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "a3", "a2", "", "a4", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveItem), 5);
  QCOMPARE(doc().Menus(1).Description(4, 1), std::string());
  QCOMPARE(doc().Menus(1).Description(5, 1), std::string("a4.1"));

  // Moving up from 5 fills the gap again, and the selection follows to place 4.
  test::Click(page().Move_Up);
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "a3", "a2", "a4", "", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveItem), 4);
}

void EditMenusPageTest::deletingAMenuShowsMenuOne() {
  EditDoc([&](MenuBar& bar) {
    Fill(bar, {{"A", {"a1"}}, {"B", {"b1", "b2"}}, {"C", {"c1"}}, {"D", {"d1"}}});
  });
  Open();
  // Entry 2 is chosen first, to show that deleting a menu does not keep the entry number.
  test::Click(page().MoveMenu(2));
  test::Click(page().MoveItem(2));
  // Removes B and its entries. C and D shift down one slot, slot 4 becomes a default MenuRecord,
  // and the selection returns to menu 1 and entry 1.
  test::Click(page().Delete_Current_Menu);
  QCOMPARE(doc().MenuCount, 3);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "C", "D", "", "", "", "", ""}));
  QCOMPARE(Texts(page().MoveItem), QStringList({"a1", "", "", "", "", "", "", "", "", ""}));
  QCOMPARE(RedBox(page().MoveMenu), 1);
  QCOMPARE(RedBox(page().MoveItem), 1);
  QVERIFY(doc().Menus(4) == MenuRecord{});

  // Deleting every menu leaves a bar with nothing to click.
  for (int i = 0; i < 4; ++i) test::Click(page().Delete_Current_Menu);
  QCOMPARE(doc().MenuCount, 0);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"", "", "", "", "", "", "", ""}));
  // Box 1 stays red even though every menu box is empty.
  QCOMPARE(RedBox(page().MoveMenu), 1);
}

// Nine menus come only from an over-long file: the page shows and selects the
// first eight, and no move or delete loses the ninth.
void EditMenusPageTest::barOfNineMenusLosesNone() {
  EditDoc([&](MenuBar& bar) {
    Fill(bar, {{"A", {"a1"}},
               {"B", {}},
               {"C", {}},
               {"D", {}},
               {"E", {}},
               {"F", {}},
               {"G", {"g1"}},
               {"H", {"h1"}},
               {"I", {"i1"}}});
  });
  Open();
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "B", "C", "D", "E", "F", "G", "H"}));

  test::Click(page().MoveMenu(8));
  test::Click(page().Move_Right);
  QCOMPARE(doc().CurrentMenu, 8);
  QCOMPARE(RedBox(page().MoveMenu), 8);

  // Swaps G and H in slots 7 and 8, and leaves slot 9 untouched.
  test::Click(page().Move_Left);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "B", "C", "D", "E", "F", "H", "G"}));
  QCOMPARE(doc().Menus(9).Title, std::string("I"));
  QCOMPARE(doc().Menus(9).Item(1), std::string("i1"));

  test::Click(page().MoveMenu(8));
  test::Click(page().Delete_Current_Menu);
  QCOMPARE(doc().MenuCount, 8);
  QCOMPARE(Texts(page().MoveMenu), QStringList({"A", "B", "C", "D", "E", "F", "H", "I"}));
  QCOMPARE(doc().Menus(8).Item(1), std::string("i1"));
}

// master.txt holds b, Solve, a, Solve: the list shows them sorted with the
// duplicate, and every lookup by name finds the first Solve.
void EditMenusPageTest::libraryListIsSortedAndKeepsDuplicates() {
  // The file order is b, Solve with descriptions "first", a, then Solve with descriptions
  // "second".
  WriteMasterFile(MasterRecord("b", "b") + MasterRecord("Solve", "first") + MasterRecord("a", "a") +
                  MasterRecord("Solve", "second"));
  form_->session().LoadLibrary();
  Open();
  QListWidget* list = page().MasterItemList;
  // "a" and "b" come before "Solve". In byte order upper-case S sorts first, so the list is not
  // ordered by byte value.
  QCOMPARE(Rows(list), QStringList({"a", "b", "Solve", "Solve"}));
  // The page opens with row 0 selected, and its descriptions already shown.
  QCOMPARE(list->currentRow(), 0);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("a"));

  // Row 3 is the second Solve in the list, yet "first" descriptions appear, because the name
  // lookup always finds the first record with that name.
  ClickRow(list, 3);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("first"));
  ClickRow(list, 1);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("b"));

  ClickRow(list, 3);
  // The remaining Solve then shows "second", so this delete removed the record named by the
  // lookup, the "first" one. The selection then resets to row 0.
  test::Click(page().DeleteMasterItem);
  QCOMPARE(Rows(list), QStringList({"a", "b", "Solve"}));
  QCOMPARE(list->currentRow(), 0);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("a"));
  ClickRow(list, 2);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("second"));

  // Three more deletes empty the list, because each one removes the row that is reselected after
  // the previous delete.
  for (int i = 0; i < 3; ++i) test::Click(page().DeleteMasterItem);
  QCOMPARE(list->count(), 0);
  QCOMPARE(Texts(page().MasterItemDsc), kNoDescriptions);
  // A delete on an empty list does nothing, and the library count stays at 0.
  test::Click(page().DeleteMasterItem);  // nothing left to delete
  QCOMPARE(form_->session().Library().MasterListCount, 0);
}

void EditMenusPageTest::insertingBothWays() {
  EditDoc([&](MenuBar& bar) {
    Fill(bar,
         {{"A", {"x", "y"}}, {"B", {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10"}}});
  });
  Open();
  test::Click(page().MoveItem(2));
  // Copies entry y with its descriptions into the library. The second press finds a record with
  // that name and adds nothing, so the list keeps one row.
  test::Click(page().InsertMasterCmd);
  test::Click(page().InsertMasterCmd);  // already in the library
  QCOMPARE(Rows(page().MasterItemList), QStringList({"y"}));
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("y"));
  test::Click(page().MoveItem(1));
  test::Click(page().InsertMasterCmd);
  QCOMPARE(Rows(page().MasterItemList), QStringList({"x", "y"}));
  // After x is added, row 0 is selected, and here that row is also the new x.
  QCOMPARE(page().MasterItemList->currentRow(), 0);
  QCOMPARE(Texts(page().MasterItemDsc), DescriptionsOf("x"));
  QCOMPARE(form_->session().Library().MasterListCount, 2);

  // Into entry 10 of menu B, whatever it held, once the user says so.
  test::Click(page().MoveMenu(2));
  // Menu B has all ten entries filled. Row 1 is y, and one Replace answer is queued for the
  // question that must follow.
  ClickRow(page().MasterItemList, 1);
  platform_->answers = {"Replace"};
  test::Click(page().InsertItemCmd);
  // Exactly one question was asked, because entry 10 held b10.
  QCOMPARE(platform_->questions.size(), std::size_t{1});
  QCOMPARE(page().MoveItem(10)->text(), QString("y"));
  QCOMPARE(RedBox(page().MoveItem), 10);
  QCOMPARE(doc().CurrentItem, 10);
  for (int n = 1; n <= kDescriptions; ++n)
    QCOMPARE(doc().Menus(2).Description(10, n), "y." + std::to_string(n));

  // A menu without a name takes nothing, and an empty entry gives nothing.
  test::Click(page().Delete_Current_Menu);
  test::Click(page().Delete_Current_Menu);
  QCOMPARE(doc().MenuCount, 0);
  // With no menu, Insert Item writes nothing into entry 10, and Insert Item --> from the empty
  // entry 1 adds nothing to the library, which keeps its two records.
  test::Click(page().InsertItemCmd);
  test::Click(page().InsertMasterCmd);
  QCOMPARE(doc().Menus(1).Item(10), std::string());
  QCOMPARE(RedBox(page().MoveItem), 1);
  QCOMPARE(form_->session().Library().MasterListCount, 2);
}

void EditMenusPageTest::insertAsksBeforeReplacingEntry10_data() {
  // The text of entry 10 as the window shows it. The test stores it with TextToBytes.
  QTest::addColumn<QString>("entry10");  // the shown text of entry 10
  QTest::addColumn<bool>("descriptions");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("question");  // empty when none is asked
  QTest::addColumn<bool>("replaced");
  // The question quotes entry 10 as the window shows it, arrow included, and not as the stored
  // bytes.
  const QString named =
      QString::fromUtf8("Entry 10 (x\u2192y) and its descriptions will be replaced.");
  QTest::newRow("filled, Replace")
      << QString::fromUtf8("x\u2192y") << true << "Replace" << named << true;
  QTest::newRow("filled, Cancel") << QString::fromUtf8("x\u2192y") << true << "Cancel" << named
                                  << false;
  // This row queues no answer, so the question is answered without Replace.
  QTest::newRow("filled, Escape") << QString::fromUtf8("x\u2192y") << false << "" << named << false;
  // Entry 10 has no name but has a description, so the question is still asked, only without a
  // quoted name.
  QTest::newRow("descriptions only") << "" << true << "Cancel"
                                     << "Entry 10 and its descriptions will be replaced." << false;
  // Place 10 holds neither a name nor descriptions, so nothing is asked and the entry is always
  // replaced.
  QTest::newRow("empty place") << "" << false << ""
                               << "" << true;
}

// "<-- Insert Item" puts the library's entry into place 10 of the current
// menu. What place 10 holds is named, as the window shows it, and replaced
// only when the user says so; an empty place asks nothing.
void EditMenusPageTest::insertAsksBeforeReplacingEntry10() {
  QFETCH(QString, entry10);
  QFETCH(bool, descriptions);
  QFETCH(QString, answer);
  QFETCH(QString, question);
  QFETCH(bool, replaced);
  WriteMasterFile(MasterRecord("Lib", "lib"));
  form_->session().LoadLibrary();
  EditDoc([&](MenuBar& bar) { Fill(bar, {{"A", {"a1", "a2"}}}); });
  // A second edit is needed because Fill sets only the entries it is given, and place 10 is left
  // alone.
  EditDoc([&](MenuBar& bar) {
    bar.Menus(1).Item(10) = TextToBytes(entry10);
    // Only description 8 is set, which is enough for place 10 to count as filled.
    if (descriptions) bar.Menus(1).Description(10, 8) = "kept";
  });
  // A copy taken before the insert, to show that a refused insert changes nothing in menu 1.
  const MenuRecord before = doc().Menus(1);
  Open();
  // Entry 2 is chosen so the result is clear: a done insert moves the selection to 10, and a
  // refused one leaves it on 2.
  test::Click(page().MoveItem(2));
  if (!answer.isEmpty()) platform_->answers = {answer.toStdString()};
  test::Click(page().InsertItemCmd);

  if (question.isEmpty()) {
    QVERIFY(platform_->questions.empty());
  } else {
    QCOMPARE(platform_->questions.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(platform_->questions.front().text), question);
    // Replace and Cancel are offered in that order, and Cancel is the default button, so an
    // unconsidered answer keeps the entry.
    QCOMPARE(platform_->questions.front().buttons, (std::vector<std::string>{"Replace", "Cancel"}));
    QCOMPARE(platform_->questions.front().defaultButton, std::string("Cancel"));
  }
  if (replaced) {
    QCOMPARE(doc().Menus(1).Item(10), std::string("Lib"));
    QCOMPARE(doc().Menus(1).Description(10, 8), std::string("lib.8"));
    QCOMPARE(page().MoveItem(10)->text(), QString("Lib"));
    QCOMPARE(RedBox(page().MoveItem), 10);
  } else {
    QVERIFY(doc().Menus(1) == before);
    QCOMPARE(page().MoveItem(10)->text(), entry10);
    QCOMPARE(RedBox(page().MoveItem), 2);
    QCOMPARE(doc().CurrentItem, 2);
  }
}

void EditMenusPageTest::failedSaveMasterIsShownAndLosesNothing() {
  const std::string old = MasterRecord("old", "old");
  WriteMasterFile(old);
  form_->session().LoadLibrary();
  EditDoc([&](MenuBar& bar) { Fill(bar, {{"A", {"new"}}}); });
  Open();
  test::Click(page().MoveItem(1));
  test::Click(page().InsertMasterCmd);
  // The library now holds the new entry beside the old one, and the list shows them sorted.
  QCOMPARE(Rows(page().MasterItemList), QStringList({"new", "old"}));

  {
    // The limit lasts only for this block, so the second save below runs without it.
    testing_files::FileSizeLimit full(16);  // the disk fills up on the way
    test::Click(page().SaveMaster);
  }
  // Exactly one message reports the failure, and it names master.txt.
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY2(platform_->messages[0].find("master.txt") != std::string::npos,
           platform_->messages[0].c_str());
  // The failed save leaves the file byte for byte as it was, and both library entries stay in
  // memory, so the user can retry.
  QCOMPARE(ReadMasterFile(), old);
  QCOMPARE(form_->session().Library().MasterListCount, 2);
  QCOMPARE(Rows(page().MasterItemList), QStringList({"new", "old"}));
  // No success message is shown after a failure.
  QCOMPARE(form_->statusBar()->currentMessage(), QString());
  // No other file in the folder may have master.txt in its name, so no partial copy of the file is
  // left behind.
  for (const auto& file : std::filesystem::directory_iterator(Folder())) {
    const std::string name = file.path().filename().string();  // no half-written copy left
    QVERIFY2(name == "master.txt" || name.find("master.txt") == std::string::npos, name.c_str());
  }

  // The retry runs without the limit and succeeds, and no second message appears.
  test::Click(page().SaveMaster);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  // The saved file keeps "old" before "new", the library's own order, while the list shows them
  // sorted as new, old.
  QCOMPARE(ReadMasterFile(), old + MasterRecord("new", "new"));
  QCOMPARE(form_->statusBar()->currentMessage(), QString("Master list saved"));
}

// Menu C moved to the front and back on the main page: menu 1 is C, the
// program text is that of a bar typed in the order C, A, B.
void EditMenusPageTest::editingFinishedRebuildsInTheNewOrder() {
  // Three menus, with C moved from slot 3 to slot 1 by two Move_Left presses, giving the order C,
  // A, B.
  const std::vector<MenuSpec> bar = {{"A", {"a1"}}, {"B", {"b1"}}, {"C", {"c1", "c2"}}};
  EditDoc([&](MenuBar& edited) { Fill(edited, bar); });
  form_->ShowSession();
  Open();
  test::Click(page().MoveMenu(3));
  test::Click(page().Move_Left);
  test::Click(page().Move_Left);
  // Entry 2 is clicked before finishing, to show that the main page still starts on entry 1.
  test::Click(page().MoveItem(2));
  test::Click(page().Menu_Move_Finished);

  QVERIFY(!ui().FrameMove->isVisible());
  QVERIFY(ui().FrameDescriptions->isVisible());
  QVERIFY(!ui().Text2->isVisible());
  QCOMPARE(doc().CurrentMenu, 1);
  QCOMPARE(doc().CurrentItem, 1);
  QCOMPARE(ui().Title->text(), QString("C"));
  QCOMPARE(ui().Item(2)->text(), QString("c2"));
  QCOMPARE(ui().Description(1)->text(), QString("c1.1"));
  // Both number fields on the main page read 1 after returning.
  QCOMPARE(ui().CurrentLable->text(), QString("1"));
  QCOMPARE(ui().Text5->text(), QString("1"));
  QCOMPARE(RedBox(ui().Item), 1);
  // Back on the button that opens the page, not in a field whose focus rule
  // would pick another entry.
  QCOMPARE(test::FocusName(), QString("Command11"));

  // A fresh bar filled in the order C, A, B. The session's program must equal what BuildProgram
  // makes from that bar, and the shown program text, converted back to bytes, must equal the
  // session's program.
  MenuBar expected;
  Fill(expected, {bar[2], bar[0], bar[1]});
  // value_or("") turns a missing program into an empty string, so the compare fails whenever the
  // program is missing and the built text is not empty.
  QCOMPARE(form_->session().Program().value_or(""), BuildProgram(expected, ProgramForm::Matrix));
  QCOMPARE(TextToBytes(ui().tiprogram->toPlainText()), form_->session().Program().value_or(""));

  // Every action that opening disabled is enabled again after Editing Finished.
  for (QAction* entry :
       {ui().NextMenubar, ui().PreviousMenubar, ui().Move_Menu, ui().clipboardmenubar,
        ui().exportmenubar, ui().sendmenubar, ui().importmenubar, ui().importclipboardmenubar,
        ui().NewMenubar, ui().aboutmenu, ui().SaveMenubar, ui().LoadMenubar, ui().ExitMenubar})
    QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));

  // The main page goes on from menu 1 as usual.
  test::Click(ui().Command3);
  QCOMPARE(ui().Title->text(), QString("A"));
  // Opening the page again from the menu bar shows C, A, B, so the new order was kept in the
  // document and not only in the boxes.
  QVERIFY(test::ChooseFromMenu(form_.get(), ui().MenuMenubar, ui().Move_Menu));
  QVERIFY(ui().FrameMove->isVisible());
  QCOMPARE(Texts(page().MoveMenu), QStringList({"C", "A", "B", "", "", "", "", ""}));
}

}  // namespace corvella

// QTEST_MAIN creates the application and runs every test slot. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(corvella::EditMenusPageTest)
#include "edit_menus_page_test.moc"
