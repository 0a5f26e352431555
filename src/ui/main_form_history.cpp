// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's guard of the user's work: the question about unsaved
// changes, the steps of the document that Undo and Redo take back and make
// again, and the title that names the open file and marks changes.

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <optional>
#include <utility>

#include "storage/menu_bar_file.h"
#include "ui/edit_menus_page.h"
#include "ui/editing_page.h"
#include "ui/load_panel.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"

namespace corvella {

namespace {

constexpr const char* kProgramTitle = "Corvella Version 2.0 beta";

}  // namespace

bool MainForm::KeepsUndoKey(QObject* control, const QKeyEvent* key) const {
  const bool undo = key->matches(QKeySequence::Undo);
  if (!undo && !key->matches(QKeySequence::Redo)) return false;
  if (auto* line = qobject_cast<QLineEdit*>(control))
    return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
  if (auto* text = qobject_cast<QPlainTextEdit*>(control))
    return !text->isReadOnly() &&
           (undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable());
  return false;
}

void MainForm::closeEvent(QCloseEvent* event) {
  EndFieldEditing();
  ShowDocumentState();
  if (!MayDiscardChanges()) {
    event->ignore();
    ShowDocumentState();
    return;
  }
  palettes_->CloseAll();
  QMainWindow::closeEvent(event);
}

bool MainForm::HasUnsavedChanges() const { return MenuBarFileText(document_) != savedText_; }

bool MainForm::MayDiscardChanges() {
  if (!HasUnsavedChanges()) return true;
  const QString file = fileNameField_->text();
  const QString question =
      file.isEmpty() ? QStringLiteral("The menu bar has unsaved changes. Save them?")
                     : QStringLiteral("The menu bar has unsaved changes. Save them to %1%2?")
                           .arg(file, QString::fromLatin1(kMenuBarExtension));
  enum { kSave, kDiscard, kCancel };
  switch (platform_.Ask(question.toStdString(), {"Save", "Discard", "Cancel"}, kSave, kCancel)) {
    case kSave:
      return SaveBar();
    case kDiscard:
      return true;
    default:
      return false;
  }
}

void MainForm::RecordStep(const MenuBar& before) {
  if (ChangedByStep(before, document_)) history_.Record(before);
}

// The restored state is shown where it was made, on the page that is open:
// the Edit Menus page stays open over the main page when it is. Nothing is
// written to a file.
void MainForm::Restore(MenuBar state) {
  document_ = std::move(state);
  if (editMenusPage_->isVisible()) editMenusPage_->ShowDocument();
  editingPage_->ShowCurrentMenu();
  BuildProgram();
  editingPage_->FocusAfterChange();
}

void MainForm::ShowDocumentState() {
  // "[*]" in a file name would be taken for the mark; doubled it stands for itself.
  const QString file =
      ShownFileName(fileName_).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(file.isEmpty() ? QStringLiteral("%1[*]").arg(kProgramTitle)
                                : QStringLiteral("%1[*] - %2").arg(file, kProgramTitle));
  setWindowModified(HasUnsavedChanges());
  undoAction_->setEnabled(history_.CanUndo());
  redoAction_->setEnabled(history_.CanRedo());
  CheckProblems(document_);
}

void MainForm::Undo() {
  if (std::optional<MenuBar> state = history_.Undo(document_)) Restore(std::move(*state));
}

void MainForm::Redo() {
  if (std::optional<MenuBar> state = history_.Redo(document_)) Restore(std::move(*state));
}

}  // namespace corvella
