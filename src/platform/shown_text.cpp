// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shown_text.h"

#include <QStringList>
#include <QWidget>

#include "model/calculator_characters.h"

namespace corvella {

// Each byte goes through the core's table, so widgets and the core agree on one character per
// byte.
QChar CharOfByte(unsigned char byte) { return QChar(ShownCharacter(byte)); }

std::optional<unsigned char> ByteOfChar(QChar c) { return ByteOfShownCharacter(c.unicode()); }

// Empty text has no character without a byte, so it counts as fully representable.
bool HasBytes(const QString& text) {
  for (QChar c : text)
    if (!ByteOfChar(c)) return false;
  return true;
}

// Both directions fill a buffer of the final length in place: every list
// row and control text passes through here.
QString BytesToText(std::string_view bytes) {
  // The buffer is left unfilled because the loop writes exactly one character per byte.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes) *out++ = CharOfByte(static_cast<unsigned char>(b));
  return text;
}

std::string TextToBytes(const QString& text) {
  std::string bytes(static_cast<std::size_t>(text.size()), '\0');
  char* out = bytes.data();
  // value_or('?') keeps the output exactly text.size() bytes long even where a character has no
  // byte.
  for (QChar c : text) *out++ = static_cast<char>(ByteOfChar(c).value_or('?'));
  return bytes;
}

QValidator::State ShownTextValidator::validate(QString& input, int& pos) const {
  if (HasBytes(input)) return Acceptable;
  // The input is rebuilt from the characters that have a byte, counting how many of them stood
  // before the cursor. For example, "aXb" with X having no byte and the cursor at 2 becomes "ab"
  // with the cursor at 1.
  QString kept;
  QString left;
  int keptBeforeCursor = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar c = input.at(i);
    if (ByteOfChar(c)) {
      kept.append(c);
      if (i < pos) ++keptBeforeCursor;
    } else if (!left.contains(c)) {
      left.append(c);
    }
  }
  input = kept;
  pos = keptBeforeCursor;
  emit leftOut(left);
  // The stripped text is always accepted, so the part of the edit that has bytes goes in.
  return Acceptable;
}

QValidator::State LengthValidator::validate(QString& input, int&) const {
  // The limit is compared with the count of QString units.
  if (input.size() <= limit_) return Acceptable;
  const auto* field = qobject_cast<const QWidget*>(parent());
  // The reason is emitted only while the field has focus, so text set from code while it is
  // unfocused is refused without a signal.
  if (field && field->hasFocus()) emit refused(input);
  return Invalid;
}

QString LeftOutMessage(const QString& characters) {
  QStringList quoted;
  // toUcs4 makes a character outside the BMP a single item rather than two surrogate halves.
  for (char32_t c : characters.toUcs4()) quoted << QString::fromUcs4(&c, 1);
  return QStringLiteral("Left out %1: the calculator has no such character")
      .arg(quoted.join(QStringLiteral(" ")));
}

}  // namespace corvella
