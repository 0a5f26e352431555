// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

namespace corvella {

// The platform of the running program: the system clipboard, the file system,
// the primary screen and the application's event loop.
class QtPlatform : public Platform {
 public:
  void ClearClipboard() override;
  void PutClipboardText(const std::string& bytes) override;
  std::string ClipboardText() override;
  int ScreenHeightTwips() const override;
  QFont CalculatorFont(double points, bool bold) const override;
  QFont InterfaceFont(double points, bool bold) const override;
  void ShowMessage(const std::string& text) override;
  int Ask(const std::string& question, const std::vector<std::string>& buttons, int defaultButton,
          int escapeButton) override;
  std::string ChooseSaveFile(const std::string& caption, const std::filesystem::path& proposed,
                             const std::string& filters) override;
  std::string ChooseOpenFile(const std::string& caption, const std::filesystem::path& folder,
                             const std::string& filters) override;
  void End() override;
};

}  // namespace corvella
