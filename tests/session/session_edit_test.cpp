// SPDX-License-Identifier: GPL-3.0-or-later
// The session's edits of the bar, its program text and its file side, as
// the window asks for them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "../storage/temp_folder.h"
#include "session/session.h"
#include "storage/menu_bar_file.h"

namespace corvella {
namespace {

using testing_files::TempFolder;

// The editing page's fields for a menu name and its entries.
Page Fields(const std::string& name, std::initializer_list<std::string> entries = {}) {
  Page page;
  page.SetTitle(name);
  int k = 0;
  for (const std::string& entry : entries) page.SetItem(++k, entry);
  return page;
}

// Menus A (a1, a2 with a description) and B (b1), menu 1 current, saved as bar.dat.
void StartWithTwoMenus(Session& session) {
  session.StorePage(Fields("A", {"a1", "a2"}));
  session.GoToEntry(2);
  Page described = session.Bar().Page;
  described.SetDescription(1, "x^2");
  session.StoreDescriptions(described);
  ASSERT_TRUE(session.NextMenu(session.Bar().Page));
  session.StorePage(Fields("B", {"b1"}));
  session.GoToMenu(1);
}

struct EditCase {
  const char* name;
  std::function<bool(Session&)> edit;
};

void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

class SessionEditTest : public ::testing::TestWithParam<EditCase> {};

// Each edit changes the bar as one step, rebuilds the program at once and is
// taken back whole by one Undo.
TEST_P(SessionEditTest, EachEditIsOneStepWithItsProgram) {
  TempFolder folder;
  Session session(folder.path());
  StartWithTwoMenus(session);
  const MenuBar before = session.Bar();
  const std::string program = *session.Program();

  ASSERT_TRUE(GetParam().edit(session));
  EXPECT_TRUE(ChangedByStep(before, session.Bar()));
  const std::optional<std::string> after = session.Program();
  EXPECT_EQ(after, session.Bar().MenuCount
                       ? std::optional(BuildProgram(session.Bar(), session.Form()))
                       : std::nullopt);
  EXPECT_NE(after, program);

  ASSERT_TRUE(session.Undo());
  EXPECT_FALSE(ChangedByStep(before, session.Bar()));
  EXPECT_EQ(session.Program(), program);
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(session.Program(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Session, SessionEditTest,
    ::testing::Values(EditCase{"StorePage",
                               [](Session& s) {
                                 return s.StorePage(Fields("A2", {"a1", "a2"}));
                               }},
                      EditCase{"StoreDescriptions",
                               [](Session& s) {
                                 Page page = s.Bar().Page;
                                 page.SetDescription(3, "new");
                                 return s.StoreDescriptions(page);
                               }},
                      EditCase{"OpenMenuStoresTheFieldsFirst",
                               [](Session& s) {
                                 s.OpenMenu(2, Fields("A", {"a1", "a2", "typed"}));
                                 return s.Bar().CurrentMenu == 2 &&
                                        s.Bar().Menus(1).Item(3) == "typed";
                               }},
                      EditCase{"NextMenuCountsAMenuTyped",
                               [](Session& s) {
                                 s.GoToMenu(2);
                                 EXPECT_TRUE(s.NextMenu(s.Bar().Page));
                                 return s.NextMenu(Fields("C")) && s.Bar().MenuCount == 3;
                               }},
                      EditCase{"MoveMenuRight", [](Session& s) { return s.MoveMenuRight(); }},
                      EditCase{"MoveMenuLeft",
                               [](Session& s) {
                                 s.GoToMenu(2);
                                 return s.MoveMenuLeft();
                               }},
                      EditCase{"MoveItemDown", [](Session& s) { return s.MoveItemDown(); }},
                      EditCase{"MoveItemUp",
                               [](Session& s) {
                                 s.GoToEntry(2);
                                 return s.MoveItemUp();
                               }},
                      EditCase{"DeleteCurrentMenu",
                               [](Session& s) { return s.DeleteCurrentMenu(); }},
                      EditCase{"InsertFromLibrary",
                               [](Session& s) {
                                 EXPECT_TRUE(s.AddToLibrary());
                                 s.GoToMenu(2);
                                 EXPECT_TRUE(s.SelectLibraryRow(0));
                                 return s.InsertFromLibrary() && s.Bar().Menus(2).Item(10) == "a1";
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards that hold change nothing and record nothing; moves are no steps.
TEST(SessionEdit, MovesAndRefusedEditsAreNoSteps) {
  TempFolder folder;
  Session session(folder.path());
  StartWithTwoMenus(session);
  Session start = session;
  EXPECT_FALSE(session.MoveMenuLeft());
  EXPECT_FALSE(session.MoveItemUp());
  EXPECT_FALSE(session.StorePage(session.Bar().Page));
  EXPECT_FALSE(session.InsertFromLibrary());
  session.GoToEntry(2);
  EXPECT_EQ(session.Bar().Page.Description(1), "x^2");
  session.OpenMenu(2, session.Bar().Page);
  EXPECT_EQ(session.Bar().Page.Title(), "B");
  ASSERT_TRUE(session.Undo());
  // The step taken back is the last store of the setup, not a move.
  EXPECT_EQ(session.Bar().Menus(2).Item(1), "");
  ASSERT_TRUE(start.Undo());
  EXPECT_FALSE(ChangedByStep(start.Bar(), session.Bar()));
}

// An empty bar has no program, also after Undo back to it; a hand edit
// stands until the bar or the form changes.
TEST(SessionProgram, NoProgramWithoutAMenuAndHandEditsLastUntilAChange) {
  TempFolder folder;
  Session session(folder.path());
  EXPECT_FALSE(session.Program());
  session.EditProgram("typed into the box");
  EXPECT_FALSE(session.Program());

  session.StorePage(Fields("A", {"a1"}));
  ASSERT_TRUE(session.Program());
  session.EditProgram("touched up");
  EXPECT_EQ(session.Program(), "touched up");
  EXPECT_TRUE(session.ProgramEdited());
  session.GoToEntry(1);
  EXPECT_FALSE(session.StorePage(Fields("A", {"a1"})));
  EXPECT_EQ(session.Program(), "touched up");
  session.SetForm(ProgramForm::Standard);
  EXPECT_EQ(session.Program(), BuildProgram(session.Bar(), ProgramForm::Standard));
  EXPECT_FALSE(session.ProgramEdited());

  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.Bar().MenuCount, 0);
  EXPECT_FALSE(session.Program());
  ASSERT_TRUE(session.Redo());
  EXPECT_TRUE(session.Program());
  session.New();
  EXPECT_FALSE(session.Program());
}

// Save goes by menu 1's name whichever menu is being edited.
TEST(SessionFiles, SaveIsRefusedWhileMenuOneHasNoName) {
  for (const int current : {1, 2}) {
    TempFolder folder;
    MenuBar unnamed;
    unnamed.NewMenuBar();
    unnamed.AddMenu("");
    unnamed.Menus(1).Item(1) = "a1";
    unnamed.AddMenu("B");
    folder.Write("gap.dat", MenuBarFileText(unnamed));
    Session session(folder.path());
    session.PickFile("gap.dat");
    ASSERT_TRUE(session.LoadPicked().ok());
    session.GoToMenu(current);
    EXPECT_EQ(session.SaveRefusal(), "Could not save: menu 1 has no name. Give it a name first.")
        << current;
    session.StorePage(Fields("A"));
    EXPECT_EQ(session.SaveRefusal().empty(), current == 1) << current;
  }
}

// What is typed in a field and not yet stored is already a change: the
// question before leaving the bar must not lose it.
TEST(SessionFiles, TypingNotYetStoredCountsAsUnsaved) {
  TempFolder folder;
  Session session(folder.path());
  session.StorePage(Fields("A", {"a1"}));
  ASSERT_TRUE(session.Save("bar").ok());
  ASSERT_FALSE(session.HasUnsavedChanges());
  EXPECT_FALSE(session.HasUnsavedChanges(session.Bar().Page));
  EXPECT_TRUE(session.HasUnsavedChanges(Fields("A", {"a1", "typed"})));
  Page described = session.Bar().Page;
  described.SetDescription(2, "typed");
  EXPECT_TRUE(session.HasUnsavedChanges(described));
  // A menu name cleared in the field is not stored, as leaving it would not.
  EXPECT_FALSE(session.HasUnsavedChanges(Fields("", {"a1"})));
}

// A file that went away after the Load panel listed it: the load says so
// and keeps the bar, the open file and the File Name.
TEST(SessionFiles, LoadOfAGoneFileSaysSoAndKeepsEverything) {
  TempFolder folder;
  Session session(folder.path());
  session.StorePage(Fields("Mine"));
  session.SetFileNameText("mine");
  ASSERT_TRUE(session.Save("mine").ok());
  session.StorePage(Fields("Mine2"));
  folder.Write("gone.dat", "");
  session.PickFile("gone.dat");
  std::filesystem::remove(folder.path() / "gone.dat");
  const bool couldRedo = session.CanRedo();

  const Result loaded = session.LoadPicked();
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().find("gone.dat"), std::string::npos) << loaded.error();
  EXPECT_EQ(session.Bar().Menus(1).Title, "Mine2");
  EXPECT_EQ(session.OpenFile(), "mine.dat");
  EXPECT_EQ(session.FileNameText(), "mine");
  EXPECT_TRUE(session.HasUnsavedChanges());
  EXPECT_EQ(session.CanRedo(), couldRedo);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.Bar().Menus(1).Title, "Mine");
}

// A file name may hold dots: only ".dat" is left out of the File Name, and
// Save writes the file that was loaded.
TEST(SessionFiles, SaveAfterLoadingANameWithDotsWritesThatFile) {
  TempFolder folder;
  MenuBar bar;
  bar.NewMenuBar();
  bar.AddMenu("Alg");
  folder.Write("alg.v2.dat", MenuBarFileText(bar));
  Session session(folder.path());
  session.PickFile("alg.v2.dat");
  ASSERT_TRUE(session.LoadPicked().ok());
  EXPECT_EQ(session.FileNameText(), "alg.v2");
  session.StorePage(Fields("Alg", {"new"}));
  EXPECT_EQ(session.FileToReplace(session.FileNameText()), "");
  ASSERT_TRUE(session.Save(session.FileNameText()).ok());
  EXPECT_EQ(folder.Read("alg.v2.dat"), MenuBarFileText(session.Bar()));
  EXPECT_FALSE(folder.Exists("alg.dat"));
  EXPECT_EQ(folder.FileCount(), 1u);
  EXPECT_EQ(FileNameTextOf("a.b.dat"), "a.b");
  EXPECT_EQ(FileNameTextOf("notes.txt"), "notes.txt");
}

// A file opened from another folder is the open file: Save writes it there,
// with no question, and nothing in the working folder.
TEST(SessionFiles, SaveAfterOpeningFromAnotherFolderWritesThatFile) {
  TempFolder folder;
  TempFolder elsewhere;
  MenuBar bar;
  bar.NewMenuBar();
  bar.AddMenu("Rescue");
  elsewhere.Write("rescue.dat", MenuBarFileText(bar));
  Session session(folder.path());
  ASSERT_TRUE(session.LoadFrom(elsewhere.path() / "rescue.dat").ok());
  EXPECT_EQ(session.OpenFile(), "rescue.dat");
  EXPECT_EQ(session.SaveFolder(), elsewhere.path());
  session.StorePage(Fields("Rescue", {"edited"}));
  EXPECT_EQ(session.UnsavedChangesQuestion(),
            "The menu bar has unsaved changes. Save them to rescue.dat?");
  EXPECT_EQ(session.FileToReplace(session.FileNameText()), "");
  ASSERT_TRUE(session.Save(session.FileNameText()).ok());
  EXPECT_EQ(elsewhere.Read("rescue.dat"), MenuBarFileText(session.Bar()));
  EXPECT_EQ(folder.FileCount(), 0u);
  EXPECT_FALSE(session.HasUnsavedChanges());
  // Another name saves beside the open file, and asks before replacing one there.
  elsewhere.Write("taken.dat", "x");
  EXPECT_EQ(session.FileToReplace("taken"), "taken.dat");
  ASSERT_TRUE(session.Save("copy").ok());
  EXPECT_TRUE(elsewhere.Exists("copy.dat"));
  EXPECT_EQ(session.OpenPath(), elsewhere.path() / "copy.dat");
}

// The library's edits are its own: unsaved until Save Master, and Undo of
// the bar leaves them alone.
TEST(SessionLibrary, EditsAreUnsavedUntilSavedAndUndoLeavesThem) {
  TempFolder folder;
  Session session(folder.path());
  session.LoadLibrary();
  StartWithTwoMenus(session);
  EXPECT_FALSE(session.LibraryHasUnsavedChanges());
  const bool couldUndo = session.CanUndo();
  ASSERT_TRUE(session.AddToLibrary());
  EXPECT_TRUE(session.LibraryHasUnsavedChanges());
  EXPECT_EQ(session.CanUndo(), couldUndo);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.Library().MasterListCount, 1);
  ASSERT_TRUE(session.SaveLibrary().ok());
  EXPECT_FALSE(session.LibraryHasUnsavedChanges());
  EXPECT_TRUE(folder.Exists("master.txt"));
  ASSERT_TRUE(session.SelectLibraryRow(0));
  ASSERT_TRUE(session.DeleteFromLibrary());
  EXPECT_TRUE(session.LibraryHasUnsavedChanges());
}

}  // namespace
}  // namespace corvella
