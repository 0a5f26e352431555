// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calculator_files.h"

#include <QDialog>
#include <QLocale>
#include <QWidget>
#include <cctype>
#include <filesystem>

#include "calculator/calculator_names.h"
#include "calculator/problems.h"
#include "calculator/program_export.h"
#include "link/tilp_link.h"
#include "model/quoted_texts.h"
#include "storage/menu_bar_file.h"
#include "ui/export_dialog.h"
#include "ui/file_names.h"
#include "ui/receive_dialog.h"
#include "ui/send_dialog.h"

namespace corvella {

namespace {

constexpr const char* kRefusedExport = "The program cannot be exported. ";
constexpr const char* kRefusedSend = "The program cannot be sent. ";
constexpr const char* kRefusedCopy = "The program cannot be copied. ";
// The program files' patterns, "*.89p *.9xp *.v2p", or in upper case: the
// file dialog matches names case by case.
std::string ProgramFilePatterns(bool upper) {
  std::string patterns;
  for (const CalculatorFacts& calculator : kCalculatorModels) {
    patterns += (patterns.empty() ? "*" : " *") + std::string(calculator.extension);
    if (upper)
      for (std::size_t i = patterns.size() - calculator.extension.size(); i < patterns.size(); ++i)
        patterns[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(patterns[i])));
  }
  return patterns;
}

std::string ImportFilters() {
  const std::string lower = ProgramFilePatterns(false);
  const std::string upper = ProgramFilePatterns(true);
  return "Calculator programs and texts (" + lower + " *.txt " + upper + " *.TXT);;" +
         "Calculator program files (" + lower + " " + upper + ");;" +
         "Text files (*.txt *.TXT);;All files (*)";
}

// The file dialog's filters, the chosen calculator's first.
std::string ExportFilters(CalculatorModel model) {
  const std::string extension = ProgramFileExtension(model);
  return std::string(CalculatorModelName(model)) + " program (*" + extension + ");;" +
         "Calculator program files (" + ProgramFilePatterns(false) + ");;All files (*)";
}

// The option caption that names the form.
QString FormCaption(ProgramForm form) { return QString::fromUtf8(GrammarOf(form).caption); }

QString ImportedSummary(const BarFromProgram& imported) {
  const int menus = imported.bar.MenuCount;
  return QStringLiteral("%1, %2 menu%3")
      .arg(FormCaption(imported.form))
      .arg(menus)
      .arg(menus == 1 ? "" : "s");
}

// What of a program the bar could not take, one line each.
std::string NotTaken(const ImportedProgram& imported) {
  std::string text = "The program's menu was imported; what a menu bar cannot hold was left out:";
  for (const std::string& note : imported->notes) text += "\n" + note;
  return text;
}

// A text file has no program name: its own name before the first "." stands
// in, as a loaded bar's file name does, when the field can hold it whole.
std::string FieldNameOfTextFile(const std::filesystem::path& file) {
  const QString base = ShownFileName(BaseName(file.filename().string()));
  return base.size() <= 8 ? base.toStdString() : std::string();
}

}  // namespace

CalculatorFiles::CalculatorFiles(Session& session, Platform& platform, QWidget* window)
    : session_(session), platform_(platform), window_(window) {}

std::optional<std::string> CalculatorFiles::ProgramOrRefuse(const char* refusal) {
  if (!session_.Program()) {
    platform_.ShowMessage(std::string(refusal) + kNoProgramYet);
    return std::nullopt;
  }
  return shownProgram_ ? shownProgram_() : *session_.Program();
}

// The program is the one Copy to Clipboard would copy. Whatever the text
// itself rules out is said before the user is asked anything; the names are
// checked by the dialog, the file name by the core as it writes.
QString CalculatorFiles::Export() {
  const std::optional<std::string> shownProgram = ProgramOrRefuse(kRefusedExport);
  if (!shownProgram) return {};
  const std::string& program = *shownProgram;
  if (const Result checked =
          CheckProgramForExport({session_.Bar(), session_.Form(), program}, session_.Model());
      !checked.ok()) {
    platform_.ShowMessage(kRefusedExport + checked.error());
    return {};
  }

  // The name typed last time stands while the proposal would be made from
  // the same file name; another name in the field proposes its own, and the
  // dialog says why when that name cannot be a program's.
  std::string note;
  const ExportChoices shown = session_.ProposedExport(note);
  ExportDialog dialog(platform_, shown, note, window_);
  const int answer = dialog.exec();
  // Without a window manager the keyboard would stay with the screen's root
  // window once the dialog is gone.
  window_->activateWindow();
  if (answer != QDialog::Accepted) return {};
  const ExportChoices chosen = dialog.Choices();
  session_.AcceptExport(chosen);

  const std::string path = platform_.ChooseSaveFile(
      "Save Program File",
      session_.ProgramFolder() / (chosen.name + ProgramFileExtension(chosen.model)),
      ExportFilters(chosen.model));
  if (path.empty()) return {};
  // The extension typed in the file dialog has the last word: the file is
  // for the calculator its extension names, and the status line says which.
  const std::filesystem::path file(path);
  const Result written =
      ExportProgram(file, {session_.Bar(), session_.Form(), program}, chosen.name, chosen.folder);
  if (!written.ok()) {
    platform_.ShowMessage(written.error());
    return {};
  }
  session_.SetProgramFolder(file.parent_path());
  const std::optional<CalculatorModel> model = ModelOfFileName(file.filename().string());
  return QStringLiteral("Exported %1 for the %2: program %3 in folder %4")
      .arg(ShownFileName(file.filename().string()),
           CalculatorModelName(model.value_or(chosen.model)), QString::fromStdString(chosen.name),
           QString::fromStdString(chosen.folder));
}

// The copy is made first; a quote in the bar is then named, since the
// calculator would not read the program as the user meant it.
void CalculatorFiles::Copy(const std::function<void(const QString&)>& status) {
  const std::optional<std::string> program = ProgramOrRefuse(kRefusedCopy);
  if (!program) return;
  platform_.ClearClipboard();
  platform_.PutClipboardText(*program);
  status(QStringLiteral("Program copied (%1 characters)")
             .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(program->size()))));
  const std::string problem = QuoteProblem(session_.Bar(), session_.Form());
  if (!problem.empty())
    platform_.ShowMessage("The program was copied, but the calculator will not read it as meant. " +
                          problem);
}

// The export's refusals of the text come first; the dialog checks the names
// and sends, and the names it tried stand for the next Send or Export.
QString CalculatorFiles::Send() {
  const std::optional<std::string> program = ProgramOrRefuse(kRefusedSend);
  if (!program) return {};
  const ProgramForm form = session_.Form();
  if (const Result checked =
          CheckProgramForExport({session_.Bar(), form, *program}, session_.Model());
      !checked.ok()) {
    platform_.ShowMessage(kRefusedSend + checked.error());
    return {};
  }
  std::string note;
  ExportChoices names = session_.ProposedExport(note);
  SendDialog dialog(platform_, Link(),
                    {session_.Bar(), form, *program, names.name, names.folder, names.model},
                    window_);
  dialog.exec();
  window_->activateWindow();
  if (const std::optional<SendRequest>& tried = dialog.LastTried()) {
    names.name = tried->name;
    names.folder = tried->folder;
    names.model = tried->settings.model;
    session_.AcceptExport(names);
  }
  return QString::fromStdString(dialog.StatusLine());
}

CalculatorLink& CalculatorFiles::Link() {
  if (!link_) {
    ownLink_ = MakeTilpLink();
    link_ = ownLink_.get();
  }
  return *link_;
}

// The program received is the file's, as Import reads it: its name proposes
// the File Name text.
std::optional<ImportedBar> CalculatorFiles::Receive() {
  ReceiveDialog dialog(platform_, Link(), session_.Model(), session_.ProgramFolder(), window_);
  dialog.exec();
  window_->activateWindow();
  if (const std::optional<LinkSettings>& tried = dialog.LinkTried())
    session_.SetModel(tried->model);
  const std::optional<ReceivedProgram>& received = dialog.Received();
  if (!received) return {};
  if (!received->keptFile.empty()) session_.SetProgramFolder(dialog.KeepFolder());
  QString status = QStringLiteral("Received %1 from the calculator (%2)")
                       .arg(QString::fromLatin1(
                                CalculatorPath(received->variable.folder, received->variable.name)),
                            ImportedSummary(received->program));
  if (!received->keptFile.empty())
    status +=
        QStringLiteral("; kept as %1").arg(ShownFileName(received->keptFile.filename().string()));
  return ImportedBar{received->program, FileNameOf(QString::fromStdString(received->program.name)),
                     status};
}

std::optional<ImportedBar> CalculatorFiles::ImportFile() {
  const std::string path =
      platform_.ChooseOpenFile("Import Program", session_.ProgramFolder(), ImportFilters());
  if (path.empty()) return {};
  const std::filesystem::path file(path);
  const QString shown = ShownFileName(file.filename().string());
  const ImportedProgram imported = ImportFromFile(file);
  if (!imported.ok()) {
    platform_.ShowMessage("\"" + shown.toStdString() + "\" was not imported. " + imported.error());
    return {};
  }
  session_.SetProgramFolder(file.parent_path());
  if (!imported->notes.empty()) platform_.ShowMessage(NotTaken(imported));
  const std::string name = imported->name.empty() ? FieldNameOfTextFile(file) : imported->name;
  return ImportedBar{*imported, FileNameOf(QString::fromStdString(name)),
                     QStringLiteral("Imported %1 (%2)").arg(shown, ImportedSummary(*imported))};
}

// A program on the clipboard has no name. The file name field is left empty
// rather than keeping the name of the bar that was open, so that Save asks
// for a name instead of writing over that bar's file.
std::optional<ImportedBar> CalculatorFiles::ImportClipboard() {
  const std::string text = platform_.ClipboardText();
  if (text.empty()) {
    platform_.ShowMessage("The clipboard holds no text to import.");
    return {};
  }
  const ImportedProgram imported = ImportProgramUtf8(text);
  if (!imported.ok()) {
    platform_.ShowMessage("The clipboard's text was not imported. " + imported.error());
    return {};
  }
  if (!imported->notes.empty()) platform_.ShowMessage(NotTaken(imported));
  return ImportedBar{
      *imported, std::string(),
      QStringLiteral("Imported the program on the clipboard (%1)").arg(ImportedSummary(*imported))};
}

}  // namespace corvella
