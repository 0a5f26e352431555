// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window test starts from: a fresh working folder, a fake
// platform with a small screen, and the main window on it, shown and active.
// A test class derives from it; its init and cleanup run for each test.

#include <QObject>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "support/fake_platform.h"
#include "support/main_form_controls.h"
#include "ui/main_form.h"

namespace corvella::test {

inline constexpr int kTallScreen = 768 * 15;   // 11520 twips
inline constexpr int kSmallScreen = 600 * 15;  // 9000 twips

class WindowTest : public QObject {
  Q_OBJECT

 public:
  // With startAtInit, each test begins with the window open on a small
  // screen; otherwise the test calls Start itself.
  explicit WindowTest(bool startAtInit) : startAtInit_(startAtInit) {}

 protected:
  // Runs before each test, after the folder and the platform are made and
  // before a window opened at init.
  virtual void Prepare() {}
  // Opens the main window on a screen of the given height, working in the
  // test's folder or in another one.
  void Start(int screenTwips = kSmallScreen) { StartIn(Folder(), screenTwips); }
  void StartIn(const std::filesystem::path& folder, int screenTwips = kSmallScreen);
  std::filesystem::path Folder() const { return folder_->path().toStdString(); }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // The main window's controls under their control names.
  const MainFormControls& ui() const { return *controls_; }
  const MenuBar& doc() const { return form_->session().Bar(); }
  // Sets up the session's bar directly, as one step, without showing it.
  template <typename Change>
  void EditDoc(Change&& change) {
    MenuBar bar = doc();
    change(bar);
    form_->session().ReplaceBar(bar);
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<MainForm> form_;

 private slots:
  void init();
  // Destroying the window with the focus in a field must not run its rules.
  void cleanup();

 private:
  bool startAtInit_;
  std::unique_ptr<QTemporaryDir> settingsFolder_;
  std::unique_ptr<MainFormControls> controls_;
};

}  // namespace corvella::test
