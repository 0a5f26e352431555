// The insert palettes driven as a user drives them: the palette buttons on
// tall and small screens, the four palette windows with their places beside
// the main window, reopening a closed one, clicks that fill the clipboard, and
// the custom lists' Add and Delete.

#include "ui/palette_forms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/shown_text.h"
#include "support/fake_platform.h"
#include "support/gui_driver.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

constexpr int kTall = 768 * 15;   // 11520 twips
constexpr int kSmall = 600 * 15;  // 9000 twips

void WriteBytes(const QTemporaryDir& folder, const char* name, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(folder.path().toStdString()) / name, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const QTemporaryDir& folder, const char* name) {
  std::ifstream in(std::filesystem::path(folder.path().toStdString()) / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QVERIFY(item);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Symbol rows that differ from the characters the main list copies.
std::string SymbolRows() {
  std::string rows;
  for (int k = 0; k < 20; ++k) rows += "r" + std::to_string(k) + "\r\n";
  return rows;
}

}  // namespace

class PaletteFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void buttonsMeasureTheScreenAtEveryPress_data();
  void buttonsMeasureTheScreenAtEveryPress();
  void startUpOnTallScreenOpensAllFourBesideTheMainWindow();
  void windowKinds_data();
  void windowKinds();
  void listsFlowDownThenIntoTheNextColumn();
  void symbolRowsTellWhatAClickInserts();
  void mathLabelsStandLowerInThePanel();
  void placesUseWindowsLoadedHiddenForTheirSize();
  void closedWindowLoadsAfreshLoadedOneOnlyShows();
  void clicksFillTheClipboard_data();
  void clicksFillTheClipboard();
  void customAddAndDeleteRewriteTheFile_data();
  void customAddAndDeleteRewriteTheFile();
  void customWriteFailureKeepsTheList();
  void closingTheMainWindowClosesThePalettes();

 private:
  void Start(int screenTwips);
  const MainFormControls& ui() const { return form_->ui(); }
  PaletteWindows& palettes() { return form_->Palettes(); }
  bool WaitForStartUpWindows();
  void CheckPlaces();

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<MainForm> form_;
};

void PaletteFormsTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  platform_ = std::make_unique<FakePlatform>();
  WriteBytes(*folder_, "symbols.txt", SymbolRows());
  WriteBytes(*folder_, "commands.txt", "ClrHome,\"Disp x,y\"\r\nClrIO\r\n");
  WriteBytes(*folder_, "custom.txt", "zz\r\naa\r\n");
}

void PaletteFormsTest::cleanup() {
  form_.reset();
  platform_.reset();
  folder_.reset();
}

void PaletteFormsTest::Start(int screenTwips) {
  platform_->screenHeightTwips = screenTwips;
  form_ = std::make_unique<MainForm>(*platform_, folder_->path().toStdString());
  QVERIFY(test::ShowActive(form_.get()));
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
  QCOMPARE(Texts(palettes().Symbols()->List1).mid(0, 2), QStringList({"r0", "r1"}));
  QCOMPARE(Texts(palettes().Commands()->List1), QStringList({"ClrHome", "Disp x,y", "ClrIO"}));
  QCOMPARE(Texts(palettes().Custom()->List1), QStringList({"aa", "zz"}));
  QCOMPARE(ui().List1->count(), 20);
  QCOMPARE(ui().List2->count(), 0);
  QCOMPARE(ui().List3->count(), 0);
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
  QTest::newRow("CommandsForm") << static_cast<int>(Palette::Commands) << "Commands"
                                << QSize(616, 235) << true << 8;
}

// Fixed dialogs have a close button only and belong to the main window, which
// keeps them out of the task bar; the math window is a sizable window of its own.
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
  QCOMPARE(form->windowType(), fixed ? Qt::Tool : Qt::Window);
  QCOMPARE(form->parentWidget(), fixed ? form_.get() : nullptr);
  if (columns > 0) {
    auto* list = form->findChild<ColumnList*>("List1");
    QCOMPARE(list->columns(), columns);
    QCOMPARE(list->font(), platform_->CalculatorFont(8.25, false));
    QVERIFY(list->toolTip().startsWith("1. Click on symbol or command to insert"));
    QVERIFY(!list->isSortingEnabled());
  }
}

// The rows run down a column, then on into the next; the view holds its
// columns whole, with no sliver of the next one beside the last.
void PaletteFormsTest::listsFlowDownThenIntoTheNextColumn() {
  std::string many;
  for (int k = 0; k < 223; ++k) many += "c" + std::to_string(k) + "\r\n";
  WriteBytes(*folder_, "symbols.txt", many);
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  ColumnList* list = palettes().Symbols()->List1;

  const QRect first = list->visualItemRect(list->item(0));
  const QRect second = list->visualItemRect(list->item(1));
  QCOMPARE(second.left(), first.left());
  QVERIFY(second.top() > first.top());
  int next = 1;
  while (next < list->count() && list->visualItemRect(list->item(next)).left() == first.left())
    ++next;
  QVERIFY2(next > 2 && next < list->count(), "the first column neither fills nor ends");
  const QRect top = list->visualItemRect(list->item(next));
  QCOMPARE(top.top(), first.top());
  QVERIFY(qAbs(top.left() - first.left() - list->viewport()->width() / 12) <= 1);

  QCOMPARE(list->viewport()->width() % list->gridSize().width(), 0);
  QCOMPARE(list->viewport()->width() / list->gridSize().width(), 12);
  const QRect thirteenth = list->visualItemRect(list->item(12 * next));
  QVERIFY(thirteenth.left() >= list->viewport()->width());
}

// Each symbol row tells which character a click inserts: the main list's row
// k inserts the character of code k + 33, whatever the row shows.
void PaletteFormsTest::symbolRowsTellWhatAClickInserts() {
  std::string symbols;
  for (int code = 33; code <= 255; ++code)
    symbols += std::string(1, static_cast<char>(code)) + "\r\n";
  WriteBytes(*folder_, "symbols.txt", symbols);
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  ColumnList* list = palettes().Symbols()->List1;
  QCOMPARE(list->item(0xBB - 33)->text(), QString::fromUtf8("\u2192"));
  QCOMPARE(list->item(0xBB - 33)->toolTip(),
           QString::fromUtf8("\u2192  Rightwards arrow\ncalculator code 22, char(22)"));
  QCOMPARE(list->item(0x80 - 33)->toolTip(),
           QString::fromUtf8("\u03B1  Greek small letter alpha\ncalculator code 128, char(128)"));
  QCOMPARE(list->item(0x95 - 33)->toolTip(),
           QString::fromUtf8("\u2022  Bullet\nno calculator character"));
  QCOMPARE(ui().List1->item(0xA8 - 33)->toolTip(),
           QString::fromUtf8("\u00A9  Copyright sign\ncalculator code 169, char(169)"));

  form_.reset();
  WriteBytes(*folder_, "symbols.txt", SymbolRows());
  Start(kSmall);
  QCOMPARE(ui().List1->item(0)->text(), QString("r0"));
  QCOMPARE(ui().List1->item(0)->toolTip(),
           QString("!  Exclamation mark\ncalculator code 33, char(33)"));
  test::Click(ui().SymbolsCmd);
  QCOMPARE(ui().List1->viewport()->width() % ui().List1->gridSize().width(), 0);
  QCOMPARE(ui().List1->viewport()->width() / ui().List1->gridSize().width(), 12);
}

void PaletteFormsTest::mathLabelsStandLowerInThePanel() {
  Start(kTall);
  QVERIFY(WaitForStartUpWindows());
  MathForm* math = palettes().Math();
  QCOMPARE(math->FrameMath->geometry(), QRect(0, 0, 345, 201));
  int labels = 0;
  for (int i = 22; i <= 69; ++i) {
    QLabel* inWindow = math->Symbols(i);
    QLabel* inPanel = ui().Symbols(i);
    QCOMPARE(inWindow == nullptr, inPanel == nullptr);
    if (!inWindow) continue;
    ++labels;
    QCOMPARE(inWindow->parentWidget(), math->FrameMath);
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
  QPointer<SymbolsForm> symbols = palettes().Symbols();
  QPointer<MathForm> math = palettes().Math();
  QVERIFY(symbols && !symbols->isVisible());
  QVERIFY(math && !math->isVisible());
  QCOMPARE(symbols->List1->count(), 20);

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
  WriteBytes(*folder_, "custom.txt", "new\r\n");

  // Loaded: only shown again, with the list it has.
  test::Click(ui().CustomCmd);
  QCOMPARE(palettes().Custom(), first.data());
  QCOMPARE(Texts(first->List1), QStringList({"aa", "zz"}));

  first->close();  // as the window's close button does
  QVERIFY(!palettes().Custom());
  QTRY_VERIFY(first.isNull());

  test::Click(ui().CustomCmd);
  CustomForm* second = palettes().Custom();
  QVERIFY(second && second->isVisible());
  QCOMPARE(Texts(second->List1), QStringList({"new"}));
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
    ClickRow(qobject_cast<QListWidget*>(control), row);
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
  std::filesystem::remove(std::filesystem::path(folder_->path().toStdString()) / "custom.txt");
  Start(tall ? kTall : kSmall);
  QListWidget* list = ui().List3;
  QLineEdit* field = ui().CustomAddTxt;
  QPushButton* add = ui().AddCustomCmd;
  QPushButton* remove = ui().DeleteCustomFromList;
  if (tall) {
    QVERIFY(WaitForStartUpWindows());
    CustomForm* custom = palettes().Custom();
    list = custom->List1;
    field = custom->CustomAddTxt;
    add = custom->AddCustomCmd;
    remove = custom->DeleteCustomFromList;
    // A tool window counts as active with its owner, so wait for the real thing.
    custom->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), custom);
  } else {
    test::Click(ui().CustomCmd);
  }
  QCOMPARE(list->count(), 0);

  test::Click(add);  // an empty field adds nothing and writes nothing
  QVERIFY(!std::filesystem::exists(std::filesystem::path(folder_->path().toStdString()) /
                                   "custom.txt"));
  for (const char* text : {"zz", "aa", "Bb"}) {
    test::Click(field);
    test::Type(text);
    test::Click(add);
    QCOMPARE(field->text(), QString());
  }
  // The list's own order, not the code order Qt would sort by.
  QCOMPARE(Texts(list), QStringList({"aa", "Bb", "zz"}));
  QCOMPARE(ReadBytes(*folder_, "custom.txt"), std::string("aa\r\nBb\r\nzz\r\n"));

  test::Click(remove);  // nothing selected
  QCOMPARE(list->count(), 3);
  ClickRow(list, 0);
  test::Click(remove);
  QCOMPARE(Texts(list), QStringList({"Bb", "zz"}));
  QCOMPARE(ReadBytes(*folder_, "custom.txt"), std::string("Bb\r\nzz\r\n"));
  QVERIFY(platform_->messages.empty());
}

// custom.txt turned into a folder behind the list: neither change can be saved.
void PaletteFormsTest::customWriteFailureKeepsTheList() {
  Start(kSmall);
  const auto custom = std::filesystem::path(folder_->path().toStdString()) / "custom.txt";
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
