// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "../storage/temp_folder.h"
#include "storage/menu_bar_file.h"

namespace corvella {
namespace {

using testing_files::TempFolder;

// Types a menu name into the current menu and leaves the field, as the
// editing page stores it: one step.
void TypeMenuName(Session& session, const std::string& name) {
  Page fields = session.Bar().Page;
  fields.SetTitle(name);
  session.StorePage(fields);
}

std::string FileOfOneMenu(const std::string& title) {
  MenuBar bar;
  bar.NewMenuBar();
  bar.AddMenu(title);
  return MenuBarFileText(bar);
}

// What the title, the File Name field and Save go by.
struct FileSide {
  std::string openFile;
  std::string fileNameText;
  bool unsaved;
  bool operator==(const FileSide&) const = default;
};

FileSide FileSideOf(const Session& session) {
  return {session.OpenFile(), session.FileNameText(), session.HasUnsavedChanges()};
}

void PrintTo(const FileSide& side, std::ostream* out) {
  *out << "{" << side.openFile << ", " << side.fileNameText << ", " << side.unsaved << "}";
}

struct FileCommand {
  const char* name;
  std::function<void(Session&)> run;
};

void PrintTo(const FileCommand& command, std::ostream* out) { *out << command.name; }

class FileStepTest : public ::testing::TestWithParam<FileCommand> {};

// Undo of a command that replaces the bar puts back the bar and the file it
// belonged to, so the title and Save behave as before the command; Redo
// brings the command's state back.
TEST_P(FileStepTest, UndoPutsBackTheBarAndItsFile) {
  TempFolder folder;
  folder.Write("mine.dat", FileOfOneMenu("Mine"));
  folder.Write("other.dat", FileOfOneMenu("Other"));
  Session session(folder.path());
  session.PickFile("mine.dat");
  ASSERT_TRUE(session.LoadPicked().ok());
  TypeMenuName(session, "Changed");
  const MenuBar bar = session.Bar();
  const FileSide side = FileSideOf(session);
  ASSERT_EQ(side, (FileSide{"mine.dat", "mine", true}));

  GetParam().run(session);
  const FileSide after = FileSideOf(session);
  ASSERT_NE(after, side);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(FileSideOf(session), side);
  EXPECT_FALSE(ChangedByStep(session.Bar(), bar));
  EXPECT_EQ(session.Bar().Menus(1).Title, "Changed");

  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(FileSideOf(session), after);
  ASSERT_TRUE(session.Undo());
  // Saved again, the bar goes to the file it came from, with no question.
  EXPECT_EQ(session.FileToReplace(session.FileNameText()), "");
  ASSERT_TRUE(session.Save(session.FileNameText()).ok());
  EXPECT_EQ(folder.Read("mine.dat"), MenuBarFileText(session.Bar()));
  EXPECT_EQ(folder.Read("other.dat"), FileOfOneMenu("Other"));
}

INSTANTIATE_TEST_SUITE_P(
    Session, FileStepTest,
    ::testing::Values(FileCommand{"Load",
                                  [](Session& s) {
                                    s.PickFile("other.dat");
                                    ASSERT_TRUE(s.LoadPicked().ok());
                                  }},
                      FileCommand{"OpenFromAnotherFolder",
                                  [](Session& s) {
                                    TempFolder elsewhere;
                                    elsewhere.Write("far.dat", FileOfOneMenu("Far"));
                                    ASSERT_TRUE(s.LoadFrom(elsewhere.path() / "far.dat").ok());
                                    // A file opened anywhere is the open file.
                                    EXPECT_EQ(s.OpenFile(), "far.dat");
                                    EXPECT_EQ(s.FileNameText(), "far");
                                    EXPECT_EQ(s.Bar().Menus(1).Title, "Far");
                                  }},
                      FileCommand{"New", [](Session& s) { s.New(); }},
                      FileCommand{"Import",
                                  [](Session& s) {
                                    const ImportedProgram imported = ImportProgramText(
                                        ":():Prgm:Custom:Title\"Imp\":EndCustm:CustmOn:EndPrgm");
                                    ASSERT_TRUE(imported.ok()) << imported.error();
                                    s.TakeImported(*imported, "imp");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Save As writes anywhere, and the file written is the open file. A file
// that cannot be read is no step and changes nothing.
TEST(Session, SaveToAnyFolderAndLoadFromAMissingFile) {
  TempFolder folder;
  TempFolder elsewhere;
  Session session(folder.path());
  TypeMenuName(session, "Mine");
  ASSERT_TRUE(session.SaveTo(elsewhere.path() / "copy.dat").ok());
  EXPECT_EQ(elsewhere.Read("copy.dat"), FileOfOneMenu("Mine"));
  EXPECT_EQ(FileSideOf(session), (FileSide{"copy.dat", "copy", false}));
  ASSERT_TRUE(session.SaveTo(folder.path() / "near.dat").ok());
  EXPECT_EQ(FileSideOf(session), (FileSide{"near.dat", "near", false}));
  EXPECT_FALSE(session.SaveTo(folder.path() / "no such folder" / "x.dat").ok());

  const bool couldUndo = session.CanUndo();
  EXPECT_FALSE(session.LoadFrom(elsewhere.path() / "missing.dat").ok());
  EXPECT_EQ(session.Bar().Menus(1).Title, "Mine");
  EXPECT_EQ(session.CanUndo(), couldUndo);
  EXPECT_EQ(session.OpenFile(), "near.dat");
}

// Each load keeps what its file lacked for the window to tell, and only
// until the next load.
TEST(Session, ALoadKeepsTheNotesOfItsFile) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string two = FileOfOneMenu("One") + FileOfOneMenu("Two");
  folder.Write("cut.dat", two.substr(0, two.size() - 40));
  folder.Write("whole.dat", two);
  elsewhere.Write("empty.dat", "");
  Session session(folder.path());
  const LoadNotes cut = {
      "Menu 2 (\"Two\") is incomplete and was dropped: the file ends inside it."};
  session.PickFile("cut.dat");
  ASSERT_TRUE(session.LoadPicked());
  EXPECT_EQ(session.LastLoadNotes(), cut);
  EXPECT_EQ(session.Bar().MenuCount, 1);
  ASSERT_TRUE(session.LoadFrom(elsewhere.path() / "empty.dat"));
  EXPECT_EQ(session.LastLoadNotes(), LoadNotes{"The file holds no menu."});
  session.PickFile("whole.dat");
  ASSERT_TRUE(session.LoadPicked());
  EXPECT_EQ(session.LastLoadNotes(), LoadNotes{});
  EXPECT_EQ(session.Bar().MenuCount, 2);
}

// The fault seen on the window: Load other.dat, Undo, type, Save must not
// write over other.dat unasked.
TEST(Session, SaveAfterUndoOfLoadAsksBeforeReplacingTheLoadedFile) {
  TempFolder folder;
  folder.Write("other.dat", FileOfOneMenu("Other"));
  Session session(folder.path());
  session.PickFile("other.dat");
  ASSERT_TRUE(session.LoadPicked().ok());
  EXPECT_EQ(session.FileToReplace("other"), "");
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.OpenFile(), "");
  EXPECT_EQ(session.FileNameText(), "");
  EXPECT_FALSE(session.HasUnsavedChanges());
  TypeMenuName(session, "New");
  EXPECT_TRUE(session.HasUnsavedChanges());
  EXPECT_EQ(session.FileToReplace("other"), "other.dat");
  EXPECT_EQ(session.FileToReplace("fresh"), "");
}

// Moving between menus and entries is no step: two edits are two Undos, and
// each Undo shows the menu where its change was made.
TEST(Session, MovesAreNoStepsAndUndoShowsTheMenuOfTheChange) {
  TempFolder folder;
  Session session(folder.path());
  TypeMenuName(session, "One");
  const bool couldUndo = session.CanUndo();
  ASSERT_TRUE(session.NextMenu(session.Bar().Page));
  session.GoToEntry(4);
  EXPECT_EQ(session.CanUndo(), couldUndo);
  TypeMenuName(session, "Two");
  ASSERT_TRUE(session.PreviousMenu(session.Bar().Page));
  ASSERT_EQ(session.Bar().MenuCount, 2);

  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.Bar().MenuCount, 1);
  EXPECT_EQ(session.Bar().CurrentMenu, 2);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.Bar().MenuCount, 0);
  EXPECT_EQ(session.Bar().Menus(1).Title, "");
  EXPECT_EQ(session.Bar().CurrentMenu, 1);
  EXPECT_FALSE(session.CanUndo());
}

// Undo of a change of the bar alone keeps what happened to the file since: a
// name typed in the File Name and a save.
TEST(Session, UndoOfAnEditKeepsTheFileNameTypedAndTheSaveMadeSince) {
  TempFolder folder;
  Session session(folder.path());
  TypeMenuName(session, "One");
  session.SetFileNameText("kept");
  ASSERT_TRUE(session.Save("kept").ok());
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.OpenFile(), "kept.dat");
  EXPECT_EQ(session.FileNameText(), "kept");
  EXPECT_TRUE(session.HasUnsavedChanges());
  ASSERT_TRUE(session.Redo());
  EXPECT_FALSE(session.HasUnsavedChanges());
}

TEST(Session, SaveRefusalsComeBackAsMessagesAndWriteNothing) {
  TempFolder folder;
  Session session(folder.path());
  EXPECT_EQ(session.SaveRefusal(), "Could not save: menu 1 has no name. Give it a name first.");
  TypeMenuName(session, "One");
  EXPECT_EQ(session.SaveRefusal(), "");
  EXPECT_FALSE(session.Save("").ok());
  EXPECT_FALSE(session.Save("a/b").ok());
  EXPECT_EQ(folder.FileCount(), 0u);
  EXPECT_EQ(session.OpenFile(), "");
  EXPECT_TRUE(session.HasUnsavedChanges());
}

TEST(Session, TheExportProposalFollowsTheFileNameUntilANameIsAccepted) {
  TempFolder folder;
  Session session(folder.path());
  session.SetFileNameText("Alg");
  std::string note;
  EXPECT_EQ(session.ProposedExport(note).name, "alg");
  session.SetForm(ProgramForm::Eqw);
  EXPECT_EQ(session.ProposedExport(note).name, "eqwprgm1");
  session.SetForm(ProgramForm::Matrix);
  session.AcceptExport({"mine", "tools", CalculatorModel::Voyage200});
  // The calculator chosen in the dialog is the session's, for every part.
  EXPECT_EQ(session.Model(), CalculatorModel::Voyage200);
  const ExportChoices again = session.ProposedExport(note);
  EXPECT_EQ(again.name, "mine");
  EXPECT_EQ(again.folder, "tools");
  EXPECT_EQ(again.model, CalculatorModel::Voyage200);
  session.SetModel(CalculatorModel::Ti92Plus);
  EXPECT_EQ(session.ProposedExport(note).model, CalculatorModel::Ti92Plus);
  session.SetFileNameText("9lives");
  EXPECT_EQ(session.ProposedExport(note).name, "");
  EXPECT_FALSE(note.empty());
}

}  // namespace
}  // namespace corvella
