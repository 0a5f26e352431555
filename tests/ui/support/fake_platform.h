// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A platform for window tests: the test chooses the screen height and reads
// what went to the clipboard; files are real, in the folder the test gives.

#include <string>
#include <vector>

#include "platform/platform.h"

namespace corvella {

class FakePlatform : public Platform {
 public:
  // A small screen unless a test says otherwise: palettes stay panels.
  int screenHeightTwips = 9000;

  std::string clipboard;  // the bytes last put on the clipboard
  // The clipboard's Unicode text as UTF-8: what was put on it as the window
  // shows it, or a text the test puts there as another program would.
  std::string clipboardText;
  int clipboardClears = 0;
  int clipboardPuts = 0;
  bool clearedBeforeLastPut = false;
  bool ended = false;
  std::vector<std::string> messages;  // every message shown to the user
  struct Question {
    std::string text;
    std::vector<std::string> buttons;
    std::string defaultButton;  // the caption Enter chooses
  };
  std::vector<Question> questions;  // every question asked
  // The captions of the buttons the user chooses, one per question in turn;
  // with none left the question is escaped.
  std::vector<std::string> answers;

  void ClearClipboard() override;
  void PutClipboardText(const std::string& bytes) override;
  int ScreenHeightTwips() const override { return screenHeightTwips; }
  QFont CalculatorFont(double points, bool bold) const override;
  QFont InterfaceFont(double points, bool bold) const override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  int Ask(const std::string& question, const std::vector<std::string>& buttons, int defaultButton,
          int escapeButton) override;
  void End() override { ended = true; }

  // The file dialogs: each request is kept, and answered with the next of
  // chosenFiles (a UTF-8 path; empty cancels); with none left it is cancelled.
  struct FileRequest {
    bool save = false;
    std::string caption;
    std::filesystem::path path;  // the proposed file, or the folder to open in
    std::string filters;
  };
  std::vector<FileRequest> fileRequests;
  std::vector<std::string> chosenFiles;
  std::string ChooseSaveFile(const std::string& caption, const std::filesystem::path& proposed,
                             const std::string& filters) override;
  std::string ChooseOpenFile(const std::string& caption, const std::filesystem::path& folder,
                             const std::string& filters) override;
  std::string ClipboardText() override { return clipboardText; }

 private:
  std::string NextChosenFile();

  bool clearedSinceLastPut_ = false;
};

}  // namespace corvella
