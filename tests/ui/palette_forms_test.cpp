// SPDX-License-Identifier: GPL-3.0-or-later
// The insert palettes driven as a user drives them: the palette buttons on
// tall and small screens, the four palette windows with their places beside
// the main window, reopening a closed one, clicks that fill the clipboard, and
// the custom lists' Add and Delete.

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/shown_text.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/palettes/palette_windows.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

constexpr int kTall = test::kTallScreen;
constexpr int kSmall = test::kSmallScreen;

using test::Child;
using test::ClickRow;
using test::RowRect;
using test::RowTip;
using test::Texts;

ColumnList* ListOf(QWidget* form) { return Child<ColumnList>(form, "List1"); }

// Symbol rows that differ from the characters the main list copies.
std::string SymbolRows() {
  std::string rows;
  for (int k = 0; k < 20; ++k) rows += "r" + std::to_string(k) + "\r\n";
  return rows;
}

}  // namespace

class PaletteFormsTest : public test::WindowTest {
  Q_OBJECT

 public:
  PaletteFormsTest() : WindowTest(false) {}

 private slots:
  void buttonsMeasureTheScreenAtEveryPress_data();
  void buttonsMeasureTheScreenAtEveryPress();
  void startUpOnTallScreenOpensAllFourBesideTheMainWindow();
  void windowKinds_data();
  void windowKinds();
  void listsRunAcrossThenOnDown();
  void listsNeedNoScrollingSideways();
  void symbolRowsTellWhatAClickInserts();
  void mathLabelsStandLowerInThePanel();
  void charactersTheCalculatorLacksAreRefused();
  void placesUseWindowsLoadedHiddenForTheirSize();
  void closedWindowLoadsAfreshLoadedOneOnlyShows();
  void clicksFillTheClipboard_data();
  void clicksFillTheClipboard();
  void customAddAndDeleteRewriteTheFile_data();
  void customAddAndDeleteRewriteTheFile();
  void customWriteFailureKeepsTheList();
  void closingTheMainWindowClosesThePalettes();

 private:
  void Prepare() override;
  PaletteWindows& palettes() { return *form_->findChild<PaletteWindows*>(); }
  bool WaitForStartUpWindows();
  void CheckPlaces();
};

void PaletteFormsTest::Prepare() {
  Write("symbols.txt", SymbolRows());
  Write("commands.txt", "ClrHome,\"Disp x,y\"\r\nClrIO\r\n");
  Write("custom.txt", "zz\r\naa\r\n");
}

bool PaletteFormsTest::WaitForStartUpWindows() {
  return QTest::qWaitFor([this] {
    PaletteWindows& p = palettes();
    return p.Symbols() && p.Symbols()->isVisible() && p.Math() && p.Math()->isVisible() &&
           p.Custom() && p.Custom()->isVisible() && p.Commands() && p.Commands()->isVisible() &&
           form_->isActiveWindow();
  });
}

// Symbols, Math and Custom stand one below the other right of the main window,
// Commands below it; the sizes are the outer ones, frame and menu bar included.
void PaletteFormsTest::CheckPlaces() {
  const QRect main = form_->frameGeometry();
  QVERIFY(main.size() != form_->geometry().size());  // so a missing frame shows
  const QRect symbols = palettes().Symbols()->frameGeometry();
  const QRect math = palettes().Math()->frameGeometry();
  QCOMPARE(symbols.topLeft(), QPoint(main.width(), 0));
  QCOMPARE(math.topLeft(), QPoint(main.width(), symbols.height()));
  QCOMPARE(palettes().Custom()->frameGeometry().topLeft(),
           QPoint(main.width(), symbols.height() + math.height()));
  QCOMPARE(palettes().Commands()->frameGeometry().topLeft(), QPoint(0, main.height()));
}

void PaletteFormsTest::buttonsMeasureTheScreenAtEveryPress_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("palette");
  QTest::addColumn<QString>("panel");
  QTest::addColumn<int>("screen");
  QTest::addColumn<bool>("window");
  const struct {
    const char* button;
    Palette palette;
    const char* panel;
  } buttons[] = {{"SymbolsCmd", Palette::Symbols, "FrameSymbol"},
                 {"Command7", Palette::Math, "FrameMath"},
                 {"CommandsCmd", Palette::Commands, "FrameAllCommands"},
                 {"CustomCmd", Palette::Custom, "FrameCustom"}};
  for (const auto& b : buttons) {
    for (int screen : {kSmall, 11500, kTall}) {
      QTest::addRow("%s %d", b.button, screen)
          << b.button << static_cast<int>(b.palette) << b.panel << screen << (screen == kTall);
    }
  }
}

// The program starts on a small screen; the height changes before the press.
void PaletteFormsTest::buttonsMeasureTheScreenAtEveryPress() {
  QFETCH(QString, button);
  QFETCH(int, palette);
  QFETCH(QString, panel);
  QFETCH(int, screen);
  QFETCH(bool, window);
  Start(kSmall);
  platform_->screenHeightTwips = screen;
  test::Click(form_->findChild<QPushButton*>(button));

  auto loaded = [this, palette]() -> QWidget* {
    switch (static_cast<Palette>(palette)) {
      case Palette::Symbols:
        return palettes().Symbols();
      case Palette::Math:
        return palettes().Math();
      case Palette::Custom:
        return palettes().Custom();
      case Palette::Commands:
        return palettes().Commands();
    }
    return nullptr;
  };
  QWidget* frame = form_->findChild<QWidget*>(panel);
  if (window) {
    QVERIFY(loaded() && loaded()->isVisible());
    QVERIFY(!frame->isVisible());
    QVERIFY(!ui().Text2->isVisible());
    QVERIFY(ui().FrameDescriptions->isVisible());
  } else {
    QVERIFY(!loaded());
    QVERIFY(frame->isVisible());
    QVERIFY(ui().Text2->isVisible());
    QVERIFY(!ui().FrameDescriptions->isVisible());
    // Leaving a palette panel for the descriptions takes the hint away.
    test::Click(ui().Command9);
    QVERIFY(ui().FrameDescriptions->isVisible());
    QVERIFY(!ui().Text2->isVisible());
  }
}

void PaletteFormsTest::startUpOnTallScreenOpensAllFourBesideTheMainWindow() {
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  CheckPlaces();
  // The main window keeps the keyboard for the menu name.
  QCOMPARE(test::FocusName(), QString("Title"));

  // The windows have the lists; the main window's own command and custom
  // lists stay empty on a tall screen.
  QCOMPARE(Texts(ListOf(palettes().Symbols())).mid(0, 2), QStringList({"r0", "r1"}));
  QCOMPARE(Texts(ListOf(palettes().Commands())), QStringList({"ClrHome", "Disp x,y", "ClrIO"}));
  QCOMPARE(Texts(ListOf(palettes().Custom())), QStringList({"aa", "zz"}));
  QCOMPARE(test::RowCount(ui().List1), 20);
  QCOMPARE(test::RowCount(ui().List2), 0);
  QCOMPARE(test::RowCount(ui().List3), 0);
}

void PaletteFormsTest::windowKinds_data() {
  QTest::addColumn<int>("palette");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<bool>("fixed");
  QTest::addColumn<int>("columns");
  QTest::newRow("SymbolsForm") << static_cast<int>(Palette::Symbols) << "Symbols" << QSize(322, 230)
                               << true << 12;
  QTest::newRow("MathForm") << static_cast<int>(Palette::Math) << "Math Functions"
                            << QSize(320, 191) << false << 0;
  QTest::newRow("CustomForm") << static_cast<int>(Palette::Custom) << "Custom Commands"
                              << QSize(322, 235) << true << 2;
  // As wide as the main window, so that below it it stays clear of the
  // windows to its right.
  QTest::newRow("CommandsForm") << static_cast<int>(Palette::Commands) << "Commands"
                                << QSize(614, 235) << true << 8;
}

// Fixed dialogs have a close button only and belong to the main window; they
// are no tool windows, which Alt+Tab would pass by. The math window is a
// sizable window of its own.
void PaletteFormsTest::windowKinds() {
  QFETCH(int, palette);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  QFETCH(bool, fixed);
  QFETCH(int, columns);
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  QWidget* forms[] = {palettes().Symbols(), palettes().Math(), palettes().Custom(),
                      palettes().Commands()};
  QWidget* form = forms[palette];

  QCOMPARE(form->windowTitle(), caption);
  QCOMPARE(form->size(), client);
  const Qt::WindowFlags flags = form->windowFlags();
  QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
  QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), !fixed);
  QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), !fixed);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QCOMPARE(form->windowType(), fixed ? Qt::Dialog : Qt::Window);
  QCOMPARE(form->parentWidget(), fixed ? form_.get() : nullptr);
  // A field keeps off the window's edge, where the window manager's border
  // would hide its own.
  for (QLineEdit* field : form->findChildren<QLineEdit*>()) QVERIFY(field->x() > 0);
  if (columns > 0) {
    auto* list = form->findChild<ColumnList*>("List1");
    QCOMPARE(list->columns(), columns);
    QCOMPARE(list->font(), platform_->CalculatorFont(8.25, false));
    QVERIFY(
        list->toolTip().startsWith("Click a symbol or command, or press Enter on it, to insert"));
  }
}

// The rows run across the columns, then on down the next line; the columns
// share the width whole, and the window is tall enough to show every row.
void PaletteFormsTest::listsRunAcrossThenOnDown() {
  std::string many;
  for (int k = 0; k < 223; ++k) many += "c" + std::to_string(k) + "\r\n";
  Write("symbols.txt", many);
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  ColumnList* list = ListOf(palettes().Symbols());

  // "c222" is wider than a twelfth of the width: fewer columns, each whole.
  const int columns = list->ShownColumns();
  QVERIFY2(columns > 2 && columns < 12, qPrintable(QString::number(columns)));
  const QRect first = RowRect(list, 0);
  QCOMPARE(RowRect(list, 1).top(), first.top());
  QCOMPARE(RowRect(list, 1).left(), first.left() + list->gridSize().width());
  QCOMPARE(RowRect(list, columns - 1).top(), first.top());
  QCOMPARE(RowRect(list, columns).left(), first.left());
  QCOMPARE(RowRect(list, columns).top(), first.top() + list->gridSize().height());
  QVERIFY(list->gridSize().width() * columns <= list->viewport()->width());
  QVERIFY(list->gridSize().width() * (columns + 1) > list->viewport()->width());

  const QRect last = RowRect(list, test::RowCount(list) - 1);
  QVERIFY2(
      last.bottom() < list->viewport()->height(),
      qPrintable(QString("last row at %1, list %2 high").arg(last.bottom()).arg(list->height())));
  QVERIFY(!list->verticalScrollBar()->isVisible());
  QVERIFY(!list->horizontalScrollBar()->isVisible());
  QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
      palettes().Symbols()->frameGeometry()));
}

namespace {

void CheckRowsWhole(ColumnList* list) {
  QVERIFY(list->isVisible());
  QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(list->objectName()));
  QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
  const QStringList texts = Texts(list);
  QVERIFY(texts.size() > 50);
  for (int row = 0; row < texts.size(); ++row) {
    const QRect rect = RowRect(list, row);
    QVERIFY2(rect.left() >= 0 && rect.right() < list->viewport()->width(),
             qPrintable(QString("row %1 at %2..%3, view %4")
                            .arg(row)
                            .arg(rect.left())
                            .arg(rect.right())
                            .arg(list->viewport()->width())));
    QVERIFY2(list->fontMetrics().horizontalAdvance(texts[row]) < rect.width(),
             qPrintable(texts[row]));
  }
  const int last = texts.size() - 1;
  ClickRow(list, last);
  QVERIFY(list->viewport()->rect().contains(RowRect(list, last)));
  QCOMPARE(list->currentIndex().row(), last);
}

}  // namespace

// Each symbol row tells which character a click inserts: the main list's row
// k inserts the character of code k + 33, whatever the row shows.
// With the lists the program ships, the Symbols and Commands windows on a
// 1280 x 1024 screen and the panels of a small screen show their rows in as
// many whole columns as fit, and scroll only down.
void PaletteFormsTest::listsNeedNoScrollingSideways() {
  const std::filesystem::path shipped = CORVELLA_TEST_DATA "/../../../data";
  Write("symbols.txt", test::ReadFile(shipped / "symbols.txt"));
  Write("commands.txt", test::ReadFile(shipped / "commands.txt"));
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  CheckRowsWhole(ListOf(palettes().Symbols()));
  CheckRowsWhole(ListOf(palettes().Commands()));
  // The characters are narrow: the most columns.
  QCOMPARE(ListOf(palettes().Symbols())->ShownColumns(), 12);
  QCOMPARE(ListOf(palettes().Commands())->ShownColumns(), 8);

  form_.reset();
  Start(kSmall);
  test::Click(ui().SymbolsCmd);
  CheckRowsWhole(ui().List1);
  QCOMPARE(ui().List1->ShownColumns(), 12);
  test::Click(ui().CommandsCmd);
  CheckRowsWhole(ui().List2);
}

void PaletteFormsTest::symbolRowsTellWhatAClickInserts() {
  std::string symbols;
  for (int code = 33; code <= 255; ++code)
    symbols += std::string(1, static_cast<char>(code)) + "\r\n";
  Write("symbols.txt", symbols);
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  ColumnList* list = ListOf(palettes().Symbols());
  QCOMPARE(Texts(list).value(0xBB - 33), QString::fromUtf8("\u2192"));
  QCOMPARE(RowTip(list, 0xBB - 33),
           QString::fromUtf8("\u2192  Rightwards arrow\ncalculator code 22, char(22)"));
  QCOMPARE(RowTip(list, 0x80 - 33),
           QString::fromUtf8("\u03B1  Greek small letter alpha\ncalculator code 128, char(128)"));
  QVERIFY(RowTip(list, 0x95 - 33)
              .startsWith(QString::fromUtf8(
                  "\u2022  Bullet\nNot inserted: The calculator has no character for ")));
  QCOMPARE(RowTip(ui().List1, 0xA8 - 33),
           QString::fromUtf8("\u00A9  Copyright sign\ncalculator code 169, char(169)"));

  form_.reset();
  Write("symbols.txt", SymbolRows());
  Start(kSmall);
  QCOMPARE(Texts(ui().List1).value(0), QString("r0"));
  QCOMPARE(RowTip(ui().List1, 0), QString("!  Exclamation mark\ncalculator code 33, char(33)"));
  test::Click(ui().SymbolsCmd);
}

// A character the calculator lacks stays in the Symbols list, marked, with
// the reason in its tooltip; a click inserts and copies nothing and tells the
// reason the check gives for that character typed into a field.
void PaletteFormsTest::charactersTheCalculatorLacksAreRefused() {
  std::string symbols;
  for (int code = 33; code <= 255; ++code)
    symbols += std::string(1, static_cast<char>(code)) + "\r\n";
  Write("symbols.txt", symbols);
  Start(kSmall);
  test::Click(ui().Title);
  test::Type("Alg");
  test::Click(ui().SymbolsCmd);
  const auto marked = [this](int byte) {
    return ui().List1->model()->index(byte - 33, 0).data(Qt::ForegroundRole).isValid();
  };
  for (int byte : {0x7F, 0x95, 0xBA}) QVERIFY2(marked(byte), qPrintable(QString::number(byte)));
  for (int byte : {0x21, 0xBB, 0xA9}) QVERIFY(!marked(byte));

  platform_->clipboard = "before";
  ClickRow(ui().List1, 0x95 - 33);
  QCOMPARE(ui().Title->text(), QString("Alg"));
  QCOMPARE(platform_->clipboard, std::string("before"));
  const QString said = form_->statusBar()->currentMessage();
  QVERIFY(RowTip(ui().List1, 0x95 - 33).endsWith(said));

  test::Click(ui().Title);
  test::PressKey(Qt::Key_End);
  test::Type(QString::fromUtf8("\u2022"));
  auto* problems = Child<QListWidget>(form_.get(), "ProblemList");
  QCOMPARE(problems->count(), 1);
  QCOMPARE(problems->item(0)->toolTip(), said);
}

void PaletteFormsTest::mathLabelsStandLowerInThePanel() {
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  MathForm* math = palettes().Math();
  QWidget* frame = Child<QWidget>(math, "FrameMath");
  QCOMPARE(frame->geometry(), QRect(0, 0, 345, 201));
  int labels = 0;
  for (int i = 22; i <= 69; ++i) {
    auto* inWindow = math->findChild<TextButton*>(QString("Symbols_%1").arg(i));
    TextButton* inPanel = ui().Symbols(i);
    QCOMPARE(inWindow == nullptr, inPanel == nullptr);
    if (!inWindow) continue;
    ++labels;
    QCOMPARE(inWindow->parentWidget(), frame);
    QCOMPARE(inPanel->geometry(), inWindow->geometry().translated(0, 16));
    QCOMPARE(inWindow->height(), 17);
    QCOMPARE(inWindow->text(), inPanel->text());
  }
  QCOMPARE(labels, 20);
}

// On a screen that was small at start-up, the Custom button loads Symbols
// and Math hidden for their sizes; their own buttons later only show them.
void PaletteFormsTest::placesUseWindowsLoadedHiddenForTheirSize() {
  Start(kSmall);
  platform_->screenHeightTwips = kTall;
  test::Click(ui().CustomCmd);
  QVERIFY(palettes().Custom() && palettes().Custom()->isVisible());
  QPointer<ListForm> symbols = palettes().Symbols();
  QPointer<MathForm> math = palettes().Math();
  QVERIFY(symbols && !symbols->isVisible());
  QVERIFY(math && !math->isVisible());
  QCOMPARE(test::RowCount(ListOf(symbols)), 20);

  test::Click(ui().Command7);
  test::Click(ui().SymbolsCmd);
  test::Click(ui().CommandsCmd);
  QCOMPARE(palettes().Math(), math.data());
  QCOMPARE(palettes().Symbols(), symbols.data());
  QVERIFY(math->isVisible() && symbols->isVisible());
  CheckPlaces();
}

void PaletteFormsTest::closedWindowLoadsAfreshLoadedOneOnlyShows() {
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  QPointer<CustomForm> first = palettes().Custom();
  first->move(500, 500);
  Write("custom.txt", "new\r\n");

  // Loaded: only shown again, with the list it has.
  test::Click(ui().CustomCmd);
  QCOMPARE(palettes().Custom(), first.data());
  QCOMPARE(Texts(ListOf(first)), QStringList({"aa", "zz"}));

  first->close();  // as the window's close button does
  QVERIFY(!palettes().Custom());
  QTRY_VERIFY(first.isNull());

  test::Click(ui().CustomCmd);
  CustomForm* second = palettes().Custom();
  QVERIFY(second && second->isVisible());
  QCOMPARE(Texts(ListOf(second)), QStringList({"new"}));
  CheckPlaces();
}

void PaletteFormsTest::clicksFillTheClipboard_data() {
  QTest::addColumn<bool>("tall");
  QTest::addColumn<QString>("button");  // shows the panel on a small screen
  QTest::addColumn<QString>("target");  // window object name / control name
  QTest::addColumn<int>("row");         // -1 for a label
  QTest::addColumn<QByteArray>("expected");
  // The main symbol list copies the character of code row + 33 whatever the row shows.
  QTest::newRow("main symbols row 0") << false << "SymbolsCmd"
                                      << "/List1" << 0 << QByteArray("!");
  QTest::newRow("main symbols row 9") << false << "SymbolsCmd"
                                      << "/List1" << 9 << QByteArray("*");
  QTest::newRow("symbols window row 9") << true << ""
                                        << "SymbolsForm/List1" << 9 << QByteArray("r9");
  QTest::newRow("main commands") << false << "CommandsCmd"
                                 << "/List2" << 1 << QByteArray("Disp x,y");
  QTest::newRow("commands window") << true << ""
                                   << "CommandsForm/List1" << 2 << QByteArray("ClrIO");
  QTest::newRow("main custom") << false << "CustomCmd"
                               << "/List3" << 0 << QByteArray("aa");
  QTest::newRow("custom window") << true << ""
                                 << "CustomForm/List1" << 1 << QByteArray("zz");
  QTest::newRow("main math 40") << false << "Command7"
                                << "/Symbols_40" << -1 << QByteArray("\xBB");
  QTest::newRow("math window 40") << true << ""
                                  << "MathForm/Symbols_40" << -1 << QByteArray("\xBB");
  QTest::newRow("math window 33") << true << ""
                                  << "MathForm/Symbols_33" << -1
                                  << QByteArray("\x8E(\xFF,\xFF,\xFF)");
  QTest::newRow("main math 69") << false << "Command7"
                                << "/Symbols_69" << -1 << QByteArray("ShowStat ");
}

void PaletteFormsTest::clicksFillTheClipboard() {
  QFETCH(bool, tall);
  QFETCH(QString, button);
  QFETCH(QString, target);
  QFETCH(int, row);
  QFETCH(QByteArray, expected);
  Start(tall ? kTall : kSmall);
  QWidget* window = form_.get();
  if (tall) {
    QVERIFY(WaitForStartUpWindows());
    for (QWidget* form : QApplication::topLevelWidgets())
      if (form->objectName() == target.section('/', 0, 0)) window = form;
  } else {
    test::Click(form_->findChild<QPushButton*>(button));
  }
  QWidget* control = window->findChild<QWidget*>(target.section('/', 1));
  QVERIFY(control && control->isVisible());
  if (row >= 0)
    ClickRow(qobject_cast<QAbstractItemView*>(control), row);
  else
    test::Click(control);

  QCOMPARE(QByteArray::fromStdString(platform_->clipboard), expected);
  QCOMPARE(platform_->clipboardPuts, 1);
  QVERIFY(platform_->clearedBeforeLastPut);
}

void PaletteFormsTest::customAddAndDeleteRewriteTheFile_data() {
  QTest::addColumn<bool>("tall");
  QTest::newRow("panel") << false;
  QTest::newRow("window") << true;
}

void PaletteFormsTest::customAddAndDeleteRewriteTheFile() {
  QFETCH(bool, tall);
  std::filesystem::remove(Folder() / "custom.txt");
  Start(tall ? kTall : kSmall);
  QAbstractItemView* list = ui().List3;
  QLineEdit* field = ui().CustomAddTxt;
  QPushButton* add = ui().AddCustomCmd;
  QPushButton* remove = ui().DeleteCustomFromList;
  if (tall) {
    QVERIFY(WaitForStartUpWindows());
    CustomForm* custom = palettes().Custom();
    list = ListOf(custom);
    field = Child<QLineEdit>(custom, "CustomAddTxt");
    add = Child<QPushButton>(custom, "AddCustomCmd");
    remove = Child<QPushButton>(custom, "DeleteCustomFromList");
    // A tool window counts as active with its owner, so wait for the real thing.
    custom->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), custom);
  } else {
    test::Click(ui().CustomCmd);
  }
  QCOMPARE(test::RowCount(list), 0);

  test::Click(add);  // an empty field adds nothing and writes nothing
  QVERIFY(!std::filesystem::exists(Folder() / "custom.txt"));
  for (const char* text : {"zz", "aa", "Bb"}) {
    test::Click(field);
    test::Type(text);
    test::Click(add);
    QCOMPARE(field->text(), QString());
  }
  // The list's own order, not the code order Qt would sort by.
  QCOMPARE(Texts(list), QStringList({"aa", "Bb", "zz"}));
  QCOMPARE(Read("custom.txt"), std::string("aa\r\nBb\r\nzz\r\n"));

  test::Click(remove);  // nothing selected
  QCOMPARE(test::RowCount(list), 3);
  ClickRow(list, 0);
  test::Click(remove);
  QCOMPARE(Texts(list), QStringList({"Bb", "zz"}));
  QCOMPARE(Read("custom.txt"), std::string("Bb\r\nzz\r\n"));
  QVERIFY(platform_->messages.empty());
}

// custom.txt turned into a folder behind the list: neither change can be saved.
void PaletteFormsTest::customWriteFailureKeepsTheList() {
  Start(kSmall);
  const auto custom = Folder() / "custom.txt";
  std::filesystem::remove(custom);
  std::filesystem::create_directory(custom);
  test::Click(ui().CustomCmd);

  test::Click(ui().CustomAddTxt);
  test::Type("new");
  test::Click(ui().AddCustomCmd);
  QCOMPARE(platform_->messages.size(), std::size_t{1});
  QVERIFY(platform_->messages.back().find("custom.txt") != std::string::npos);
  QCOMPARE(Texts(ui().List3), QStringList({"aa", "zz"}));
  QCOMPARE(ui().CustomAddTxt->text(), QString("new"));

  ClickRow(ui().List3, 1);
  test::Click(ui().DeleteCustomFromList);
  QCOMPARE(platform_->messages.size(), std::size_t{2});
  QCOMPARE(Texts(ui().List3), QStringList({"aa", "zz"}));
  QVERIFY(std::filesystem::is_directory(custom));
}

void PaletteFormsTest::closingTheMainWindowClosesThePalettes() {
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  QPointer<MathForm> math = palettes().Math();  // a window of its own, without a parent
  form_->close();
  QVERIFY(!palettes().Symbols() && !palettes().Math() && !palettes().Custom() &&
          !palettes().Commands());
  QTRY_VERIFY(math.isNull());
  for (QWidget* window : QApplication::topLevelWidgets())
    QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

}  // namespace corvella

QTEST_MAIN(corvella::PaletteFormsTest)
#include "palette_forms_test.moc"
