// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_platform.h"

#include "platform/fonts.h"
#include "platform/shown_text.h"

namespace corvella {

void FakePlatform::ClearClipboard() {
  ++clipboardClears;
  clipboard.clear();
  clipboardText.clear();
  // The next PutClipboardText copies this flag into clearedBeforeLastPut, so a test can check that
  // the clipboard was emptied before the text went on it.
  clearedSinceLastPut_ = true;
}

void FakePlatform::PutClipboardText(const std::string& bytes) {
  ++clipboardPuts;
  clipboard = bytes;
  // clipboardText holds the same bytes turned into text by BytesToText and stored as UTF-8.
  clipboardText = BytesToText(bytes).toStdString();
  // Clear, Put, Put gives true after the first put and false after the second, because the flag is
  // reset below on every put.
  clearedBeforeLastPut = clearedSinceLastPut_;
  clearedSinceLastPut_ = false;
}

int FakePlatform::Ask(const std::string& question, const std::vector<std::string>& buttons,
                      int defaultButton, int escapeButton) {
  // The default's caption is recorded by index; at throws std::out_of_range when defaultButton
  // lies outside buttons.
  questions.push_back({question, buttons, buttons.at(static_cast<std::size_t>(defaultButton))});
  if (answers.empty()) return escapeButton;
  const std::string answer = answers.front();
  // Answers are used first in, first out, one per question.
  answers.erase(answers.begin());
  // The first button whose caption equals the answer wins; an answer matching no caption still
  // uses up the answer and escapes.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == answer) return static_cast<int>(i);
  return escapeButton;
}

std::string FakePlatform::NextChosenFile() {
  // An empty string is what a cancelled dialog returns.
  if (chosenFiles.empty()) return {};
  std::string chosen = chosenFiles.front();
  chosenFiles.erase(chosenFiles.begin());
  return chosen;
}

std::string FakePlatform::ChooseSaveFile(const std::string& caption,
                                         const std::filesystem::path& proposed,
                                         const std::string& filters) {
  fileRequests.push_back({true, caption, proposed, filters});
  return NextChosenFile();
}

std::string FakePlatform::ChooseOpenFile(const std::string& caption,
                                         const std::filesystem::path& folder,
                                         const std::string& filters) {
  fileRequests.push_back({false, caption, folder, filters});
  return NextChosenFile();
}

QFont FakePlatform::CalculatorFont(double points, bool bold) const {
  return MakeCalculatorFont(points, bold);
}

QFont FakePlatform::InterfaceFont(double points, bool bold) const {
  return MakeInterfaceFont(points, bold);
}

}  // namespace corvella
