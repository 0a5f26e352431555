#include "platform/cp1252.h"

#include <array>

namespace corvella {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the table is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

QChar CharOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kHighControls[byte - 0x80]);
  return QChar(byte);
}

std::optional<unsigned char> ByteOfChar(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == u) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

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

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  return HasBytes(input) ? Acceptable : Invalid;
}

}  // namespace corvella
