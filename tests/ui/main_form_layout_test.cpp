// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: places, sizes, texts, tooltips, limits, looks,
// stacking, the menu bar and the focus order. Expected places are the
// window's own numbers in twips, 15 to a pixel.

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/shown_text.h"
#include "support/gui_driver.h"
#include "support/helpers.h"
#include "support/window_test.h"
#include "ui/main_form.h"
#include "ui/widgets.h"

namespace corvella {
namespace {

// The menu name field and the entries share this one tooltip; the Title and Item_7 rows both
// compare against it, so a change to the wording changes both expectations.
const char* kTipEntry =
    "1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. Note: First "
    "description should be used for equations if needed.";

}  // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data fills a table of rows
// that QFETCH reads in the slot of the same name, and that slot then runs once per row.
class MainFormLayoutTest : public test::WindowTest {
  Q_OBJECT

 public:
  MainFormLayoutTest() : WindowTest(true) {}

 private slots:
  void placesAndSizes_data();
  void placesAndSizes();
  void textsAndTooltips_data();
  void textsAndTooltips();
  void fieldsHaveTheirLengths();
  void looks();
  void mathLabelsShowTheirCaptions_data();
  void mathLabelsShowTheirCaptions();
  void oneRightHandPanelAtATime();
  void stackingOrder();
  void menuBarEntries();
  void tabOrderSkipsHiddenControls();

 private:
  // findChild searches every descendant of the form by object name, not just its direct children.
  // A name that matches nothing gives null, so callers check the result with QVERIFY2 before they
  // use it.
  QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }
};

// Every control of the window and of its Edit Menus page, from the places
// written down once in data/places.tsv.
void MainFormLayoutTest::placesAndSizes_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");
  // CORVELLA_TEST_DATA is joined to the file name by string-literal concatenation, so it must
  // expand to a string literal. If the open fails, QVERIFY returns from the data function, and the
  // test then has no rows.
  QFile places(CORVELLA_TEST_DATA "/places.tsv");
  QVERIFY(places.open(QIODevice::ReadOnly | QIODevice::Text));
  int rows = 0;
  while (!places.atEnd()) {
    const QString line = QString::fromUtf8(places.readLine()).trimmed();
    // Blank lines and lines that start with # are comments in the table and make no row.
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList f = line.split('\t');
    // A row has six tab-separated fields: name, parent, then four integers passed to test::Twips.
    // A wrong field count fails the whole data function, and a non-number field becomes 0 through
    // toInt.
    QCOMPARE(f.size(), 6);
    // The control's name is the row tag, so a failure names the control that is out of place.
    QTest::newRow(qPrintable(f[0]))
        << f[0] << f[1] << test::Twips(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
    ++rows;
  }
  // The fixed count catches rows lost from or added to places.tsv. Adding a control to the table
  // means raising this number.
  QCOMPARE(rows, 129);
}

void MainFormLayoutTest::placesAndSizes() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QWidget* control = Control(name);
  QVERIFY2(control, qPrintable(name));
  // geometry() is relative to the parent widget, so the place only means something once the parent
  // is known. That is why the parent is checked first.
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), place);
}

void MainFormLayoutTest::textsAndTooltips_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("tooltip");
  // An empty expected text stands for a control that shows none, or one that is not a button, line
  // edit, plain text box or group box.
  QTest::newRow("Command3") << "Command3"
                            << "Menu +"
                            << "Next Menu";
  QTest::newRow("Title") << "Title"
                         << "" << kTipEntry;
  QTest::newRow("Item_7") << "Item_7"
                          << "" << kTipEntry;
  QTest::newRow("FileNameTxt") << "FileNameTxt"
                               << ""
                               << "Max 8 Characters - Please do not add extension";
  QTest::newRow("tiprogram") << "tiprogram"
                             << "No Menu Entered"
                             << "May be directly edited by user.  However, manual changes are "
                                "not saved! Click to enlarge!";
  QTest::newRow("CopyClipboardCmd")
      << "CopyClipboardCmd"
      << "Copy to Clipboard"
      << "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area 3. "
         "Paste program from clipboard ";
  QTest::newRow("StatementLines") << "StatementLines"
                                  << "Break into lines"
                                  << "Shows the program one statement per line, as the "
                                     "calculator's editor shows it; Copy copies what is shown";
  QTest::newRow("ProgramOption_2")
      << "ProgramOption_2"
      << "EQW Toolbar"
      << "Makes Toolbar to be used directly within EQW - eqwprgm1 - eqwprgm9";
  QTest::newRow("Description_3")
      << "Description_3"
      << ""
      << "Enter Descriptions. Max 8 per title.  First description used for equation if needed!";
  QTest::newRow("Text6") << "Text6"
                         << "1st description is for equation"
                         << "";
  QTest::newRow("Text2") << "Text2"
                         << "Click a symbol or command, or press Enter on it: it goes in at the "
                            "cursor of the field you were typing in, and onto the clipboard for "
                            "Ctrl+V."
                         << "";
  QTest::newRow("FrameCustom") << "FrameCustom"
                               << "Create Your Own Commands to Insert"
                               << "Click a symbol or command, or press Enter on it, to insert it "
                                  "at the cursor of the field you were typing in; it is also "
                                  "copied for Ctrl+V";
  QTest::newRow("DeleteFileCmd") << "DeleteFileCmd"
                                 << "Delete"
                                 << "custom and master are system files and can not be loaded!";
  QTest::newRow("FrameMove") << "FrameMove"
                             << "Move Menus OR Titles"
                             << "Click on 'Editing Finished' to return to main page";
}

void MainFormLayoutTest::textsAndTooltips() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QString, tooltip);
  QWidget* control = Control(name);
  QVERIFY2(control, qPrintable(name));
  // shown stays empty for any control that is none of the four cast kinds, so such a row can only
  // expect an empty text.
  QString shown;
  // A button's caption as shown: its mnemonic marks only underline a letter.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text().remove('&');
  if (auto* field = qobject_cast<QLineEdit*>(control)) shown = field->text();
  if (auto* box = qobject_cast<QPlainTextEdit*>(control)) shown = box->toPlainText();
  if (auto* frame = qobject_cast<QGroupBox*>(control)) shown = frame->title();
  QCOMPARE(shown, text);
  QCOMPARE(control->toolTip(), tooltip);
}

void MainFormLayoutTest::fieldsHaveTheirLengths() {
  const MainFormControls& ui = this->ui();
  QCOMPARE(ui.Title->maxLength(), 25);
  // Item and Description are indexed from 1: entries 1 to 10 and descriptions 1 to 8.
  for (int k = 1; k <= 10; ++k) QCOMPARE(ui.Item(k)->maxLength(), 35);
  for (int n = 1; n <= 8; ++n) QCOMPARE(ui.Description(n)->maxLength(), 48);
  QCOMPARE(form_->centralWidget()->size(), QSize(614, 427));
  // Qt replaces "[*]" in a window title with a mark only while the window is modified. The check
  // that follows makes sure a fresh form starts unmodified, so no mark shows.
  QCOMPARE(form_->windowTitle(), test::ProgramTitle() + "[*]");
  QVERIFY(!form_->isWindowModified());
}

void MainFormLayoutTest::looks() {
  const MainFormControls& ui = this->ui();
  // The central widget, the comments box's base and the first program option's background all
  // share this colour.
  const QColor lightYellow(0xFF, 0xFF, 0xC0);
  QCOMPARE(form_->centralWidget()->palette().color(QPalette::Window), lightYellow);
  QCOMPARE(ui.FrameAbout->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
  QCOMPARE(ui.FrameLoad->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
  QCOMPARE(ui.comments->palette().color(QPalette::Text), QColor(Qt::red));
  QCOMPARE(ui.comments->palette().color(QPalette::Base), lightYellow);
  QVERIFY(!ui.comments->hasFrame());
  // The colour is read through the widget's own backgroundRole, so the check holds whichever role
  // the option paints with.
  QCOMPARE(ui.ProgramOption(1)->palette().color(ui.ProgramOption(1)->backgroundRole()),
           lightYellow);
  // The equation field stands out from the other descriptions.
  QVERIFY(ui.Description(1)->palette().color(QPalette::Active, QPalette::Base) !=
          ui.Description(2)->palette().color(QPalette::Active, QPalette::Base));
  // Once usable it looks like a field to type into, not like a disabled one
  // or the grey of a menu bar, and says what it is for.
  const QColor equation = ui.Description(1)->palette().color(QPalette::Active, QPalette::Base);
  QVERIFY(!ui.Description(1)->isReadOnly());
  QVERIFY(equation != QApplication::palette().color(QPalette::Disabled, QPalette::Base));
  QVERIFY(equation != QApplication::palette().color(QPalette::Active, QPalette::Button));
  QVERIFY(equation != QApplication::palette().color(QPalette::Active, QPalette::Window));
  // QColor lightness runs from 0 to 255, so above 200 keeps the equation field clearly light.
  QVERIFY(equation.lightness() > 200);
  QVERIFY(!ui.Description(1)->placeholderText().isEmpty());
  // Its label stands right above it.
  QCOMPARE(ui.Text6->text(), QString("1st description is for equation"));
  // geometry().bottom() is the last pixel row, top + height - 1. With that bottom at 100, a
  // Description(1) at y 104 passes and one at y 105 fails.
  QVERIFY(ui.Description(1)->y() - ui.Text6->geometry().bottom() <= 4);
  // The description panel's texts keep white boxes on the yellow panel.
  QCOMPARE(ui.Description(2)->palette().color(QPalette::Active, QPalette::Base),
           QApplication::palette().color(QPalette::Active, QPalette::Base));

  // families().value(0) gives an empty string when there is no family, so a font without families
  // fails the comparison instead of reading out of range.
  QCOMPARE(ui.Title->font().families().value(0), QString("DejaVu Sans Mono"));
  // QCOMPARE compares doubles fuzzily, so a point size stored with small rounding still matches
  // 8.25.
  QCOMPARE(ui.Title->font().pointSizeF(), 8.25);
  QCOMPARE(ui.CurrentLable->font().families().value(0), QString("DejaVu Sans Mono"));
  QCOMPARE(ui.CurrentLable->font().pointSizeF(), 9.0);
  QVERIFY(ui.CurrentLable->font().bold());
  QCOMPARE(ui.Label1->font().families().value(0), QString("MS Sans Serif"));
  QVERIFY(ui.Label1->font().bold());
  QCOMPARE(ui.comments->font().pointSizeF(), 9.75);
  // The alignment flags are tested with &, so an added vertical alignment flag does not break
  // these checks.
  QVERIFY(ui.Label3->alignment() & Qt::AlignRight);
  QVERIFY(ui.FileNameTxt->alignment() & Qt::AlignHCenter);
  QVERIFY(ui.Text2->isReadOnly());
  QVERIFY(!ui.tiprogram->isReadOnly());
  QCOMPARE(ui.tiprogram->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  QCOMPARE(ui.List1->columns(), 12);
  QCOMPARE(ui.List2->columns(), 4);
  QCOMPARE(ui.List3->columns(), 3);
  // findChildren is recursive, so text buttons nested inside inner widgets of FrameMath count
  // toward the 20.
  QCOMPARE(ui.FrameMath->findChildren<TextButton*>().size(), 20);
}

void MainFormLayoutTest::mathLabelsShowTheirCaptions_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QByteArray>("caption");
  // Captions are byte strings compared with what TextToBytes makes of the label's text. The
  // "trailing blank" row checks that a final space survives in the caption.
  QTest::newRow("store arrow") << 40 << QByteArray("\xBB");
  QTest::newRow("sum") << 33 << QByteArray("\x8E(\xFF,\xFF,\xFF)");
  QTest::newRow("trailing blank") << 69 << QByteArray("ShowStat ");
  QTest::newRow("standard deviation") << 22 << QByteArray("stdDev(\xFF)");
}

void MainFormLayoutTest::mathLabelsShowTheirCaptions() {
  QFETCH(int, index);
  QFETCH(QByteArray, caption);
  TextButton* label = ui().Symbols(index);
  QVERIFY(label);
  // The label returned for an index must carry that index in its name; for example, 40 gives
  // "Symbols_40".
  QCOMPARE(label->objectName(), QString("Symbols_%1").arg(index));
  QCOMPARE(TextToBytes(label->text()), caption.toStdString());
}

void MainFormLayoutTest::oneRightHandPanelAtATime() {
  const MainFormControls& ui = this->ui();
  const QList<QWidget*> panels = {ui.FrameDescriptions, ui.FrameAbout,  ui.FrameSymbol,
                                  ui.FrameAllCommands,  ui.FrameCustom, ui.FrameMath,
                                  ui.FrameMove};
  for (QWidget* shown : panels) {
    form_->ShowPanel(shown);
    // isVisible is true only when the widget and all its ancestors are shown, so each pass checks
    // that ShowPanel left exactly one of the seven panels showing.
    for (QWidget* panel : panels) QCOMPARE(panel->isVisible(), panel == shown);
    // The Text2 help text stays hidden whichever panel is shown.
    QVERIFY(!ui.Text2->isVisible());
  }
}

// Later siblings lie in front: labels first, then the rest, then the Load
// panel, the program box and the Edit Menus page on top.
void MainFormLayoutTest::stackingOrder() {
  const MainFormControls& ui = this->ui();
  // Sibling widgets are painted in the order of this list, later ones on top, and raise() moves a
  // widget to the end. The list can also hold non-widget children, which take up indices too.
  const QObjectList& order = form_->centralWidget()->children();
  const qsizetype last = order.size() - 1;
  QCOMPARE(order.at(last), ui.FrameMove);
  QCOMPARE(order.at(last - 1), ui.tiprogram);
  // indexOf gives -1 for an object not in the list, so a missing FrameLoad fails these
  // comparisons.
  QVERIFY(order.indexOf(ui.FrameLoad) > order.indexOf(ui.comments));
  QVERIFY(order.indexOf(ui.FrameLoad) > order.indexOf(ui.SaveCmd));
  for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.CurrentLable})
    QVERIFY(order.indexOf(label) < order.indexOf(ui.Command4));
}

void MainFormLayoutTest::menuBarEntries() {
  // Each inner list is one top-level menu: first the menu's object name and title, then each
  // action as name:text. A separator has an empty name and empty text, so it appears as ":".
  // Mnemonic ampersands stay in because the texts are compared raw.
  const QList<QStringList> expected = {
      {"FileMenubar:&File", "SaveMenubar:&Save", "SaveAsMenubar:Save &As\u2026",
       "LoadMenubar:&Load", "OpenMenubar:&Open\u2026", "ExitMenubar:E&xit"},
      {"EditMenubar:&Edit", "UndoMenubar:&Undo", "RedoMenubar:&Redo"},
      {"MenuMenubar:&Menu", "NextMenubar:&Next", "PreviousMenubar:&Previous",
       "Move_Menu:&Move or Delete Menus and Items",
       "NewMenubar:New Menu &Bar - Deletes Current Bar"},
      {"CalculatorMenubar:&Calculator", "clipboardmenubar:&Copy to Clipboard",
       "exportmenubar:&Export Program File\u2026", "sendmenubar:&Send to Calculator\u2026", ":",
       "importmenubar:&Import Program\u2026", "importclipboardmenubar:Import from Clip&board", ":",
       "previewmenubar:Calculator Scree&n"},
      {"helpmenubar:&Help", "aboutmenu:&about"},
  };
  QList<QStringList> shown;
  for (QAction* top : form_->menuBar()->actions()) {
    // The name in the first entry comes from the menu object, not from the action that opens it.
    QStringList entries = {top->menu()->objectName() + ":" + top->text()};
    for (QAction* entry : top->menu()->actions())
      entries << entry->objectName() + ":" + entry->text();
    shown << entries;
  }
  // Comparing whole lists checks the order too, and that there is no extra menu or entry.
  QCOMPARE(shown, expected);
}

// With a menu name and all ten entries filled, Tab walks the visible controls
// in reading order (left column, right column, bottom strip) and comes back
// to the menu name; texts that only inform are passed by.
void MainFormLayoutTest::tabOrderSkipsHiddenControls() {
  // Typing starts in the focused menu name field. Each Tab then moves to the next entry, so "e1"
  // to "e10" fill Item_1 to Item_10 in turn.
  test::Type("A");
  for (int k = 1; k <= 10; ++k) {
    test::PressKey(Qt::Key_Tab);
    test::Type(QString("e%1").arg(k));
  }
  // Clicking Title starts the walk from a known control, wherever the last Tab left focus.
  test::Click(ui().Title);
  QCOMPARE(test::FocusName(), QString("Title"));

  QStringList walked = {"Title"};
  // 80 steps leave room above the 36 expected names. A focus cycle that never returns to Title
  // still ends, and walked then shows where it went. The break keeps Title from being listed
  // twice.
  for (int step = 0; step < 80; ++step) {
    test::PressKey(Qt::Key_Tab);
    if (test::FocusName() == "Title") break;
    walked << test::FocusName();
  }
  // The expected order is 1 name, 10 entries, 10 controls of the left and right columns, 8
  // descriptions and 7 controls of the bottom strip: 36 in all.
  QStringList expected = {"Title"};
  for (int k = 1; k <= 10; ++k) expected << QString("Item_%1").arg(k);
  expected << "SaveCmd"
           << "Command1"
           << "FileNameTxt"
           << "Command2"
           << "Command9"
           << "SymbolsCmd"
           << "CustomCmd"
           << "Command7"
           << "CommandsCmd"
           << "Command11";
  for (int n = 1; n <= 8; ++n) expected << QString("Description_%1").arg(n);
  expected << "tiprogram"
           << "StatementLines"
           << "CopyClipboardCmd"
           << "ProgramOption_0"
           << "ProblemList"
           << "Command4"
           << "Command3";
  // A control left out of the walk, or an extra one reached, such as a hidden control, fails this
  // comparison.
  QCOMPARE(walked, expected);
}

}  // namespace corvella

QTEST_MAIN(corvella::MainFormLayoutTest)
#include "main_form_layout_test.moc"
