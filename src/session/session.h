// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session under the main window: the menu bar being designed, the master
// item library, the open file and the bytes it was last saved or loaded with,
// the File Name field's text, the steps Undo and Redo take, and the export
// choices. Its operations are the window's commands without the widgets; the
// questions are the caller's, who passes on the answers.

#include <filesystem>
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
  std::string openFile;
  std::string fileNameText;
  std::string savedText;
};

class Session {
 public:
  explicit Session(std::filesystem::path folder);

  MenuBar& Bar() { return bar_; }
  const MenuBar& Bar() const { return bar_; }
  MasterLibrary& Library() { return library_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // The file last saved or loaded (the open file; New closes it), as the
  // file system names it; the title shows it.
  const std::string& OpenFile() const { return openFile_; }
  // The file picked in the Load panel's list, empty when none is picked.
  const std::string& PickedFile() const { return pickedFile_; }
  void PickFile(std::string name) { pickedFile_ = std::move(name); }
  // The File Name field's text, in the file system's bytes.
  const std::string& FileNameText() const { return fileNameText_; }
  void SetFileNameText(std::string text) { fileNameText_ = std::move(text); }

  // Whether the bar, or the given bar (the bar with the typing in a field
  // stored), differs from what was last loaded or saved (or from the empty
  // bar of a start or New): the bytes a save would write are compared.
  bool HasUnsavedChanges() const { return HasUnsavedChanges(bar_); }
  bool HasUnsavedChanges(const MenuBar& bar) const;

  // Records a step when the bar is no longer as `before` left it: a change
  // of its menus, not a move between menus or entries. Whether it was one.
  bool RecordEdit(const MenuBar& before);
  // Runs an edit of the bar as one step.
  template <typename Change>
  bool Edit(Change&& edit) {
    const MenuBar before = bar_;
    edit(bar_);
    return RecordEdit(before);
  }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Each puts back everything the step changed; false when there is none.
  bool Undo();
  bool Redo();

  // A reset with no file open: an empty bar on menu 1, the File Name empty.
  // A step of its own.
  void New();
  // Loads the picked file as a step: its bar on menu 1, the file open, its
  // name in the File Name and the picked file forgotten. Nothing without one.
  bool LoadPicked();
  // What the last load found wrong with its file (a damaged file is loaded
  // as far as it can be read); empty when the file was whole.
  const LoadNotes& LastLoadNotes() const { return loadNotes_; }
  // The question asked before unsaved changes are left, naming the file the
  // File Name would save them to.
  std::string UnsavedChangesQuestion() const;
  // Why the bar cannot be saved, or empty when it can: asked before the
  // page being edited is stored, which may still empty menu 1's name.
  std::string SaveRefusal() const;
  // The file a save under the File Name would write over though it is not
  // the open file, which holds another bar: the caller asks before it saves.
  // Empty when there is none (a name the save refuses is left to the save).
  std::string FileToReplace(const std::string& nameText) const;
  // Writes the bar to nameText + ".dat", which becomes the open file; the
  // caller has asked SaveRefusal and FileToReplace first.
  Result Save(const std::string& nameText);
  // Loads a bar from a file in any folder as a step, as a Load does; the
  // file is the open one only when it lies in the working folder, which is
  // where Save writes. False, and nothing changed, when it cannot be read.
  bool LoadFrom(const std::filesystem::path& file);
  // Writes the bar to a file in any folder, replacing it; its name goes to
  // the File Name, and it becomes the open file when it lies in the working
  // folder. The caller has asked SaveRefusal first.
  Result SaveTo(const std::filesystem::path& file);
  // Deletes the picked file; it is no longer picked once gone.
  Result DeletePicked();
  // Takes an imported bar as a step, as a Load does but with no file open:
  // the imported bar is a change until it is saved.
  void TakeImported(const ImportedProgram& imported, std::string fileNameText);

  // Where calculator files were last exported to or imported from.
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  void SetProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }
  // The program name a file of the form is proposed with: from the File
  // Name, "eqwprgm1" for EQW; empty when the text cannot name a program.
  std::string DefaultProgramName(ProgramForm form) const;
  // The choices the export dialog opens with. The name last accepted stands
  // while the proposal would come from the same File Name text; otherwise
  // the File Name proposes its own, and `note` says why when it cannot.
  ExportChoices ProposedExport(ProgramForm form, std::string& note) const;
  void AcceptExport(const ExportChoices& chosen, ProgramForm form);
  const ExportChoices& LastExport() const { return exportChoices_; }

 private:
  SessionState Current(bool withFile) const;
  void Restore(SessionState state);
  void RecordFileStep(SessionState before);

  std::filesystem::path folder_;
  MenuBar bar_;
  MasterLibrary library_;
  std::string openFile_;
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

}  // namespace corvella
