// corvella: the menu bar designer's window.

#include <QApplication>
#include <filesystem>
#include <system_error>

#include "platform/qt_platform.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  corvella::QtPlatform platform;

  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) folder = ".";

  corvella::MainForm form(platform, folder);
  form.show();
  return app.exec();
}
