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

// Keeps in a field only the characters that have a byte: a keystroke or
// paste is taken as far as it can be, and what was left out is told.
class ShownTextValidator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;

 signals:
  // The characters of an edit that have no byte, each named once.
  void leftOut(const QString& characters) const;
};

// Refuses a text longer than the limit whole, rather than cutting it, and
// tells why while the field is being typed in.
class LengthValidator : public QValidator {
  Q_OBJECT
 public:
  LengthValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int& pos) const override;
  int limit() const { return limit_; }

 signals:
  void refused(const QString& text) const;

 private:
  int limit_;
};

// The message for characters a field left out.
QString LeftOutMessage(const QString& characters);

}  // namespace corvella
