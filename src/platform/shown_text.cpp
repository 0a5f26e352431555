// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shown_text.h"

#include "model/calculator_characters.h"

namespace corvella {

QChar CharOfByte(unsigned char byte) { return QChar(ShownCharacter(byte)); }

std::optional<unsigned char> ByteOfChar(QChar c) { return ByteOfShownCharacter(c.unicode()); }

bool HasBytes(const QString& text) {
  for (QChar c : text)
    if (!ByteOfChar(c)) return false;
  return true;
}

// Both directions fill a buffer of the final length in place: every list
// row and control text passes through here.
QString BytesToText(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes) *out++ = CharOfByte(static_cast<unsigned char>(b));
  return text;
}

std::string TextToBytes(const QString& text) {
  std::string bytes(static_cast<std::size_t>(text.size()), '\0');
  char* out = bytes.data();
  for (QChar c : text) *out++ = static_cast<char>(ByteOfChar(c).value_or('?'));
  return bytes;
}

QValidator::State ShownTextValidator::validate(QString& input, int&) const {
  return HasBytes(input) ? Acceptable : Invalid;
}

}  // namespace corvella
