// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows the detokenizer reads a tokenized program with: one row per tag
// of the calculator's expression stack (the primary tags, the secondary tags
// under E3, the instructions under E4 and the system variables under 1C),
// each with its operand layout and how it prints. Texts are in the
// calculator's own character codes.

#include <cstdint>
#include <string_view>

namespace corvella::tokens {

// The bytes that end a program or function variable, read backwards: its
// data ends with the function tag DC, before it the flags (08 in the last
// for a program still in text form), and the program's or function's tag
// under the instruction and end tags. The text form's lines are separated
// by 0D.
inline constexpr std::uint8_t kFunctionTag = 0xDC;
inline constexpr std::uint8_t kInstructionTag = 0xE4;
inline constexpr std::uint8_t kEndTag = 0xE5;
inline constexpr std::uint8_t kPrgmByte = 0x19;
inline constexpr std::uint8_t kFuncByte = 0x17;
inline constexpr std::uint8_t kTextFormFlag = 0x08;
inline constexpr std::uint8_t kLineSeparator = 0x0D;

// How a tag's operands lie below it and how it prints.
enum class Kind : std::uint8_t {
  Letter,         // a one-letter variable: the text
  Name,           // 00 name 00: the name
  LocalName,      // a name below: the name (a parameter or Local variable)
  Constant,       // the text
  System,         // one byte below: a system variable
  Arbitrary,      // one byte below: the text and the number (@3, @n1)
  Integer,        // length and little-endian magnitude below: the text, then decimal
  Fraction,       // numerator (length, bytes) on top of the denominator: num/den
  Float,          // 9 bytes of BCD below
  String,         // 00 text 00 below: "text"
  Call,           // `operand` operands, the first on top: text(a,b)
  CallList,       // operands up to E5: text(a,b)
  Prefix,         // one operand: the text before it; `operand` is its binding
  Postfix,        // one operand: the text after it
  InfixLeftTop,   // the left operand directly below the tag; `operand` is its binding
  InfixRightTop,  // the right operand directly below the tag
  List,           // elements up to E5, the first on top: {a,b}, or [[a,b][c,d]]
  Subscript,      // base on top, then row [, column], E5: base[row,column]
  UserFunction,   // a name on top, then arguments up to E5: name(a,b)
  Indirection,    // one operand: #name or #(expression)
  Secondary,      // the secondary tag is the byte below
  Instruction,    // a statement's tag, never inside an expression
  Structure,      // separators and framing, never inside an expression
  Undecodable,    // a tag the calculator keeps only internally, or whose print is unknown
};

// How tightly an operator binds, loosest first: an operand that binds more
// loosely than its operator is put in parentheses.
enum Binding : std::uint8_t {
  kStore,
  kWith,
  kOr,
  kAnd,
  kNot,
  kRelation,
  kAdd,
  kMul,
  kConcat,
  kNegation,
  kPower,
  kPostfix,
  kAtom,
};

struct TagRow {
  std::uint8_t tag;
  Kind kind;
  std::uint8_t operand;  // the operand count of a Call, the binding of an operator
  std::string_view text;
};

// How an instruction's operands lie below its byte and how it prints.
enum class Statement : std::uint8_t {
  None,        // the name alone
  Fixed,       // `count` operands, the first on top: "Name a,b"
  List,        // operands up to E5: "Name a,b", or the name alone when there are none
  Jump,        // a 2-byte displacement below, no operands: the name alone
  IfThen,      // one condition: "If c Then " (the editor keeps the trailing space)
  ElseIfThen,  // one condition: "ElseIf c Then "
  Define,      // target on top, then the value: "Define f(x)=value"
  Keyword,     // Prgm or Func: only the program's own keyword, never in its body
};

struct InstructionRow {
  std::uint8_t tag;
  Statement layout;
  std::uint8_t count;
  std::string_view name;
};

struct SystemVariableRow {
  std::uint8_t tag;
  std::string_view name;
};

// The row of a tag, or nullptr for a tag the tables do not know.
const TagRow* PrimaryTag(std::uint8_t tag);
const TagRow* SecondaryTag(std::uint8_t tag);
const InstructionRow* InstructionTag(std::uint8_t tag);
const SystemVariableRow* SystemVariable(std::uint8_t tag);

}  // namespace corvella::tokens
