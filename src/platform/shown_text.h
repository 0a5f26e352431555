// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the core's single-byte texts meet the widgets and the clipboard's
// text: each byte is shown as the calculator character it stands for, and
// text typed or pasted goes back to the same bytes. The table is the core's
// (model/calculator_characters.h); this is its Qt edge.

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
class ShownTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace corvella
