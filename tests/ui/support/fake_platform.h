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
  int clipboardClears = 0;
  int clipboardPuts = 0;
  bool clearedBeforeLastPut = false;
  bool ended = false;
  std::vector<std::string> removedFiles;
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
  std::vector<std::string> ListFiles(const std::filesystem::path& folder,
                                     const std::string& suffix) override;
  Result RemoveFile(const std::filesystem::path& folder, const std::string& name) override;
  int ScreenHeightTwips() const override { return screenHeightTwips; }
  QFont CalculatorFont(double points, bool bold) const override;
  QFont InterfaceFont(double points, bool bold) const override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  int Ask(const std::string& question, const std::vector<std::string>& buttons, int defaultButton,
          int escapeButton) override;
  void End() override { ended = true; }

 private:
  bool clearedSinceLastPut_ = false;
};

}  // namespace corvella
