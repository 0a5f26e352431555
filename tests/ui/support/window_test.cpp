// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_test.h"

#include <QSettings>
#include <QTest>

#include "support/gui_driver.h"
#include "support/helpers.h"

namespace corvella::test {

void WindowTest::init() {
  // Each test gets a new working folder, which is removed when cleanup resets it.
  folder_ = std::make_unique<QTemporaryDir>();
  // What a window remembers (the calculator, the preview) starts afresh in
  // each test and never reaches the user's own settings.
  settingsFolder_ = std::make_unique<QTemporaryDir>();
  // Both formats are pointed at the temporary folder, so settings in either the native or the INI
  // format stay out of the user's own.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_->path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_->path());
  platform_ = std::make_unique<FakePlatform>();
  // Prepare runs before Start, so a derived test can write the files or settings that the window
  // reads when it opens.
  Prepare();
  if (startAtInit_) Start();
}

void WindowTest::cleanup() {
  // The controls point into the form, so they go first; the form goes before the platform it holds
  // by reference; the folders go last.
  controls_.reset();
  form_.reset();
  platform_.reset();
  folder_.reset();
  settingsFolder_.reset();
}

void WindowTest::StartIn(const std::filesystem::path& folder, int screenTwips) {
  platform_->screenHeightTwips = screenTwips;
  form_ = std::make_unique<MainForm>(*platform_, folder);
  controls_ = std::make_unique<MainFormControls>(*form_);
  QVERIFY(ShowActive(form_.get()));
}

void WindowTest::Write(const std::string& name, const std::string& bytes) const {
  WriteFile(Folder() / name, bytes);
}

std::string WindowTest::Read(const std::string& name) const { return ReadFile(Folder() / name); }

}  // namespace corvella::test
