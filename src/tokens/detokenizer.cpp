// SPDX-License-Identifier: GPL-3.0-or-later
#include "tokens/detokenizer.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "model/calculator_characters.h"
#include "tokens/tag_tables.h"

namespace corvella {

namespace {

using namespace tokens;

// Tags and bytes that the Reader compares by value instead of looking them up in the tag tables.
constexpr std::uint8_t kNameTag = 0x00;
constexpr std::uint8_t kListTag = 0xD9;
constexpr std::uint8_t kFunctionTag = 0xDC;
constexpr std::uint8_t kInstructionTag = 0xE4;
constexpr std::uint8_t kEndTag = 0xE5;
constexpr std::uint8_t kCommentTag = 0xE6;
constexpr std::uint8_t kNextStatementTag = 0xE7;
constexpr std::uint8_t kNewLineTag = 0xE8;
constexpr std::uint8_t kBottomTag = 0xE9;
constexpr std::uint8_t kPrgmByte = 0x19;
constexpr std::uint8_t kFuncByte = 0x17;
constexpr std::uint8_t kTextFormFlag = 0x08;
constexpr std::uint8_t kLineSeparator = 0x0D;
constexpr char kMinus = '\xAD';
constexpr char kExponent = '\x95';
constexpr char kComment = '\xA9';
// Far deeper than any typed expression; keeps a hostile file off the stack's end.
constexpr int kMaxDepth = 256;

// Formats as 0x followed by at least `digits` uppercase hex digits, zero-padded. For example,
// Hex(0xE3, 2) gives "0xE3" and Hex(0x1A, 4) gives "0x001A". A larger value just gets more digits,
// and the 16-byte buffer holds the 0x, eight digits and the terminator.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// Why the reading stopped, and where.
struct Stop {
  // An index into the content after the size word; DetokenizeVariable adds the content's place in
  // the file.
  std::size_t at;
  std::string why;
};

// One decoded operand: its text, and how tightly it binds, so that an operator taking it can
// decide whether to wrap it in parentheses.
struct Expr {
  std::string text;
  // A lower binding is looser; an operator wraps an operand whose binding is below its own.
  Binding binding = kAtom;
  bool name = false;                       // a variable's name: # needs no parentheses
  // Set only on the result of a List tag, so that a list of lists can print as a matrix.
  std::optional<std::vector<Expr>> items;  // the elements of a list
};

std::string Joined(const std::vector<Expr>& operands) {
  std::string text;
  for (const Expr& operand : operands) {
    if (!text.empty()) text += ',';
    text += operand.text;
  }
  return text;
}

std::string Wrapped(const Expr& operand, bool parentheses) {
  return parentheses ? "(" + operand.text + ")" : operand.text;
}

// Magnitude bytes, least significant first, in decimal.
std::string Decimal(std::vector<unsigned> magnitude) {
  // Repeated long division by 10, starting from the most significant byte at the back; each pass
  // leaves the lowest decimal digit as the remainder and prepends it. For {0x2C, 0x01} (300): the
  // first pass gives remainder 0 and quotient {30, 0}, trimmed to {30}; the next gives 0 and {3};
  // the last gives 3 and an empty vector, so the result is "300".
  std::string digits;
  while (!magnitude.empty()) {
    unsigned remainder = 0;
    for (auto byte = magnitude.rbegin(); byte != magnitude.rend(); ++byte) {
      const unsigned value = (remainder << 8) | *byte;
      *byte = value / 10;
      remainder = value % 10;
    }
    digits.insert(digits.begin(), static_cast<char>('0' + remainder));
    while (!magnitude.empty() && magnitude.back() == 0) magnitude.pop_back();
  }
  // Only an empty magnitude at entry leaves no digits.
  return digits.empty() ? "0" : digits;
}

// Reads the variable's content from its last byte down: every item's tag
// lies above its operands.
class Reader {
 public:
  // Holds a view, so the content must outlive the Reader.
  explicit Reader(std::string_view content) : content_(content) {}

  // For a tokenized variable, the layout is checked from both ends. The last byte must be the
  // function tag and byte 0 the bottom tag. The parameters come next below the header, then an
  // optional Prgm or Func, then the statements down to byte 0.
  ProgramText Read() {
    ProgramText program;
    const std::size_t size = content_.size();
    // Empty content has no last byte, so the error points at 0.
    if (size < 5 || Byte(size - 1) != kFunctionTag)
      Fail(size == 0 ? 0 : size - 1, "the variable is not a program or a function");
    // The flag byte sits just under the final function tag; text form has its own layout.
    if (Byte(size - 2) & kTextFormFlag) return TextForm();
    program.tokenized = true;
    if (Byte(0) != kBottomTag) Fail(0, "the body does not start with tag 0xE9");
    next_ = static_cast<std::ptrdiff_t>(size) - 5;  // below DC, the two flags and the in-use count
    std::vector<Expr> parameters;
    // Each parameter is one expression; the end tag closes the list.
    while (Peek() != kEndTag) {
      const std::size_t at = Here();
      parameters.push_back(Expression(0));
      if (!parameters.back().name) Fail(at, "a parameter is not a name");
    }
    Take();
    // Parameters x and y give "(x,y)"; no parameters gives "()".
    program.lines.push_back("(" + Joined(parameters) + ")");
    // Prgm or Func is an instruction: the E4 tag with its code in the byte directly below. The
    // next_ >= 1 check keeps Here() - 1 in range, and next_ -= 2 then steps past both bytes.
    if (next_ >= 1 && Peek() == kInstructionTag &&
        (Byte(Here() - 1) == kPrgmByte || Byte(Here() - 1) == kFuncByte)) {
      program.function = Byte(Here() - 1) == kFuncByte;
      program.lines.push_back(program.function ? "Func" : "Prgm");
      next_ -= 2;
    } else {
      // A function of one expression (Define f(x)=expr) has no Func: its
      // body follows the parameter list on a line of its own.
      program.function = true;
      program.lines.emplace_back();
    }
    Body(program.lines);
    // The body loop stops at next_ 0, leaving the bottom tag unread. A statement that consumed
    // byte 0 leaves next_ at -1, which this rejects.
    if (next_ != 0) Fail(0, "the statements run past the start of the body");
    return program;
  }

 private:
  // Unwinds the whole read; only DetokenizeVariable catches Stop.
  [[noreturn]] void Fail(std::size_t at, std::string why) const { throw Stop{at, std::move(why)}; }

  std::size_t Here() const { return static_cast<std::size_t>(next_); }
  unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(content_[at]); }
  // Any read below byte 0 fails here, so Take and NameBelow cannot index out of range.
  unsigned Peek() const {
    if (next_ < 0) Fail(0, "the data runs past the start of the variable");
    return Byte(Here());
  }
  unsigned Take() {
    const unsigned byte = Peek();
    --next_;
    return byte;
  }

  // The text's lines end with a separator byte; the fixed 10-byte tail is checked before any text
  // is used.
  ProgramText TextForm() {
    // text, 00, the editor's cursor (2), 19|17 E4 E5, three flags, DC
    const std::size_t size = content_.size();
    // The size < 10 test is checked first, so the indexed reads after it stay in range.
    if (size < 10 || Byte(size - 10) != 0 || Byte(size - 6) != kInstructionTag ||
        Byte(size - 5) != kEndTag || (Byte(size - 7) != kPrgmByte && Byte(size - 7) != kFuncByte))
      Fail(size - 1, "the variable is marked as text but is not laid out as a program's text");
    ProgramText program;
    program.function = Byte(size - 7) == kFuncByte;
    std::string_view text = content_.substr(0, size - 10);
    // A trailing separator is dropped so it does not produce an empty last line; empty text still
    // yields one empty line.
    if (!text.empty() && static_cast<unsigned char>(text.back()) == kLineSeparator)
      text.remove_suffix(1);
    for (std::size_t start = 0;;) {
      const std::size_t end = text.find(static_cast<char>(kLineSeparator), start);
      // When no separator is left, end is npos, and substr takes the rest of the text.
      program.lines.emplace_back(text.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return program;
  }

  // Statements down to the bottom tag, split into lines at each new-line tag.
  void Body(std::vector<std::string>& lines) {
    // `separated` is true after a new-line or next-statement tag. Two statements, or a comment
    // followed by a statement, with nothing between them are rejected.
    bool separated = true;
    while (next_ > 0) {
      const std::size_t at = Here();
      const unsigned tag = Peek();
      if (tag == kNewLineTag || tag == kNextStatementTag) {
        Take();
        // The byte under the tag is a count of spaces; 2 gives two spaces, for indentation or
        // after the colon.
        const std::string spaces(Take(), ' ');
        if (tag == kNewLineTag)
          lines.push_back(spaces);
        else
          lines.back() += ":" + spaces;
        separated = true;
        continue;
      }
      if (tag == kCommentTag) {
        Take();
        const std::string spaces(Take(), ' ');
        // The spaces byte lies directly under the comment tag, and the zero-terminated text lies
        // under that.
        lines.back() += kComment + spaces + TextBelow();
        separated = false;
        continue;
      }
      if (!separated) Fail(at, "two statements stand with no separator between them");
      // lines is never empty here, because Read pushes a line before calling Body.
      lines.back() += tag == kInstructionTag ? Instruction() : Expression(0).text;
      separated = false;
    }
  }

  // After E4 and the instruction's code, the row's layout says how many operands follow. For
  // example, IfThen with operand x>0 gives "If x>0 Then " and Define gives "Define f(x)=expr".
  std::string Instruction() {
    const std::size_t at = Here();
    Take();
    const unsigned tag = Take();
    const InstructionRow* row = InstructionTag(static_cast<std::uint8_t>(tag));
    if (!row) Fail(at, "unknown instruction " + Hex(tag, 2) + " under tag 0xE4");
    if (row->layout == Statement::Keyword)
      Fail(at, "a Prgm or Func inside the program's body cannot be shown");
    std::vector<Expr> operands;
    switch (row->layout) {
      case Statement::Jump:
        // The two bytes under a Jump instruction are taken but not shown.
        Take();
        Take();
        break;
      case Statement::List:
        while (Peek() != kEndTag) operands.push_back(Expression(0));
        Take();
        break;
      case Statement::Fixed:
      case Statement::IfThen:
      case Statement::ElseIfThen:
      case Statement::Define:
        for (int i = 0; i < row->count; ++i) operands.push_back(Expression(0));
        break;
      case Statement::None:
      case Statement::Keyword:
        break;
    }
    const std::string name(row->name);
    switch (row->layout) {
      case Statement::IfThen:
      case Statement::ElseIfThen:
        return name + " " + operands[0].text + " Then ";
      case Statement::Define:
        return name + " " + operands[0].text + "=" + operands[1].text;
      default:
        return operands.empty() ? name : name + " " + Joined(operands);
    }
  }

  // 00 text 00 below the current place: the text.
  std::string TextBelow() {
    // A string is stored as zero, text, zero; the top zero is taken here, and NameBelow returns
    // the bytes between the two zeros. For [00 'h' 'i' 00] with next_ at 3, the result is "hi" and
    // next_ ends at -1.
    const std::size_t close = Here();
    if (Take() != 0) Fail(close, "a text does not end with a zero byte");
    return std::string(NameBelow(close));
  }

  // The bytes below `top` down to the next zero byte, which is taken too.
  std::string_view NameBelow(std::size_t top) {
    while (Peek() != 0) Take();
    const std::size_t low = Here();
    Take();
    return content_.substr(low + 1, top - low - 1);
  }

  // An E3 tag reads one more byte below it from the secondary table. The depth grows only through
  // nested operands; statements start again at 0.
  Expr Expression(int depth) {
    const std::size_t at = Here();
    if (depth > kMaxDepth) Fail(at, "expressions are nested too deeply");
    const unsigned tag = Take();
    const TagRow* row = PrimaryTag(static_cast<std::uint8_t>(tag));
    if (!row) Fail(at, "unknown tag " + Hex(tag, 2));
    if (row->kind == Kind::Secondary) {
      const unsigned secondary = Take();
      row = SecondaryTag(static_cast<std::uint8_t>(secondary));
      if (!row) Fail(at, "unknown tag " + Hex(secondary, 2) + " under tag 0xE3");
      if (row->kind == Kind::Undecodable)
        Fail(at, "tag " + Hex(secondary, 2) + " under tag 0xE3 cannot be shown as text");
    }
    return Apply(*row, tag, at, depth);
  }

  // The end tag is consumed, so the caller carries on below it.
  std::vector<Expr> OperandsUpToEnd(int depth) {
    std::vector<Expr> operands;
    while (Peek() != kEndTag) operands.push_back(Expression(depth + 1));
    Take();
    return operands;
  }

  // Each Kind reads its operands from just below its tag, the topmost operand first.
  Expr Apply(const TagRow& row, unsigned tag, std::size_t at, int depth) {
    const std::string text(row.text);
    switch (row.kind) {
      case Kind::Letter:
        return {text, kAtom, true, {}};
      case Kind::Name: {
        const std::string_view name = NameBelow(at);
        if (name.empty()) Fail(at, "a name has no characters");
        return {std::string(name), kAtom, true, {}};
      }
      case Kind::LocalName: {
        Expr name = Expression(depth + 1);
        if (!name.name) Fail(at, "tag 0xF0 does not stand over a name");
        return name;
      }
      case Kind::Constant:
        // A constant whose text begins with kMinus binds like a negation, so a tighter operator
        // above it adds parentheses.
        return {text, !text.empty() && text.front() == kMinus ? kNegation : kAtom, false, {}};
      case Kind::System: {
        // The byte below the tag indexes the system-variable table.
        const unsigned number = Take();
        const SystemVariableRow* variable = SystemVariable(static_cast<std::uint8_t>(number));
        if (!variable) Fail(at, "unknown system variable " + Hex(number, 2));
        return {std::string(variable->name), kAtom, true, {}};
      }
      case Kind::Arbitrary:
        // The byte below is shown in decimal after the row's text; byte 3 under the "@n" row gives
        // "@n3".
        return {text + std::to_string(Take()), kAtom, false, {}};
      case Kind::Integer:
        // For Integer rows, row.operand holds the binding, which is negation for the
        // negative-integer row.
        return {text + Integer(), static_cast<Binding>(row.operand), false, {}};
      case Kind::Fraction: {
        // The numerator is read into its own variable first because the operands of + are not
        // sequenced; it lies above the denominator.
        const std::string numerator = Integer();
        return {text + numerator + "/" + Integer(), kMul, false, {}};
      }
      case Kind::Float:
        return Float(at);
      case Kind::String:
        return {"\"" + TextBelow() + "\"", kAtom, false, {}};
      case Kind::Call: {
        std::vector<Expr> operands;
        // row.operand is the argument count; the first argument read is the topmost one.
        for (int i = 0; i < row.operand; ++i) operands.push_back(Expression(depth + 1));
        return {text + "(" + Joined(operands) + ")", kAtom, false, {}};
      }
      case Kind::CallList:
        return {text + "(" + Joined(OperandsUpToEnd(depth)) + ")", kAtom, false, {}};
      case Kind::Prefix: {
        const Expr operand = Expression(depth + 1);
        const auto binding = static_cast<Binding>(row.operand);
        // With a negation row, a sum operand is wrapped, giving kMinus followed by "(a+b)".
        return {text + Wrapped(operand, operand.binding < binding), binding, false, {}};
      }
      case Kind::Postfix: {
        const Expr operand = Expression(depth + 1);
        return {Wrapped(operand, operand.binding < kPostfix) + text, kPostfix, false, {}};
      }
      case Kind::InfixLeftTop:
      case Kind::InfixRightTop: {
        // The first expression read is the topmost one. For InfixRightTop rows it is the right
        // operand, hence the swap.
        Expr first = Expression(depth + 1);
        Expr second = Expression(depth + 1);
        if (row.kind == Kind::InfixRightTop) std::swap(first, second);
        return Infix(first, second, static_cast<Binding>(row.operand), text);
      }
      case Kind::List: {
        // A matrix needs at least one item and a list in every item. {{1,2},{3,4}} shows as
        // "[[1,2][3,4]]", and an empty list shows as "{}".
        std::vector<Expr> items = OperandsUpToEnd(depth);
        bool matrix = !items.empty();
        for (const Expr& item : items) matrix = matrix && item.items.has_value();
        std::string shown;
        if (matrix) {
          shown = "[";
          for (const Expr& line : items) shown += "[" + Joined(*line.items) + "]";
          shown += "]";
        } else {
          shown = "{" + Joined(items) + "}";
        }
        // A list keeps its elements' texts for a matrix above it; deeper ones are done with.
        for (Expr& item : items) item.items.reset();
        return {shown, kAtom, false, std::move(items)};
      }
      case Kind::Subscript: {
        // Shows the base, then one or two indices, such as "l[2]" or "m[1,2]".
        const Expr base = Expression(depth + 1);
        const std::vector<Expr> indices = OperandsUpToEnd(depth);
        if (indices.empty() || indices.size() > 2)
          Fail(at, "a subscript has " + std::to_string(indices.size()) + " indices");
        return {Wrapped(base, base.binding < kPostfix) + "[" + Joined(indices) + "]",
                kPostfix,
                false,
                {}};
      }
      case Kind::UserFunction: {
        // The function's name must be the next tag; f with operands x and 2 gives "f(x,2)".
        if (Peek() != kNameTag) Fail(at, "a function call does not name its function");
        const Expr name = Expression(depth + 1);
        return {name.text + "(" + Joined(OperandsUpToEnd(depth)) + ")", kAtom, false, {}};
      }
      case Kind::Indirection: {
        const Expr operand = Expression(depth + 1);
        // A name stays bare, as in "#a"; anything else is wrapped, as in "#(a&b)".
        return {text + Wrapped(operand, !operand.name), kAtom, false, {}};
      }
      // These kinds fall through to the error below.
      case Kind::Secondary:
      case Kind::Instruction:
      case Kind::Structure:
        break;
      case Kind::Undecodable:
        Fail(at, "tag " + Hex(tag, 2) + " cannot be shown as text");
    }
    Fail(at, "tag " + Hex(tag, 2) + " stands where an expression belongs");
  }

  // Parentheses where an operand binds more loosely than the operator; at
  // the same binding, around the right operand of a left-associative
  // operator and the left operand of ^ and & (right-associative).
  static Expr Infix(const Expr& left, const Expr& right, Binding binding, const std::string& op) {
    // For example, with kAdd, x - (a + b) keeps its parentheses while (a + b) - x does not. With
    // kPower, a^b^c stays bare on the right and (a^b)^c keeps them on the left.
    const bool fromRight = binding == kPower || binding == kConcat;
    const bool leftParentheses = left.binding < binding || (left.binding == binding && fromRight);
    const bool rightParentheses =
        right.binding < binding || (right.binding == binding && !fromRight);
    return {
        Wrapped(left, leftParentheses) + op + Wrapped(right, rightParentheses), binding, false, {}};
  }

  // A length byte, then that many bytes of magnitude, least significant lowest.
  std::string Integer() {
    // The first byte taken is the most significant. With length 2 and bytes taken 0x01 then 0x2C,
    // magnitude is {0x2C, 0x01}, which gives "300". Length 0 gives "0".
    const unsigned length = Take();
    std::vector<unsigned> magnitude(length);
    for (unsigned i = length; i > 0; --i) magnitude[i - 1] = Take();
    while (!magnitude.empty() && magnitude.back() == 0) magnitude.pop_back();
    return Decimal(std::move(magnitude));
  }

  // Exponent word (bit 15 the sign, exponent + 0x4000), then 14 BCD digits.
  // The editor prints every digit: plain decimal from 1E-4 up to below 1E12
  // (a whole number keeps its point, no zero before it), E notation beyond,
  // its mantissa keeping its point (1.E15) and its exponent unpadded.
  Expr Float(std::size_t at) {
    // A float takes 9 bytes: the byte at Here() and the 8 below it. Requiring next_ >= 8 keeps
    // `low` at or above byte 0.
    if (next_ < 8) Fail(0, "the data runs past the start of the variable");
    const std::size_t low = Here() - 8;
    const unsigned word = (Byte(low) << 8) | Byte(low + 1);
    std::string digits;
    // Seven bytes of two BCD digits each give the 14 digits.
    for (std::size_t i = low + 2; i <= Here(); ++i) {
      for (const unsigned digit : {Byte(i) >> 4, Byte(i) & 0x0F}) {
        if (digit > 9) Fail(at, "a decimal number holds a digit that is not 0 to 9");
        digits += static_cast<char>('0' + digit);
      }
    }
    // Steps past all 9 bytes, since the reads above only used Byte.
    next_ -= 9;
    const bool negative = (word & 0x8000) != 0;
    const int exponent = static_cast<int>(word & 0x7FFF) - 0x4000;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    std::string shown;
    if (digits.empty()) {
      shown = "0.";
    } else if (exponent >= -4 && exponent < 0) {
      shown = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent >= 0 && exponent < 12) {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      // A whole number is padded: exponent 2 with digits "1" gives "100.".
      if (digits.size() < whole) digits.append(whole - digits.size(), '0');
      shown = digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
      // For exponent 14 and digits 125, the result is "1.25", then kExponent, then "14".
      shown = digits.substr(0, 1) + "." + digits.substr(1) + kExponent +
              (exponent < 0 ? std::string(1, kMinus) : std::string()) +
              std::to_string(exponent < 0 ? -exponent : exponent);
    }
    if (negative) return {kMinus + shown, kNegation, false, {}};
    return {shown, kAtom, false, {}};
  }

  std::string_view content_;
  std::ptrdiff_t next_ = 0;  // the next byte to read; reading goes down
};

}  // namespace

// The first two bytes are a big-endian size word; the content is the `size` bytes after it. Extra
// bytes beyond that are ignored.
DetokenizedProgram DetokenizeVariable(std::string_view variable, std::size_t offset) {
  if (variable.size() < 2)
    return DetokenizedProgram::Fail("The program's data is cut short at offset " +
                                    Hex(static_cast<unsigned>(offset), 4) + ".");
  const std::size_t size =
      (static_cast<unsigned char>(variable[0]) << 8) | static_cast<unsigned char>(variable[1]);
  // Since at least two bytes are present, the subtraction cannot wrap.
  if (size > variable.size() - 2) {
    return DetokenizedProgram::Fail("The program's size word at offset " +
                                    Hex(static_cast<unsigned>(offset), 4) + " gives " +
                                    std::to_string(size) + " bytes, which run past its data.");
  }
  const std::size_t contentAt = offset + 2;
  Reader reader(variable.substr(2, size));
  try {
    return reader.Read();
  } catch (const Stop& stop) {
    return DetokenizedProgram::Fail("The program cannot be shown as text: " + stop.why +
                                    " (at offset " +
                                    Hex(static_cast<unsigned>(contentAt + stop.at), 4) + ").");
  }
}

// Checks only the size word and the last two content bytes. It needs no more than 2 content bytes,
// fewer than Read requires.
std::optional<bool> IsTokenizedVariable(std::string_view variable) {
  if (variable.size() < 2) return std::nullopt;
  const std::size_t size =
      (static_cast<unsigned char>(variable[0]) << 8) | static_cast<unsigned char>(variable[1]);
  // size >= 2 keeps content[size - 2] in range.
  if (size < 2 || size > variable.size() - 2) return std::nullopt;
  const std::string_view content = variable.substr(2, size);
  if (static_cast<std::uint8_t>(content[size - 1]) != kFunctionTag) return std::nullopt;
  // A clear text-form flag means the variable is tokenized.
  return (static_cast<std::uint8_t>(content[size - 2]) & kTextFormFlag) == 0;
}

// The table behind ByteOfCalculatorCode comes first; the switch handles only codes it does not
// map.
std::string Utf8OfCalculatorText(std::string_view codes) {
  std::string utf8;
  // This is only a lower bound; multi-byte characters grow the string past it.
  utf8.reserve(codes.size());
  for (const char c : codes) {
    const auto code = static_cast<std::uint8_t>(c);
    if (const std::optional<unsigned char> byte = ByteOfCalculatorCode(code)) {
      // &*byte makes a one-byte view of the optional's value.
      utf8 += ShownUtf8(std::string_view(reinterpret_cast<const char*>(&*byte), 1));
      continue;
    }
    switch (code) {
      case 0x15:
        utf8 += "\u2190";  // ←
        break;
      case 0x17:
        utf8 += "\u2191";  // ↑
        break;
      case 0x18:
        utf8 += "\u2193";  // ↓
        break;
      default:
        if (code >= 0xA0) {  // the calculator's Latin-1 signs Corvella's font lacks
          // Encodes the code as the two-byte UTF-8 form of the same code point; 0xE9 becomes C3
          // A9.
          utf8 += static_cast<char>(0xC0 | (code >> 6));
          utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          utf8 += "\uFFFD";
        }
    }
  }
  return utf8;
}

}  // namespace corvella
