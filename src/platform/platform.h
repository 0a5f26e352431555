// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop services the windows lean on, behind one interface so tests can
// choose the screen, read the clipboard and answer questions and file dialogs
// without a desktop. Files themselves are the core's (storage/): tests give
// the windows a real temporary folder.

#include <QFont>
#include <filesystem>
#include <string>
#include <vector>

namespace corvella {

class Platform {
 public:
  virtual ~Platform() = default;

  virtual void ClearClipboard() = 0;
  // Puts single-byte text on the clipboard; bytes 0x80-0xFF arrive unchanged.
  virtual void PutClipboardText(const std::string& bytes) = 0;
  // The clipboard's Unicode text as UTF-8; empty when it holds no text.
  virtual std::string ClipboardText() = 0;

  // Height of the whole screen in twips.
  virtual int ScreenHeightTwips() const = 0;

  virtual QFont CalculatorFont(double points, bool bold = false) const = 0;
  virtual QFont InterfaceFont(double points, bool bold = false) const = 0;

  // Tells the user that something failed (a save or a delete), in a short
  // UTF-8 message naming the file and the reason.
  virtual void ShowMessage(const std::string& text) = 0;

  // Asks the user a question (UTF-8) with the given buttons, first to last,
  // and returns the index of the one chosen. Enter chooses defaultButton;
  // Escape or closing the box chooses escapeButton.
  virtual int Ask(const std::string& question, const std::vector<std::string>& buttons,
                  int defaultButton, int escapeButton) = 0;

  // Asks for a file to write, proposing the path (UTF-8; its extension is
  // added to a name typed without one), or for a file to read, starting in
  // the folder. The filters are a file dialog's ("Text files (*.txt);;...").
  // Returns the chosen path as UTF-8, or empty when the user cancels.
  virtual std::string ChooseSaveFile(const std::string& caption,
                                     const std::filesystem::path& proposed,
                                     const std::string& filters) = 0;
  virtual std::string ChooseOpenFile(const std::string& caption,
                                     const std::filesystem::path& folder,
                                     const std::string& filters) = 0;

  // Ends the program at once: no further handlers run.
  virtual void End() = 0;
};

}  // namespace corvella
