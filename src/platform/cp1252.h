#pragma once

// The one table between the core's single-byte texts and the characters the
// widgets show: Windows-1252, with its five undefined bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D mapped to the control characters of the same number, so that
// every byte has exactly one character and back.

#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

namespace corvella {

// The clipboard format that carries the exact bytes beside the Unicode text.
inline constexpr const char* kWindows1252Mime = "text/plain;charset=windows-1252";

QChar CharOfByte(unsigned char byte);
std::optional<unsigned char> ByteOfChar(QChar c);
bool HasBytes(const QString& text);

QString BytesToText(std::string_view bytes);
// A character with no byte becomes '?'. Fields refuse such characters, so
// this only happens for text that did not come through a field.
std::string TextToBytes(const QString& text);

// Accepts a text only when every character has a byte, so a field refuses a
// keystroke or paste that would put in a character the core cannot hold.
class Cp1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace corvella
