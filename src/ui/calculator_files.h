// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator file commands' dialogs and messages, on the session: Copy
// to Clipboard, Export Program File, Send to Calculator, Receive from
// Calculator, Import Program and Import from Clipboard.
// The window asks about unsaved changes first and shows what comes back.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/program_import.h"
#include "link/calculator_link.h"
#include "platform/platform.h"
#include "session/session.h"

class QWidget;

namespace corvella {

// A program read back, the File Name text it proposes (file system bytes)
// and the status line's confirmation.
struct ImportedBar {
  BarFromProgram program;
  std::string fileNameText;
  QString status;
};

class CalculatorFiles {
 public:
  // Reads the session's program and names and asks it to change only the
  // export choices, the calculator and the program folder.
  CalculatorFiles(Session& session, Platform& platform, QWidget* window);

  // Copy, Export and Send take the session's program text (hand edits
  // included) in its form, for its calculator; each refuses, with a message,
  // while there is no program.
  // Copies the program text and has `status` confirm it; a quote in the bar
  // is then named.
  void Copy(const std::function<void(const QString&)>& status);
  // Exports the program text. The status line's confirmation once the file
  // is written; empty when the user cancelled or has been told why nothing
  // was written.
  QString Export();
  // The program in the file the user picks, or on the clipboard; nothing
  // when the user cancelled or has been told why it cannot be read.
  std::optional<ImportedBar> ImportFile();
  std::optional<ImportedBar> ImportClipboard();
  // Sends the program Export would write, through the send dialog, with the
  // export's names. The status line's report; empty when nothing was sent,
  // kept or cancelled.
  QString Send();
  CalculatorLink& Link();
  // A program brought back from the calculator through the receive dialog,
  // read as Import reads it; nothing when none was received.
  std::optional<ImportedBar> Receive();
  // The link Send and Receive use: one over TiLP's libraries until another
  // is set (the caller keeps it alive).
  void SetLink(CalculatorLink* link) { link_ = link; }
  // How the window shows a built program (one line, or a statement a line):
  // Copy, Export and Send take what is shown.
  void SetProgramView(std::function<std::string()> shownProgram) {
    shownProgram_ = std::move(shownProgram);
  }

 private:
  Session& session_;
  Platform& platform_;
  QWidget* window_;
  // The program as shown, or nothing after the user was told there is none.
  std::optional<std::string> ProgramOrRefuse(const char* refusal);

  std::function<std::string()> shownProgram_;
  std::unique_ptr<CalculatorLink> ownLink_;
  CalculatorLink* link_ = nullptr;
};

}  // namespace corvella
