// SPDX-License-Identifier: GPL-3.0-or-later
// corvella: the menu bar designer's window.

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/qt_platform.h"
#include "ui/main_form.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvella [--help | --version]\n"
    "\n"
    "Opens the Corvella window, the designer of TI-89/TI-92 custom menu bars.\n"
    "Its files are kept in the current folder; corvella-start starts it in\n"
    "~/Corvella.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they need no display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::cout << "corvella " << corvella::kVersion << "\n";
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }

  QApplication app(argc, argv);
  // Where the window's settings (the screen preview's) are kept.
  QApplication::setOrganizationName("Corvella");
  QApplication::setApplicationName("corvella");
  corvella::QtPlatform platform;

  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) folder = ".";

  corvella::MainForm form(platform, folder);
  form.show();
  return app.exec();
}
