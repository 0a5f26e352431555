// SPDX-License-Identifier: GPL-3.0-or-later
// corvella: the menu bar designer's window.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/qt_platform.h"
#include "storage/file_io.h"
#include "ui/main_form.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvella [--help | --version] [FOLDER]\n"
    "\n"
    "Opens the Corvella window, the designer of TI-89/TI-92 custom menu bars.\n"
    "Its files are kept in FOLDER, or the current folder when none is given;\n"
    "corvella-start starts it in ~/Corvella.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they need no display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::cout << "corvella " << corvella::kVersionText << "\n";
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

  // Qt has taken its own options out of argv; what is left may name the folder.
  std::filesystem::path folder;
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    folder = args.at(1).toStdString();
  } else {
    std::error_code error;
    folder = std::filesystem::current_path(error);
    if (error) folder = ".";
  }

  corvella::MainForm form(platform, folder);
  form.show();
  // A folder that cannot hold files still opens the window: the user is told
  // why nothing can be saved rather than seeing no window at all.
  if (std::string problem = corvella::WorkingFolderProblem(folder); !problem.empty()) {
    QTimer::singleShot(0, &form, [&platform, problem] {
      platform.ShowMessage(problem +
                           " Menu bars and lists cannot be saved there; start Corvella "
                           "in another folder to keep your work.");
    });
  }
  return app.exec();
}
