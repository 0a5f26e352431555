// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session under the main window: the document the window is a view of.
// It holds the menu bar being designed, the program form and calculator, the
// program text (built, or touched up by hand), the master item library, the
// open file and the bytes it was last saved or loaded with, the File Name
// field's text, the steps Undo and Redo take, and the export choices. Every
// change of the bar is one of its operations, which records its own step;
// the questions are the caller's, who passes on the answers.

#include <filesystem>
#include <optional>
#include <string>

#include "calculator/program_file.h"
#include "calculator/program_import.h"
#include "model/master_library.h"
#include "model/menu_bar.h"
#include "model/program_builder.h"
#include "model/undo_history.h"
#include "storage/file_io.h"
#include "storage/menu_bar_file.h"

namespace corvella {

// What a step takes back: the bar and, for a step that loaded, imported or
// started a new bar, the open file, the File Name text and the saved bytes.
struct SessionState {
  MenuBar bar;
  bool withFile = false;
  std::filesystem::path openFile;
  std::string fileNameText;
  std::string savedText;
};

class Session {
 public:
  explicit Session(std::filesystem::path folder);

  const MenuBar& Bar() const { return bar_; }
  const MasterLibrary& Library() const { return library_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // The editing page's fields. Leaving a field stores it: the menu name and
  // the entries go into the current menu (only while the menu has a name),
  // the descriptions into the current entry. Each store that changes the
  // bar is a step; each returns whether it was one.
  bool StorePage(const Page& fields);
  bool StoreDescriptions(const Page& fields);
  // Both, as one step, as Save stores the page: the descriptions, then the
  // name and entries even when the name is empty.
  bool StoreFields(const Page& fields);
  // The bar as it would be once the field being typed in is left (the name
  // and entries only with a name); the session is left as it is. Typing not
  // yet stored is measured through it.
  MenuBar WithFieldsStored(const Page& fields) const;
  // Whether the bar with the fields stored differs from the file.
  bool HasUnsavedChanges(const Page& fields) const {
    return HasUnsavedChanges(WithFieldsStored(fields));
  }

  // Moves, which are no steps: the current entry (its descriptions shown on
  // the page), the current menu (its entry 1).
  void GoToEntry(int e);
  void GoToMenu(int m);
  // A current menu beyond those in use becomes the last one in use.
  void KeepCurrentMenuInUse();
  // Stores the fields and shows menu m, as one step when the store changed
  // the bar.
  void OpenMenu(int m, const Page& fields);
  // Menu + and Menu -: the fields' name and entries are stored first (so a
  // menu typed after the last one counts), then the step rule moves. Whether
  // it moved.
  bool NextMenu(const Page& fields);
  bool PreviousMenu(const Page& fields);

  // Takes a whole bar, its counters included, as one step of the bar alone
  // (the file side stays as it is).
  void ReplaceBar(const MenuBar& bar);

  // Rearranging the bar, each a step; whether its guard let it act.
  bool MoveMenuLeft();
  bool MoveMenuRight();
  bool MoveItemUp();
  bool MoveItemDown();
  bool DeleteCurrentMenu();

  // The master item library. Its list and its file are its own: adding,
  // deleting and choosing rows are no steps of the bar and Undo leaves them
  // alone; they are unsaved until Save Master writes master.txt.
  void LoadLibrary();
  bool SelectLibraryRow(int row);
  // Copies the current entry into the library.
  bool AddToLibrary();
  bool DeleteFromLibrary();
  // Puts the chosen library entry into entry 10 of the current menu, as a
  // step of the bar. The caller asks first when EntryTenFilled.
  bool InsertFromLibrary();
  bool CanInsertFromLibrary() const;
  bool EntryTenFilled() const;
  bool LibraryHasUnsavedChanges() const;
  Result SaveLibrary();

  // The program form the program is built in, and the calculator the
  // program is checked, previewed, exported and sent for.
  ProgramForm Form() const { return form_; }
  void SetForm(ProgramForm form);
  CalculatorModel Model() const { return model_; }
  void SetModel(CalculatorModel model) { model_ = model; }
  // The program text: built from the bar after every change of it or of the
  // form, or as touched up by hand since. Nothing while the bar has no menu.
  const std::optional<std::string>& Program() const { return program_; }
  bool ProgramEdited() const { return programEdited_; }
  // A hand edit of the program text; it stands until the bar or the form
  // changes. Ignored while there is no program.
  void EditProgram(std::string bytes);

  // The open file: the file last saved or loaded, in any folder (New closes
  // it). OpenFile is its name, as the file system names it; the title shows it.
  const std::filesystem::path& OpenPath() const { return openFile_; }
  std::string OpenFile() const { return openFile_.filename().string(); }
  // The folder a File Name saves into: the open file's, or the working folder.
  std::filesystem::path SaveFolder() const;
  // The file picked in the Load panel's list, empty when none is picked.
  const std::string& PickedFile() const { return pickedFile_; }
  void PickFile(std::string name) { pickedFile_ = std::move(name); }
  // The File Name field's text, in the file system's bytes: the file's name
  // without ".dat" (dots before it are part of the name).
  const std::string& FileNameText() const { return fileNameText_; }
  void SetFileNameText(std::string text) { fileNameText_ = std::move(text); }

  // Whether the bar, or the given bar, differs from what was last loaded or
  // saved (or from the empty bar of a start or New): the bytes a save would
  // write are compared.
  bool HasUnsavedChanges() const { return HasUnsavedChanges(bar_); }
  bool HasUnsavedChanges(const MenuBar& bar) const;

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Each puts back everything the step changed; false when there is none.
  bool Undo();
  bool Redo();

  // A reset with no file open: an empty bar on menu 1, the File Name empty.
  // A step of its own.
  void New();
  // Loads the picked file as a step: its bar on menu 1, the file open, its
  // name in the File Name and the picked file forgotten. A file that cannot
  // be read (gone since it was listed) changes nothing and says so.
  Result LoadPicked();
  // What the last load found wrong with its file (a damaged file is loaded
  // as far as it can be read); empty when the file was whole.
  const LoadNotes& LastLoadNotes() const { return loadNotes_; }
  // The question asked before unsaved changes are left, naming the file the
  // File Name would save them to.
  std::string UnsavedChangesQuestion() const;
  // Why the bar cannot be saved, or empty when it can: menu 1 needs a name,
  // whichever menu is being edited. Asked before the fields are stored.
  std::string SaveRefusal() const;
  // The file a save under the File Name would write over though it is not
  // the open file, which holds another bar: the caller asks before it saves.
  // Empty when there is none (a name the save refuses is left to the save).
  std::string FileToReplace(const std::string& nameText) const;
  // Writes the bar under the File Name: the open file itself while the text
  // is its name, otherwise nameText + ".dat" in SaveFolder, which becomes
  // the open file. The caller has asked SaveRefusal and FileToReplace first.
  Result Save(const std::string& nameText);
  // Loads a bar from a file in any folder as a step, as a Load does; the
  // file becomes the open one. Fails, changing nothing, when it cannot be read.
  Result LoadFrom(const std::filesystem::path& file);
  // Writes the bar to a file in any folder, replacing it; it becomes the
  // open file. The caller has asked SaveRefusal first.
  Result SaveTo(const std::filesystem::path& file);
  // Deletes the picked file; it is no longer picked once gone.
  Result DeletePicked();
  // Takes an imported bar as a step, as a Load does but with no file open,
  // in the form it was read in: the imported bar is a change until saved.
  void TakeImported(const BarFromProgram& imported, std::string fileNameText);

  // Where calculator files were last exported to or imported from.
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  void SetProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }
  // The program name a file of the form is proposed with: from the File
  // Name, "eqwprgm1" for EQW; empty when the text cannot name a program.
  std::string DefaultProgramName(ProgramForm form) const;
  // The choices the export dialog opens with, for the session's calculator.
  // The name last accepted stands while the proposal would come from the
  // same File Name text; otherwise the File Name proposes its own, and
  // `note` says why when it cannot.
  ExportChoices ProposedExport(std::string& note) const;
  // The names accepted for the form; the calculator chosen becomes the session's.
  void AcceptExport(const ExportChoices& chosen);

 private:
  SessionState Current(bool withFile) const;
  void Restore(SessionState state);
  // Records a step when the bar is no longer as `before` left it: a change
  // of its menus, not a move. Rebuilds the program then. Whether it was one.
  bool RecordEdit(const MenuBar& before);
  void RecordFileStep(SessionState before);
  bool Rearrange(bool (MenuBar::*change)());
  // Takes a bar read from a file as a Load does, as a step.
  Result Load(const std::string& verb, const std::filesystem::path& file);
  void Rebuild();

  std::filesystem::path folder_;
  MenuBar bar_;
  MasterLibrary library_;
  std::string savedLibrary_;
  ProgramForm form_ = ProgramForm::Matrix;
  CalculatorModel model_ = kDefaultCalculatorModel;
  std::optional<std::string> program_;
  bool programEdited_ = false;
  std::filesystem::path openFile_;
  std::string pickedFile_;
  std::string fileNameText_;
  std::string savedText_;
  LoadNotes loadNotes_;
  UndoHistory<SessionState> history_{kUndoSteps};
  ExportChoices exportChoices_;
  std::string exportProposedFrom_;
  bool exportAccepted_ = false;
  std::filesystem::path programFolder_;
};

// The File Name text of a file: its name without a final ".dat".
std::string FileNameTextOf(const std::string& file);

}  // namespace corvella
