// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open, on the screen this test runs with (ctest runs it on
// 800 x 600 and on 1280 x 1024): whole on the screen, beside the main window
// rather than over it, and what the settings remember only while it still
// fits the screens there are now.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"

namespace corvella {

namespace {

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The palette windows open at start-up when the screen is tall enough.
int ScreenTwips() { return QGuiApplication::primaryScreen()->geometry().height() * 15; }

std::vector<QWidget*> OpenWindows() {
  std::vector<QWidget*> open;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() != Qt::Popup &&
        window->windowType() != Qt::ToolTip)
      open.push_back(window);
  return open;
}

// Frames a window as such a window manager does: once the window is shown,
// its inside goes to the screen's corner, with the frame reaching off the
// screen, before the window looks at its frame.
class InsideAtTheCorner : public QObject {
 public:
  explicit InsideAtTheCorner(QWidget* window) : window_(window) {
    window->installEventFilter(this);
  }
  bool framed = false;
  bool frameWasOff = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        window_->windowHandle()->setGeometry(QRect(ScreenArea().topLeft(), window_->size()));
        QCoreApplication::processEvents();  // the window system's news of the move
        frameWasOff = !ScreenArea().contains(window_->frameGeometry());
        framed = true;
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

}  // namespace

class WindowPlacesTest : public test::WindowTest {
  Q_OBJECT

 public:
  WindowPlacesTest() : WindowTest(false) {}

 private slots:
  void windowsOpenWholeAndBesideTheMainWindow();
  void rememberedPlacesAreCheckedAgainstTheScreens_data();
  void rememberedPlacesAreCheckedAgainstTheScreens();
  void palettesStandBesideTheMainWindowWhereItIs();
  void mainWindowFramedOffTheScreenIsMovedOnIt();

 private:
  // Starts the window, with the palettes on a tall screen and the
  // Calculator Screen open when asked, and waits until all are shown.
  void StartAll(bool preview);
  void VerifyApart(const std::vector<QWidget*>& open) const;
  QWidget* Preview() const { return form_->findChild<QWidget*>("ScreenPreview"); }
};

void WindowPlacesTest::StartAll(bool preview) {
  QSettings().setValue("preview/shown", preview);
  Start(ScreenTwips());
  auto& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(QTest::qWaitFor([&] { return !palettes.StartUpShowPending(); }, 2000));
  if (preview) QVERIFY(QTest::qWaitFor([this] { return Preview()->isVisible(); }, 2000));
}

// Each window lies whole on the screen and covers neither the main window
// nor another; on the smallest screen only the main window opens.
void WindowPlacesTest::VerifyApart(const std::vector<QWidget*>& open) const {
  const QRect main = form_->frameGeometry();
  for (QWidget* window : open) {
    const QRect frame = window->frameGeometry();
    QVERIFY2(ScreenArea().contains(frame), qPrintable(window->objectName()));
    for (QWidget* other : open)
      QVERIFY2(other == window || !frame.intersects(other->frameGeometry()),
               qPrintable(window->objectName() + " over " + other->objectName()));
  }
  QVERIFY(ScreenArea().contains(main));
}

// At the first start every window opens whole on the screen and apart from
// the others. A screen 1024 wide and 768 high or more has room for all four
// palettes beside the main window (a list shorter where need be); a palette
// the screen has no room for shows as the main window's panel when its
// button is pressed, and its window never opens over the main window.
void WindowPlacesTest::windowsOpenWholeAndBesideTheMainWindow() {
  for (const char* list : {"symbols.txt", "commands.txt"})
    Write(list, test::ReadFile(std::filesystem::path(CORVELLA_SHIPPED_LISTS) / list));
  Write("custom.txt", "zz\r\nabs(\r\n");
  StartAll(false);
  QCOMPARE(form_->frameGeometry().topLeft(), ScreenArea().topLeft());
  const std::vector<QWidget*> open = OpenWindows();
  const bool tall = IsTallScreen(*platform_);
  if (!tall) QCOMPARE(open.size(), std::size_t(1));
  if (tall && ScreenArea().width() >= 1024) QCOMPARE(open.size(), std::size_t(5));
  VerifyApart(open);

  const auto& palettes = *form_->findChild<PaletteWindows*>();
  const struct {
    const char* button;
    std::function<QWidget*()> window;
    const char* panel;
    const char* list;
  } buttons[] = {{"SymbolsCmd", [&] { return palettes.Symbols(); }, "FrameSymbol", "List1"},
                 {"Command7", [&] { return palettes.Math(); }, "FrameMath", nullptr},
                 {"CommandsCmd", [&] { return palettes.Commands(); }, "FrameAllCommands", "List2"},
                 {"CustomCmd", [&] { return palettes.Custom(); }, "FrameCustom", "List3"}};
  for (const auto& press : buttons) {
    test::Click(form_->findChild<QPushButton*>(press.button));
    auto* panel = form_->findChild<QWidget*>(press.panel);
    if (QWidget* window = press.window()) {
      QVERIFY2(tall && window->isVisible() && !panel->isVisible(), press.button);
    } else {
      QVERIFY2(panel->isVisible(), press.button);
      if (press.list)
        QVERIFY2(panel->findChild<QAbstractItemView*>(press.list)->model()->rowCount() > 0,
                 press.list);
    }
    VerifyApart(OpenWindows());
    QVERIFY(test::Reactivate(form_.get()));
  }

  // The Calculator Screen opens beside the main window where there is room;
  // where there is none, the main window's title and menu bars stay in sight.
  form_->findChild<QAction*>("previewmenubar")->setChecked(true);
  const QRect preview = Preview()->frameGeometry();
  QVERIFY(ScreenArea().contains(preview));
  const QRect main = form_->frameGeometry();
  if (ScreenArea().width() - main.width() >= preview.width()) QVERIFY(!preview.intersects(main));
  const int head = form_->geometry().top() - main.top() + form_->menuBar()->geometry().bottom();
  QVERIFY(!preview.intersects(QRect(main.topLeft(), QSize(main.width(), head))));
}

void WindowPlacesTest::rememberedPlacesAreCheckedAgainstTheScreens_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QRect>("remembered");
  QTest::addColumn<bool>("taken");
  const QRect area = ScreenArea();
  QTest::newRow("main window off the screen")
      << "windows/MainForm" << QRect(area.right() + 50, 10, 600, 500) << false;
  QTest::newRow("main window above the screen")
      << "windows/MainForm" << QRect(0, area.top() - 30, 600, 500) << false;
  QTest::newRow("main window on the screen")
      << "windows/MainForm" << QRect(area.left() + 20, area.top() + 10, 600, 500) << true;
  QTest::newRow("screen over the main window")
      << "windows/ScreenPreview" << QRect(area.topLeft(), QSize(300, 200)) << false;
  QTest::newRow("screen off the screen")
      << "windows/ScreenPreview" << QRect(area.right() - 10, area.bottom() - 10, 300, 200) << false;
}

// A remembered place is taken while the window still lies whole on a screen
// there is now and, beside the main window, does not cover it; else the
// window opens as if nothing were remembered.
void WindowPlacesTest::rememberedPlacesAreCheckedAgainstTheScreens() {
  QFETCH(QString, key);
  QFETCH(QRect, remembered);
  QFETCH(bool, taken);
  QSettings().setValue(key, remembered);
  StartAll(true);
  QWidget* window = key == "windows/MainForm" ? static_cast<QWidget*>(form_.get()) : Preview();
  const QRect frame = window->frameGeometry();
  QCOMPARE(frame.topLeft() == remembered.topLeft(), taken);
  QVERIFY(ScreenArea().contains(frame));
  if (window == Preview() && ScreenArea().width() - form_->frameGeometry().width() >= frame.width())
    QVERIFY(!frame.intersects(form_->frameGeometry()));
  // Where the user leaves it is remembered.
  window->move(frame.topLeft() + QPoint(1, 1));
  QTRY_COMPARE(QSettings().value(key).toRect().topLeft(), frame.topLeft() + QPoint(1, 1));
}

// The main window remembered away from the screen's corner: the palettes
// stand beside it there, the symbols, math and custom windows one below the
// other down its right edge from its top, the commands below it.
void WindowPlacesTest::palettesStandBesideTheMainWindowWhereItIs() {
  const QRect area = ScreenArea();
  if (area.height() * 15 <= kTallScreenTwips || area.width() < 1024)
    QSKIP("needs a screen with room for the palette windows");
  QSettings().setValue("windows/MainForm", QRect(area.topLeft() + QPoint(40, 30), QSize(600, 500)));
  StartAll(false);
  const QRect main = form_->frameGeometry();
  QCOMPARE(main.topLeft(), area.topLeft() + QPoint(40, 30));
  const auto& palettes = *form_->findChild<PaletteWindows*>();
  QVERIFY(palettes.Commands() && palettes.Custom());
  const QRect symbols = palettes.Symbols()->frameGeometry();
  const QRect math = palettes.Math()->frameGeometry();
  QCOMPARE(symbols.topLeft(), main.topRight() + QPoint(1, 0));
  QCOMPARE(math.topLeft(), symbols.bottomLeft() + QPoint(0, 1));
  QCOMPARE(palettes.Custom()->frameGeometry().topLeft(), math.bottomLeft() + QPoint(0, 1));
  QCOMPARE(palettes.Commands()->frameGeometry().topLeft(), main.bottomLeft() + QPoint(0, 1));
  VerifyApart(OpenWindows());
}

// A window manager may keep the window's inside where the window asked to
// be and put its frame around it, so that the title bar lies above the
// screen: once framed, the window is moved whole onto the screen.
void WindowPlacesTest::mainWindowFramedOffTheScreenIsMovedOnIt() {
  // The test platform keeps every frame at or below the desktop's top edge.
  if (ScreenArea().top() < 10) QSKIP("needs a screen that starts lower than the desktop's top");
  form_ = std::make_unique<MainForm>(*platform_, Folder());
  InsideAtTheCorner framing(form_.get());
  QVERIFY(test::ShowActive(form_.get()));
  QTRY_VERIFY(framing.framed);
  QVERIFY2(framing.frameWasOff, "the frame started off the screen");
  QTRY_VERIFY2(ScreenArea().contains(form_->frameGeometry()),
               qPrintable(QString("frame at %1,%2")
                              .arg(form_->frameGeometry().left())
                              .arg(form_->frameGeometry().top())));
}

}  // namespace corvella

QTEST_MAIN(corvella::WindowPlacesTest)
#include "window_places_test.moc"
