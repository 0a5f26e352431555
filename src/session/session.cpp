// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <system_error>
#include <utility>

#include "calculator/calculator_names.h"
#include "storage/menu_bar_file.h"

namespace corvella {

Session::Session(std::filesystem::path folder)
    : folder_(std::move(folder)), programFolder_(folder_) {
  bar_.NewMenuBar();
}

bool Session::HasUnsavedChanges(const MenuBar& bar) const {
  return MenuBarFileText(bar) != savedText_;
}

bool Session::RecordEdit(const MenuBar& before) {
  if (!ChangedByStep(before, bar_)) return false;
  history_.Record({before, false, {}, {}, {}});
  return true;
}

SessionState Session::Current(bool withFile) const {
  return {bar_, withFile, openFile_, fileNameText_, savedText_};
}

// A step of the bar alone leaves the file as it is now: the name typed since
// and a save made since stay.
void Session::Restore(SessionState state) {
  bar_ = std::move(state.bar);
  if (!state.withFile) return;
  openFile_ = std::move(state.openFile);
  fileNameText_ = std::move(state.fileNameText);
  savedText_ = std::move(state.savedText);
}

bool Session::Undo() {
  if (!history_.CanUndo()) return false;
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
  if (ChangedByStep(before.bar, bar_) || before.openFile != openFile_ ||
      before.fileNameText != fileNameText_ || before.savedText != savedText_)
    history_.Record(std::move(before));
}

void Session::New() {
  SessionState before = Current(true);
  bar_.NewMenuBar();
  openFile_.clear();
  fileNameText_.clear();
  savedText_.clear();
  RecordFileStep(std::move(before));
}

bool Session::LoadPicked() {
  if (pickedFile_.empty()) return false;
  SessionState before = Current(true);
  bar_.NewMenuBar();
  loadNotes_ = GetFromDisk(folder_, pickedFile_, bar_);
  bar_.GoToMenu(1);
  openFile_ = pickedFile_;
  savedText_ = MenuBarFileText(bar_);
  fileNameText_ = BaseName(pickedFile_);
  pickedFile_.clear();
  RecordFileStep(std::move(before));
  return true;
}

std::string Session::UnsavedChangesQuestion() const {
  if (fileNameText_.empty()) return "The menu bar has unsaved changes. Save them?";
  return "The menu bar has unsaved changes. Save them to " + fileNameText_ + kMenuBarExtension +
         "?";
}

std::string Session::SaveRefusal() const {
  if (bar_.Menus(1).Title.empty())
    return "Could not save: menu 1 has no name. Give it a name first.";
  return {};
}

std::string Session::FileToReplace(const std::string& nameText) const {
  const std::string target = nameText + kMenuBarExtension;
  if (nameText.empty() || !CheckPlainName(target).empty() || target == openFile_) return {};
  std::error_code error;
  const std::filesystem::path path = folder_ / target;
  if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
    return {};
  return target;
}

Result Session::Save(const std::string& nameText) {
  Result saved = SaveMenu2Disk(folder_, nameText, bar_, openFile_);
  if (saved.ok()) savedText_ = MenuBarFileText(bar_);
  return saved;
}

namespace {

bool InFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::equivalent(file.parent_path(), folder, error);
}

}  // namespace

bool Session::LoadFrom(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (!ReadFile(file.parent_path(), name)) return false;
  SessionState before = Current(true);
  bar_.NewMenuBar();
  loadNotes_ = GetFromDisk(file.parent_path(), name, bar_);
  bar_.GoToMenu(1);
  openFile_ = InFolder(file, folder_) ? name : std::string();
  savedText_ = MenuBarFileText(bar_);
  fileNameText_ = BaseName(name);
  RecordFileStep(std::move(before));
  return true;
}

Result Session::SaveTo(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::string text = MenuBarFileText(bar_);
  Result saved = WriteFileReplacing(file.parent_path(), name, text);
  if (!saved.ok()) return saved;
  openFile_ = InFolder(file, folder_) ? name : std::string();
  savedText_ = text;
  fileNameText_ = BaseName(name);
  return saved;
}

Result Session::DeletePicked() {
  Result deleted = DeleteFileIn(folder_, pickedFile_);
  if (deleted.ok()) pickedFile_.clear();
  return deleted;
}

void Session::TakeImported(const ImportedProgram& imported, std::string fileNameText) {
  SessionState before = Current(true);
  bar_.NewMenuBar();
  bar_.TakeMenusOf(imported->bar);
  bar_.GoToMenu(1);
  openFile_.clear();
  savedText_.clear();
  fileNameText_ = std::move(fileNameText);
  RecordFileStep(std::move(before));
}

std::string Session::DefaultProgramName(ProgramForm form) const {
  return corvella::DefaultProgramName(fileNameText_, form);
}

// The EQW form always proposes its own name, whatever the File Name says.
ExportChoices Session::ProposedExport(ProgramForm form, std::string& note) const {
  const std::string proposedFrom = form == ProgramForm::Eqw ? std::string("\n") : fileNameText_;
  ExportChoices shown = exportChoices_;
  note.clear();
  if (!exportAccepted_ || proposedFrom != exportProposedFrom_) {
    shown.name = DefaultProgramName(form);
    if (shown.name.empty() && !fileNameText_.empty())
      note = CheckProgramName(fileNameText_).error();
  }
  return shown;
}

void Session::AcceptExport(const ExportChoices& chosen, ProgramForm form) {
  exportChoices_ = chosen;
  exportProposedFrom_ = form == ProgramForm::Eqw ? std::string("\n") : fileNameText_;
  exportAccepted_ = true;
}

}  // namespace corvella
