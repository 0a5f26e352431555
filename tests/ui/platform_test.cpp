// SPDX-License-Identifier: GPL-3.0-or-later
// The shown characters of the bytes, fields that refuse characters without a
// byte, the clipboard in both forms, the screen height, the fonts and questions.

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <string>

#include "platform/qt_platform.h"
#include "platform/shown_text.h"
#include "support/gui_driver.h"

namespace corvella {
namespace {

std::string AllBytes() {
  std::string bytes;
  // static_cast<char> keeps bytes 128 to 255 as their bit patterns even where char is signed, so
  // the string holds every value 0x00 to 0xFF once and in order.
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void everyByteHasOneCharacterAndBack();
  void bytesShowAsTheCalculatorsCharacters_data();
  void bytesShowAsTheCalculatorsCharacters();
  void fieldKeepsEveryByteItIsGiven();
  void fieldRefusesCharactersWithoutByte();
  void pasteGoesBackThroughTheTable();
  void clipboardHoldsTextAndExactBytes();
  void clipboardPasteIntoFieldGivesSameBytes();
  void screenHeightIsInTwips();
  void askReturnsTheButtonChosen_data();
  void askReturnsTheButtonChosen();
  void fontsDrawEveryShownCharacter();
};

void PlatformTest::everyByteHasOneCharacterAndBack() {
  // The set collects the character of each byte; a final size of 256 shows that no two bytes share
  // a character.
  QSet<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    const QChar c = CharOfByte(static_cast<unsigned char>(b));
    // value_or(0) turns a missing byte into 0, so a lookup that fails for byte 0 would still pass
    // here; the count of characters with a byte below catches that case.
    QCOMPARE(ByteOfChar(c).value_or(0), b);
    seen.insert(c.unicode());
  }
  QCOMPARE(seen.size(), 256);
  // No character outside the table has a byte.
  int withByte = 0;
  // Scans all 65,536 UTF-16 code units. Exactly 256 of them having a byte, together with the 256
  // distinct characters above, means the table is one-to-one and no other character maps to a
  // byte.
  for (int u = 0; u <= 0xFFFF; ++u) withByte += ByteOfChar(QChar(static_cast<char16_t>(u))) ? 1 : 0;
  QCOMPARE(withByte, 256);
  // The whole-string conversions must agree with the per-character table, control bytes included.
  QCOMPARE(TextToBytes(BytesToText(AllBytes())), AllBytes());
}

void PlatformTest::bytesShowAsTheCalculatorsCharacters_data() {
  QTest::addColumn<int>("byte");
  QTest::addColumn<QString>("shown");
  // Each row is checked in both directions, byte to shown text and shown text back to the byte.
  QTest::newRow("store arrow") << 0xBB << QString::fromUtf8("\u2192");
  QTest::newRow("matrix separator") << 0xA8 << QString::fromUtf8("\u00A9");
  QTest::newRow("partial derivative") << 0xB6 << QString::fromUtf8("\u2202");
  QTest::newRow("integral") << 0xB7 << QString::fromUtf8("\u222B");
  QTest::newRow("sigma") << 0x8E << QString::fromUtf8("\u03A3");
  QTest::newRow("alpha") << 0x80 << QString::fromUtf8("\u03B1");
  // 0xDE shows as U+00BB while 0xBB shows as the arrow, so a byte's character need not have the
  // same code point.
  QTest::newRow("the calculator's own guillemet") << 0xDE << QString::fromUtf8("\u00BB");
  // Here the byte and the code point are equal, 0xFF and U+00FF.
  QTest::newRow("argument mark") << 0xFF << QString::fromUtf8("\u00FF");
  QTest::newRow("letter") << 0x41 << "A";
}

void PlatformTest::bytesShowAsTheCalculatorsCharacters() {
  QFETCH(int, byte);
  QFETCH(QString, shown);
  QCOMPARE(BytesToText(std::string(1, static_cast<char>(byte))), shown);
  QCOMPARE(TextToBytes(shown), std::string(1, static_cast<char>(byte)));
}

void PlatformTest::fieldKeepsEveryByteItIsGiven() {
  QLineEdit field;
  // The field is the validator's parent and so owns it.
  field.setValidator(new ShownTextValidator(&field));
  // The converted text of all 256 bytes has to come back from the field unchanged, control
  // characters included.
  field.setText(BytesToText(AllBytes()));
  QCOMPARE(TextToBytes(field.text()), AllBytes());
}

void PlatformTest::fieldRefusesCharactersWithoutByte() {
  QLineEdit field;
  auto* validator = new ShownTextValidator(&field);
  field.setValidator(validator);
  // The field must be shown and active, or the simulated keys do not reach it.
  QVERIFY(test::ShowActive(&field));
  // Δ has byte 0x84 and → has byte 0xBB, while € and あ have none. The field keeps a, Δ, b, → and
  // drops the other two, which gives the four bytes below.
  test::TypeInto(&field, QString::fromUtf8("a\u0394\u20ACb\u3042\u2192"));
  QCOMPARE(TextToBytes(field.text()), std::string("a\x84"
                                                  "b\xBB"));

  // A paste holding a character without a byte is taken as far as it can
  // be, and the character left out is told.
  QSignalSpy leftOut(validator, &ShownTextValidator::leftOut);
  // The field holds "aΔb→" with the cursor at 4. Pasting "x€y€" inserts x and y and drops both
  // euros.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("x\u20ACy\u20AC"));
  field.paste();
  QCOMPARE(TextToBytes(field.text()), std::string("a\x84"
                                                  "b\xBBxy"));
  // One signal is sent for the paste, although it held two euros, and it carries the dropped
  // character once.
  QCOMPARE(leftOut.size(), 1);
  QCOMPARE(leftOut.front().front().toString(), QString::fromUtf8("\u20AC"));
  // 4 characters already in the field plus the 2 pasted put the cursor at 6.
  QCOMPARE(field.cursorPosition(), 6);
}

// Text from anywhere goes through the same table: an arrow is the store
// arrow, a guillemet the calculator's guillemet.
void PlatformTest::pasteGoesBackThroughTheTable() {
  QLineEdit field;
  field.setValidator(new ShownTextValidator(&field));
  QVERIFY(test::ShowActive(&field));
  QGuiApplication::clipboard()->setText(QString::fromUtf8("x\u2192y\u00BB\u03C0"));
  // Ctrl+V is sent as a key so that the paste goes through the field's own shortcut and not a
  // direct paste() call.
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  // x stays x, → becomes 0xBB, y stays y, » becomes 0xDE and π becomes 0x8C.
  QCOMPARE(TextToBytes(field.text()), std::string("x\xBBy\xDE\x8C"));
}

void PlatformTest::clipboardHoldsTextAndExactBytes() {
  QtPlatform platform;
  QGuiApplication::clipboard()->setText("old");
  // After the clear, the clipboard may have no mime data at all or data without text, and the
  // check accepts either.
  platform.ClearClipboard();
  const QMimeData* cleared = QGuiApplication::clipboard()->mimeData();
  QVERIFY(!cleared || !cleared->hasText());

  const std::string bytes = AllBytes();
  platform.PutClipboardText(bytes);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data);
  // The plain-text form holds the shown characters.
  QCOMPARE(data->text(), BytesToText(bytes));
  // The second format, under kWindows1252Mime, holds the raw bytes, so all 256 values survive
  // exactly.
  const QByteArray exact = data->data(kWindows1252Mime);
  QCOMPARE(std::string(exact.constData(), static_cast<std::size_t>(exact.size())), bytes);
}

void PlatformTest::clipboardPasteIntoFieldGivesSameBytes() {
  QtPlatform platform;
  QLineEdit field;
  field.setValidator(new ShownTextValidator(&field));
  QVERIFY(test::ShowActive(&field));
  // Clearing first leaves only what PutClipboardText puts on the clipboard.
  platform.ClearClipboard();
  platform.PutClipboardText(AllBytes());
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  // Putting bytes on the clipboard, pasting them into a validated field and converting back gives
  // all 256 bytes again.
  QCOMPARE(TextToBytes(field.text()), AllBytes());
}

// The offscreen screen is 800 pixels high, 15 twips each.
void PlatformTest::screenHeightIsInTwips() {
  // The pixel height is only fixed on the offscreen platform, so the test skips everywhere else.
  if (QGuiApplication::platformName() != "offscreen") QSKIP("screen size known under offscreen");
  QCOMPARE(QGuiApplication::primaryScreen()->geometry().height(), 800);
  // 800 pixels at 15 twips each is 12000 twips.
  QCOMPARE(QtPlatform().ScreenHeightTwips(), 12000);
}

void PlatformTest::askReturnsTheButtonChosen_data() {
  QTest::addColumn<int>("defaultButton");
  QTest::addColumn<QString>("answer");  // a caption to click, or a key
  QTest::addColumn<int>("chosen");
  // Button indexes are 0 for Delete and 1 for Cancel; defaultButton and chosen both use these
  // indexes.
  QTest::newRow("click Delete") << 1 << "Delete" << 0;
  QTest::newRow("click Cancel") << 1 << "Cancel" << 1;
  // With Delete as the default, Escape still gives 1, so Escape does not follow the default
  // button.
  QTest::newRow("Escape") << 0 << "Escape" << 1;
  QTest::newRow("Enter, Cancel the default") << 1 << "Enter" << 1;
  QTest::newRow("Enter, Delete the default") << 0 << "Enter" << 0;
  // A lower-case letter chooses the button whose underlined first letter it is: d gives Delete, c
  // gives Cancel.
  QTest::newRow("the key D") << 1 << "d" << 0;
  QTest::newRow("the key C") << 0 << "c" << 1;
}

// The real question box, answered by a click or a key once it shows. Each
// button's first letter, underlined, chooses it.
void PlatformTest::askReturnsTheButtonChosen() {
  QFETCH(int, defaultButton);
  QFETCH(QString, answer);
  QFETCH(int, chosen);
  QWidget window;
  QVERIFY(test::ShowActive(&window));
  QString shownText;
  QTimer answering;
  // Ask runs its own modal loop and blocks, so a timer polling every 10 ms is the only way to
  // answer it from the test.
  connect(&answering, &QTimer::timeout, &window, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer ticks before the box exists or is visible, so it waits until both are true.
    if (!box || !box->isVisible()) return;
    // The timer stops before answering, so the answer is sent only once.
    answering.stop();
    // The text is recorded here and compared after Ask returns.
    shownText = box->text();
    if (answer == "Escape" || answer == "Enter") {
      QTest::keyClick(box, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
      return;
    }
    if (answer.size() == 1) {
      // toLatin1 picks the char overload of keyClick, which sends the single letter.
      QTest::keyClick(box, answer.at(0).toLatin1());
      return;
    }
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "&" + answer) QTest::mouseClick(button, Qt::LeftButton);
  });
  // The timer must be started before Ask, since Ask does not return until the box is answered.
  answering.start(10);
  QtPlatform platform;
  QCOMPARE(platform.Ask("Delete caf\u00E9.dat?", {"Delete", "Cancel"}, defaultButton, 1), chosen);
  QCOMPARE(shownText, QString::fromUtf8("Delete caf\u00E9.dat?"));
}

// The calculator text font is DejaVu Sans Mono with DejaVu Sans behind it;
// between them they draw every character a byte is shown as.
void PlatformTest::fontsDrawEveryShownCharacter() {
  const QFont font = QtPlatform().CalculatorFont(8.25, false);
  // The mono family comes first and DejaVu Sans is its fallback for characters the mono family
  // lacks.
  QCOMPARE(font.families(), QStringList({"DejaVu Sans Mono", "DejaVu Sans"}));
  QCOMPARE(font.pointSizeF(), 8.25);
  // QFontInfo reports the family actually resolved, so this fails when DejaVu Sans Mono is not
  // installed.
  QCOMPARE(QFontInfo(font).family(), QString("DejaVu Sans Mono"));
  const QFontMetrics mono{QFont("DejaVu Sans Mono")};
  const QFontMetrics sans{QFont("DejaVu Sans")};
  QCOMPARE(QFontInfo(QFont("DejaVu Sans")).family(), QString("DejaVu Sans"));
  int fromSans = 0;
  // The loop starts at 0x20 because the bytes below it are control characters and have no glyph to
  // check.
  for (int b = 0x20; b < 256; ++b) {
    if (b == 0x7F) continue;  // a control character, drawn as nothing
    const QChar c = CharOfByte(static_cast<unsigned char>(b));
    // A character the mono family draws needs nothing else; the remaining ones are counted and
    // must be drawn by DejaVu Sans.
    if (mono.inFont(c)) continue;
    ++fromSans;
    if (!sans.inFont(c)) QFAIL(qPrintable(QString("no glyph for byte %1").arg(b, 2, 16)));
  }
  // At most three shown characters may fall back to DejaVu Sans.
  QVERIFY(fromSans <= 3);
  // Only the first family of the interface font is checked.
  QCOMPARE(QtPlatform().InterfaceFont(9.75, true).families().value(0), QString("MS Sans Serif"));
}

}  // namespace corvella

QTEST_MAIN(corvella::PlatformTest)
#include "platform_test.moc"
