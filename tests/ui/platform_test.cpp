// The Windows-1252 table, fields that refuse characters without a byte, the
// clipboard in both forms, the screen height and the fonts.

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
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <string>

#include "platform/cp1252.h"
#include "platform/qt_platform.h"
#include "support/gui_driver.h"

namespace corvella {
namespace {

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

bool IsUndefined(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void everyByteHasOneCharacterAndBack();
  void definedBytesAreWindows1252();
  void fieldKeepsEveryByteItIsGiven();
  void fieldRefusesCharactersWithoutByte();
  void clipboardHoldsTextAndExactBytes();
  void clipboardPasteIntoFieldGivesSameBytes();
  void screenHeightIsInTwips();
  void askReturnsTheButtonChosen_data();
  void askReturnsTheButtonChosen();
  void calculatorFontDrawsWindows1252();
};

void PlatformTest::everyByteHasOneCharacterAndBack() {
  QSet<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    const QChar c = CharOfByte(static_cast<unsigned char>(b));
    QCOMPARE(ByteOfChar(c).value_or(0), b);
    seen.insert(c.unicode());
  }
  QCOMPARE(seen.size(), 256);
  // No character outside the table has a byte.
  int withByte = 0;
  for (int u = 0; u <= 0xFFFF; ++u) withByte += ByteOfChar(QChar(static_cast<char16_t>(u))) ? 1 : 0;
  QCOMPARE(withByte, 256);

  QCOMPARE(CharOfByte(0x81).unicode(), u'\u0081');
  QCOMPARE(CharOfByte(0x8D).unicode(), u'\u008D');
  QCOMPARE(CharOfByte(0x8F).unicode(), u'\u008F');
  QCOMPARE(CharOfByte(0x90).unicode(), u'\u0090');
  QCOMPARE(CharOfByte(0x9D).unicode(), u'\u009D');
  QCOMPARE(TextToBytes(BytesToText(AllBytes())), AllBytes());
}

// Checked against the system's own Windows-1252 decoder where Qt has one.
void PlatformTest::definedBytesAreWindows1252() {
  QStringDecoder decoder("windows-1252");
  if (!decoder.isValid()) QSKIP("no Windows-1252 decoder in this Qt");
  for (int b = 0; b < 256; ++b) {
    if (IsUndefined(b)) continue;
    const char byte = static_cast<char>(b);
    const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
    QCOMPARE(decoded.size(), 1);
    QCOMPARE(CharOfByte(static_cast<unsigned char>(b)), decoded.at(0));
  }
}

void PlatformTest::fieldKeepsEveryByteItIsGiven() {
  QLineEdit field;
  field.setValidator(new Cp1252Validator(&field));
  field.setText(BytesToText(AllBytes()));
  QCOMPARE(TextToBytes(field.text()), AllBytes());
}

void PlatformTest::fieldRefusesCharactersWithoutByte() {
  QLineEdit field;
  field.setValidator(new Cp1252Validator(&field));
  QVERIFY(test::ShowActive(&field));
  test::TypeInto(&field, QString::fromUtf8("a\u0394\u20ACb\u3042"));
  QCOMPARE(TextToBytes(field.text()), std::string("a\x80"
                                                  "b"));

  // A paste holding a character without a byte is refused whole.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("x\u03A9y"));
  field.paste();
  QCOMPARE(TextToBytes(field.text()), std::string("a\x80"
                                                  "b"));
}

void PlatformTest::clipboardHoldsTextAndExactBytes() {
  QtPlatform platform;
  QGuiApplication::clipboard()->setText("old");
  platform.ClearClipboard();
  const QMimeData* cleared = QGuiApplication::clipboard()->mimeData();
  QVERIFY(!cleared || !cleared->hasText());

  const std::string bytes = AllBytes();
  platform.PutClipboardText(bytes);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data);
  QCOMPARE(data->text(), BytesToText(bytes));
  const QByteArray exact = data->data(kWindows1252Mime);
  QCOMPARE(std::string(exact.constData(), static_cast<std::size_t>(exact.size())), bytes);
}

void PlatformTest::clipboardPasteIntoFieldGivesSameBytes() {
  QtPlatform platform;
  QLineEdit field;
  field.setValidator(new Cp1252Validator(&field));
  QVERIFY(test::ShowActive(&field));
  platform.ClearClipboard();
  platform.PutClipboardText(AllBytes());
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(TextToBytes(field.text()), AllBytes());
}

// The offscreen screen is 800 pixels high, 15 twips each.
void PlatformTest::screenHeightIsInTwips() {
  if (QGuiApplication::platformName() != "offscreen") QSKIP("screen size known under offscreen");
  QCOMPARE(QGuiApplication::primaryScreen()->geometry().height(), 800);
  QCOMPARE(QtPlatform().ScreenHeightTwips(), 12000);
}

void PlatformTest::askReturnsTheButtonChosen_data() {
  QTest::addColumn<int>("defaultButton");
  QTest::addColumn<QString>("answer");  // a caption to click, or a key
  QTest::addColumn<int>("chosen");
  QTest::newRow("click Delete") << 1 << "Delete" << 0;
  QTest::newRow("click Cancel") << 1 << "Cancel" << 1;
  QTest::newRow("Escape") << 0 << "Escape" << 1;
  QTest::newRow("Enter, Cancel the default") << 1 << "Enter" << 1;
  QTest::newRow("Enter, Delete the default") << 0 << "Enter" << 0;
}

// The real question box, answered by a click or a key once it shows.
void PlatformTest::askReturnsTheButtonChosen() {
  QFETCH(int, defaultButton);
  QFETCH(QString, answer);
  QFETCH(int, chosen);
  QWidget window;
  QVERIFY(test::ShowActive(&window));
  QString shownText;
  QTimer answering;
  connect(&answering, &QTimer::timeout, &window, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    answering.stop();
    shownText = box->text();
    if (answer == "Escape" || answer == "Enter") {
      QTest::keyClick(box, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
      return;
    }
    for (QAbstractButton* button : box->buttons())
      if (button->text() == answer) QTest::mouseClick(button, Qt::LeftButton);
  });
  answering.start(10);
  QtPlatform platform;
  QCOMPARE(platform.Ask("Delete caf\u00E9.dat?", {"Delete", "Cancel"}, defaultButton, 1), chosen);
  QCOMPARE(shownText, QString::fromUtf8("Delete caf\u00E9.dat?"));
}

void PlatformTest::calculatorFontDrawsWindows1252() {
  const QFont font = QtPlatform().CalculatorFont(8.25, false);
  QCOMPARE(font.families().value(0), QString("Ti92Pluspc"));
  QCOMPARE(font.pointSizeF(), 8.25);
  const QFontInfo info(font);
  if (info.family() != "Ti92Pluspc" && info.family() != "DejaVu Sans Mono")
    QSKIP("neither the calculator font nor DejaVu Sans Mono is installed");
  const QFontMetrics metrics(font);
  for (int b = 0x20; b < 256; ++b) {
    if (b == 0x7F || (b >= 0x80 && b < 0xA0 && IsUndefined(b))) continue;
    const QChar c = CharOfByte(static_cast<unsigned char>(b));
    if (!metrics.inFont(c)) QFAIL(qPrintable(QString("no glyph for byte %1").arg(b, 2, 16)));
  }
  QCOMPARE(QtPlatform().InterfaceFont(9.75, true).families().value(0), QString("MS Sans Serif"));
}

}  // namespace corvella

QTEST_MAIN(corvella::PlatformTest)
#include "platform_test.moc"
