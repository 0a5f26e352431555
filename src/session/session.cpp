// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <system_error>
#include <utility>

#include "calculator/calculator_names.h"
#include "calculator/program_export.h"
#include "storage/master_library.h"
#include "storage/menu_bar_file.h"

namespace corvella {

// Strips the extension only when the name ends with it exactly. For example, "tools.v2" followed
// by kMenuBarExtension gives "tools.v2", while a name with anything after the extension comes back
// whole.
std::string FileNameTextOf(const std::string& file) {
  const std::string extension = kMenuBarExtension;
  // The size test comes first because compare with a start past the end throws. A name shorter
  // than the extension would make that start wrap around.
  if (file.size() >= extension.size() &&
      file.compare(file.size() - extension.size(), extension.size(), extension) == 0)
    return file.substr(0, file.size() - extension.size());
  return file;
}

// programFolder_ is declared after folder_, so it is built from the moved-in folder_ rather than
// from the moved-from parameter.
Session::Session(std::filesystem::path folder)
    : folder_(std::move(folder)), programFolder_(folder_) {
  bar_.NewMenuBar();
  // Taken at construction, so LibraryHasUnsavedChanges is false until the library list is changed
  // or loaded.
  savedLibrary_ = MasterFileText(library_);
}

bool Session::HasUnsavedChanges(const MenuBar& bar) const {
  // Compares the serialized bytes, so two bars that write the same file text count as the same.
  return MenuBarFileText(bar) != savedText_;
}

// The program follows the bar: a change of the menus rebuilds it, and a
// hand edit lasts until then.
void Session::Rebuild() {
  // Any hand edit of the program is dropped whenever the program is rebuilt.
  programEdited_ = false;
  program_ = ProgramOf(bar_, form_);
}

bool Session::RecordEdit(const MenuBar& before) {
  // A pure move leaves ChangedByStep false, so nothing is recorded and the program is not rebuilt.
  // A recorded step carries withFile false, so undoing it restores the bar alone.
  if (!ChangedByStep(before, bar_)) return false;
  history_.Record({before, false, {}, {}, {}});
  Rebuild();
  return true;
}

bool Session::StorePage(const Page& fields) {
  const MenuBar before = bar_;
  bar_.Page = fields;
  bar_.StorePage();
  return RecordEdit(before);
}

bool Session::StoreDescriptions(const Page& fields) {
  const MenuBar before = bar_;
  bar_.Page = fields;
  bar_.StoreDescriptions();
  return RecordEdit(before);
}

// Works on a copy. The descriptions are always stored, but the name and entries only with a
// non-empty title, unlike StoreFields.
MenuBar Session::WithFieldsStored(const Page& fields) const {
  MenuBar bar = bar_;
  bar.Page = fields;
  bar.StoreDescriptions();
  if (!fields.Title().empty()) bar.StorePage();
  return bar;
}

bool Session::StoreFields(const Page& fields) {
  const MenuBar before = bar_;
  bar_.Page = fields;
  // Descriptions are stored before the page, and the page is stored even with an empty title.
  bar_.StoreDescriptions();
  bar_.StorePage();
  return RecordEdit(before);
}

void Session::GoToEntry(int e) {
  // Neither move calls RecordEdit, so Undo does not go back over them.
  bar_.GoToEntry(e);
  bar_.ShowDescriptions(e);
}

void Session::GoToMenu(int m) {
  bar_.GoToMenu(m);
  bar_.ShowPage();
}

void Session::KeepCurrentMenuInUse() { bar_.KeepCurrentMenuInUse(); }

void Session::OpenMenu(int m, const Page& fields) {
  const MenuBar before = bar_;
  // The before copy is taken ahead of the store. When only the move happened, RecordEdit finds no
  // change and no step is recorded.
  bar_ = WithFieldsStored(fields);
  bar_.GoToMenu(m);
  bar_.ShowPage();
  RecordEdit(before);
}

bool Session::NextMenu(const Page& fields) {
  const MenuBar before = bar_;
  bar_.Page = fields;
  if (!fields.Title().empty()) bar_.StorePage();
  const bool moved = bar_.NextMenu();
  // Runs whether or not the menu moved. A title stored at the last menu is still a step even when
  // moved is false.
  RecordEdit(before);
  return moved;
}

bool Session::PreviousMenu(const Page& fields) {
  const MenuBar before = bar_;
  bar_.Page = fields;
  if (!fields.Title().empty()) bar_.StorePage();
  const bool moved = bar_.PreviousMenu();
  RecordEdit(before);
  return moved;
}

void Session::ReplaceBar(const MenuBar& bar) {
  const MenuBar before = bar_;
  bar_ = bar;
  RecordEdit(before);
}

bool Session::Rearrange(bool (MenuBar::*change)()) {
  const MenuBar before = bar_;
  // A guard that refuses leaves no step and returns false. A true result does not promise that
  // RecordEdit found a change.
  if (!(bar_.*change)()) return false;
  RecordEdit(before);
  return true;
}

bool Session::MoveMenuLeft() { return Rearrange(&MenuBar::MoveMenuLeft); }
bool Session::MoveMenuRight() { return Rearrange(&MenuBar::MoveMenuRight); }
bool Session::MoveItemUp() { return Rearrange(&MenuBar::MoveItemUp); }
bool Session::MoveItemDown() { return Rearrange(&MenuBar::MoveItemDown); }
bool Session::DeleteCurrentMenu() { return Rearrange(&MenuBar::DeleteCurrentMenu); }

void Session::LoadLibrary() {
  GetMasterFromDisk(folder_, library_);
  savedLibrary_ = MasterFileText(library_);
}

bool Session::SelectLibraryRow(int row) { return library_.SelectRow(row); }
bool Session::AddToLibrary() { return library_.AddToMaster(bar_); }
bool Session::DeleteFromLibrary() { return library_.DeleteMasterEntry(); }

bool Session::InsertFromLibrary() {
  const MenuBar before = bar_;
  // On success the changed bar is recorded as a step. A refusal returns before any record is made.
  if (!library_.InsertFromMaster(bar_)) return false;
  RecordEdit(before);
  return true;
}

bool Session::CanInsertFromLibrary() const {
  MenuBar trial = bar_;
  // Tries the insert on a copy, so the session's bar stays as it is.
  return library_.InsertFromMaster(trial);
}

bool Session::EntryTenFilled() const {
  const MenuRecord& menu = bar_.Menus(bar_.CurrentMenu);
  // Entry kEntries counts as filled if its item or any of its descriptions 1 to kDescriptions is
  // non-empty.
  bool filled = !menu.Item(kEntries).empty();
  for (int n = 1; n <= kDescriptions; ++n)
    filled = filled || !menu.Description(kEntries, n).empty();
  return filled;
}

bool Session::LibraryHasUnsavedChanges() const { return MasterFileText(library_) != savedLibrary_; }

Result Session::SaveLibrary() {
  Result saved = SaveMaster(folder_, library_);
  // The snapshot moves only on success, so after a failed save the library still reads as unsaved.
  if (saved.ok()) savedLibrary_ = MasterFileText(library_);
  return saved;
}

void Session::SetForm(ProgramForm form) {
  // Choosing the same form returns early, so a hand edit of the program survives.
  if (form == form_) return;
  form_ = form;
  Rebuild();
}

void Session::EditProgram(std::string bytes) {
  // Without a program, or with identical bytes, nothing changes and programEdited_ stays as it
  // was.
  if (!program_ || bytes == *program_) return;
  program_ = std::move(bytes);
  programEdited_ = true;
}

SessionState Session::Current(bool withFile) const {
  return {bar_, withFile, openFile_, fileNameText_, savedText_};
}

// A step of the bar alone leaves the file as it is now: the name typed since
// and a save made since stay.
void Session::Restore(SessionState state) {
  bar_ = std::move(state.bar);
  // Rebuild runs before the withFile check, so every undo or redo rebuilds the program.
  Rebuild();
  if (!state.withFile) return;
  openFile_ = std::move(state.openFile);
  fileNameText_ = std::move(state.fileNameText);
  savedText_ = std::move(state.savedText);
}

bool Session::Undo() {
  if (!history_.CanUndo()) return false;
  // The step's withFile is read before undoing, so the state saved for Redo covers the same fields
  // the undone step puts back.
  const bool withFile = history_.NextUndo().withFile;
  Restore(*history_.Undo(Current(withFile)));
  return true;
}

bool Session::Redo() {
  if (!history_.CanRedo()) return false;
  const bool withFile = history_.NextRedo().withFile;
  Restore(*history_.Redo(Current(withFile)));
  return true;
}

void Session::RecordFileStep(SessionState before) {
  // A step is recorded when the bar changed or any file field differs. Rebuild runs even when
  // nothing was recorded.
  if (ChangedByStep(before.bar, bar_) || before.openFile != openFile_ ||
      before.fileNameText != fileNameText_ || before.savedText != savedText_)
    history_.Record(std::move(before));
  Rebuild();
}

void Session::New() {
  SessionState before = Current(true);
  bar_.NewMenuBar();
  openFile_.clear();
  fileNameText_.clear();
  savedText_.clear();
  RecordFileStep(std::move(before));
}

// A file that cannot be read is no step and changes nothing; the message
// names it and gives the system's reason.
Result Session::Load(const std::string& verb, const std::filesystem::path& file) {
  // The snapshot is taken before LoadMenuBarFile writes into bar_. The failure message reads, for
  // example, Could not open "x": followed by the reason.
  SessionState before = Current(true);
  ResultOf<LoadNotes> notes = LoadMenuBarFile(file, bar_);
  if (!notes.ok())
    return Result::Fail("Could not " + verb + " \"" + file.filename().string() +
                        "\": " + notes.error() + ".");
  loadNotes_ = std::move(*notes);
  openFile_ = file;
  // savedText_ comes from the loaded bar's own serialization, so the bar reads as saved right
  // after a load, even when it was read in part.
  savedText_ = MenuBarFileText(bar_);
  fileNameText_ = FileNameTextOf(file.filename().string());
  RecordFileStep(std::move(before));
  return Result::Ok();
}

Result Session::LoadPicked() {
  // pickedFile_ is a name inside folder_. It is forgotten only once a load succeeds.
  if (pickedFile_.empty()) return Result::Fail("No file is picked.");
  Result loaded = Load("load", folder_ / pickedFile_);
  if (loaded.ok()) pickedFile_.clear();
  return loaded;
}

Result Session::LoadFrom(const std::filesystem::path& file) { return Load("open", file); }

std::string Session::UnsavedChangesQuestion() const {
  // There are three cases. With an empty File Name, no file is named. When the text equals the
  // open file's name, the open file is named as the file system has it. Otherwise the text plus
  // the extension is named.
  if (fileNameText_.empty()) return "The menu bar has unsaved changes. Save them?";
  if (!openFile_.empty() && fileNameText_ == FileNameTextOf(OpenFile()))
    return "The menu bar has unsaved changes. Save them to " + OpenFile() + "?";
  return "The menu bar has unsaved changes. Save them to " + fileNameText_ + kMenuBarExtension +
         "?";
}

std::string Session::SaveRefusal() const {
  // Only menu 1's title is checked, whichever menu is current.
  if (bar_.Menus(1).Title.empty())
    return "Could not save: menu 1 has no name. Give it a name first.";
  return {};
}

std::filesystem::path Session::SaveFolder() const {
  return openFile_.empty() ? folder_ : openFile_.parent_path();
}

std::string Session::FileToReplace(const std::string& nameText) const {
  // Saving over the open file asks nothing. The same is true of an empty name, a name
  // CheckPlainName rejects, a path that is missing, and a directory.
  if (!openFile_.empty() && nameText == FileNameTextOf(OpenFile())) return {};
  const std::string target = nameText + kMenuBarExtension;
  if (nameText.empty() || !CheckPlainName(target).empty()) return {};
  // The error_code overloads keep the file system checks from throwing. exists reports false when
  // it fails.
  std::error_code error;
  const std::filesystem::path path = SaveFolder() / target;
  if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
    return {};
  return target;
}

Result Session::Save(const std::string& nameText) {
  // The open file's own name goes through SaveTo. Otherwise SaveMenu2Disk reports in `written` the
  // name it wrote, which becomes the open file.
  if (!openFile_.empty() && nameText == FileNameTextOf(OpenFile())) return SaveTo(openFile_);
  const std::filesystem::path folder = SaveFolder();
  std::string written;
  Result saved = SaveMenu2Disk(folder, nameText, bar_, written);
  if (!saved.ok()) return saved;
  openFile_ = folder / written;
  savedText_ = MenuBarFileText(bar_);
  return saved;
}

Result Session::SaveTo(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // The text is made once, so the bytes written and savedText_ are the same.
  const std::string text = MenuBarFileText(bar_);
  Result saved = WriteFileReplacing(file.parent_path(), name, text);
  if (!saved.ok()) return saved;
  openFile_ = file;
  savedText_ = text;
  fileNameText_ = FileNameTextOf(name);
  return saved;
}

Result Session::DeletePicked() {
  // pickedFile_ is cleared only after a successful delete.
  Result deleted = DeleteFileIn(folder_, pickedFile_);
  if (deleted.ok()) pickedFile_.clear();
  return deleted;
}

void Session::TakeImported(const BarFromProgram& imported, std::string fileNameText) {
  SessionState before = Current(true);
  bar_.NewMenuBar();
  bar_.TakeMenusOf(imported.bar);
  bar_.GoToMenu(1);
  bar_.ShowPage();
  openFile_.clear();
  // savedText_ is cleared, so the imported bar reads as unsaved until it is saved.
  savedText_.clear();
  fileNameText_ = std::move(fileNameText);
  // form_ is set before RecordFileStep, so its Rebuild builds the program in the imported form.
  form_ = imported.form;
  RecordFileStep(std::move(before));
}

std::string Session::DefaultProgramName(ProgramForm form) const {
  return corvella::DefaultProgramName(fileNameText_, form);
}

// The EQW form always proposes its own name, whatever the File Name says.
ExportChoices Session::ProposedExport(std::string& note) const {
  // For EQW the key is a fixed "\n", so changing the File Name keeps an accepted EQW name.
  const std::string proposedFrom = form_ == ProgramForm::Eqw ? std::string("\n") : fileNameText_;
  ExportChoices shown = exportChoices_;
  shown.model = model_;
  note.clear();
  // A fresh name is proposed when nothing has been accepted yet or the key has changed. `note` is
  // set only when the File Name is non-empty but no name could be made from it.
  if (!exportAccepted_ || proposedFrom != exportProposedFrom_) {
    shown.name = DefaultProgramName(form_);
    if (shown.name.empty() && !fileNameText_.empty())
      note = CheckProgramName(fileNameText_).error();
  }
  return shown;
}

void Session::AcceptExport(const ExportChoices& chosen) {
  exportChoices_ = chosen;
  model_ = chosen.model;
  // The key is stored the same way ProposedExport derives it, so the two compare alike.
  exportProposedFrom_ = form_ == ProgramForm::Eqw ? std::string("\n") : fileNameText_;
  exportAccepted_ = true;
}

}  // namespace corvella
