// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calculator_characters.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace corvella {

namespace {

constexpr std::int16_t kNone = -1;

struct Character {
  char16_t shown;
  std::int16_t code;  // kNone where the calculator has no such character
};

// Byte -> shown character and calculator code: the calculator's own
// character set, as the calculator font that drew Corvella's bytes shows it.
// The tests check it against the character set of the link program's charset
// library (tests/peer). Where the calculator's glyph has no single Unicode
// character, or that library names it otherwise, a stand-in is shown
// (marked); bytes the calculator has no character for keep a character of
// their own, so that every byte is still shown and goes back to itself.
// clang-format off
constexpr std::array<Character, 256> kCharacters = {{
    {0x0000, kNone},    // 00 control
    {0x0001, kNone},    // 01 control
    {0x0002, kNone},    // 02 control
    {0x0003, kNone},    // 03 control
    {0x0004, kNone},    // 04 control
    {0x0005, kNone},    // 05 control
    {0x0006, kNone},    // 06 control
    {0x0007, kNone},    // 07 control
    {0x0008, kNone},    // 08 control
    {0x0009, kNone},    // 09 control
    {0x000A, kNone},    // 0A control
    {0x000B, kNone},    // 0B control
    {0x000C, kNone},    // 0C control
    {0x000D, kNone},    // 0D control
    {0x000E, kNone},    // 0E control
    {0x000F, kNone},    // 0F control
    {0x0010, kNone},    // 10 control
    {0x0011, kNone},    // 11 control
    {0x0012, kNone},    // 12 control
    {0x0013, kNone},    // 13 control
    {0x0014, kNone},    // 14 control
    {0x0015, kNone},    // 15 control
    {0x0016, kNone},    // 16 control
    {0x0017, kNone},    // 17 control
    {0x0018, kNone},    // 18 control
    {0x0019, kNone},    // 19 control
    {0x001A, kNone},    // 1A control
    {0x001B, kNone},    // 1B control
    {0x001C, kNone},    // 1C control
    {0x001D, kNone},    // 1D control
    {0x001E, kNone},    // 1E control
    {0x001F, kNone},    // 1F control
    {0x0020, 0x20},     // 20 space
    {0x0021, 0x21},     // 21 !
    {0x0022, 0x22},     // 22 "
    {0x0023, 0x23},     // 23 #
    {0x0024, 0x24},     // 24 $
    {0x0025, 0x25},     // 25 %
    {0x0026, 0x26},     // 26 &
    {0x0027, 0x27},     // 27 '
    {0x0028, 0x28},     // 28 (
    {0x0029, 0x29},     // 29 )
    {0x002A, 0x2A},     // 2A *
    {0x002B, 0x2B},     // 2B +
    {0x002C, 0x2C},     // 2C ,
    {0x002D, 0x2D},     // 2D -
    {0x002E, 0x2E},     // 2E .
    {0x002F, 0x2F},     // 2F /
    {0x0030, 0x30},     // 30 0
    {0x0031, 0x31},     // 31 1
    {0x0032, 0x32},     // 32 2
    {0x0033, 0x33},     // 33 3
    {0x0034, 0x34},     // 34 4
    {0x0035, 0x35},     // 35 5
    {0x0036, 0x36},     // 36 6
    {0x0037, 0x37},     // 37 7
    {0x0038, 0x38},     // 38 8
    {0x0039, 0x39},     // 39 9
    {0x003A, 0x3A},     // 3A :
    {0x003B, 0x3B},     // 3B ;
    {0x003C, 0x3C},     // 3C <
    {0x003D, 0x3D},     // 3D =
    {0x003E, 0x3E},     // 3E >
    {0x003F, 0x3F},     // 3F ?
    {0x0040, 0x40},     // 40 @
    {0x0041, 0x41},     // 41 A
    {0x0042, 0x42},     // 42 B
    {0x0043, 0x43},     // 43 C
    {0x0044, 0x44},     // 44 D
    {0x0045, 0x45},     // 45 E
    {0x0046, 0x46},     // 46 F
    {0x0047, 0x47},     // 47 G
    {0x0048, 0x48},     // 48 H
    {0x0049, 0x49},     // 49 I
    {0x004A, 0x4A},     // 4A J
    {0x004B, 0x4B},     // 4B K
    {0x004C, 0x4C},     // 4C L
    {0x004D, 0x4D},     // 4D M
    {0x004E, 0x4E},     // 4E N
    {0x004F, 0x4F},     // 4F O
    {0x0050, 0x50},     // 50 P
    {0x0051, 0x51},     // 51 Q
    {0x0052, 0x52},     // 52 R
    {0x0053, 0x53},     // 53 S
    {0x0054, 0x54},     // 54 T
    {0x0055, 0x55},     // 55 U
    {0x0056, 0x56},     // 56 V
    {0x0057, 0x57},     // 57 W
    {0x0058, 0x58},     // 58 X
    {0x0059, 0x59},     // 59 Y
    {0x005A, 0x5A},     // 5A Z
    {0x005B, 0x5B},     // 5B [
    {0x005C, 0x5C},     // 5C backslash
    {0x005D, 0x5D},     // 5D ]
    {0x005E, 0x5E},     // 5E ^
    {0x005F, 0x5F},     // 5F _
    {0x0060, 0x60},     // 60 `
    {0x0061, 0x61},     // 61 a
    {0x0062, 0x62},     // 62 b
    {0x0063, 0x63},     // 63 c
    {0x0064, 0x64},     // 64 d
    {0x0065, 0x65},     // 65 e
    {0x0066, 0x66},     // 66 f
    {0x0067, 0x67},     // 67 g
    {0x0068, 0x68},     // 68 h
    {0x0069, 0x69},     // 69 i
    {0x006A, 0x6A},     // 6A j
    {0x006B, 0x6B},     // 6B k
    {0x006C, 0x6C},     // 6C l
    {0x006D, 0x6D},     // 6D m
    {0x006E, 0x6E},     // 6E n
    {0x006F, 0x6F},     // 6F o
    {0x0070, 0x70},     // 70 p
    {0x0071, 0x71},     // 71 q
    {0x0072, 0x72},     // 72 r
    {0x0073, 0x73},     // 73 s
    {0x0074, 0x74},     // 74 t
    {0x0075, 0x75},     // 75 u
    {0x0076, 0x76},     // 76 v
    {0x0077, 0x77},     // 77 w
    {0x0078, 0x78},     // 78 x
    {0x0079, 0x79},     // 79 y
    {0x007A, 0x7A},     // 7A z
    {0x007B, 0x7B},     // 7B {
    {0x007C, 0x7C},     // 7C |
    {0x007D, 0x7D},     // 7D }
    {0x007E, 0x7E},     // 7E ~
    {0x007F, kNone},    // 7F delete
    {0x03B1, 0x80},     // 80 α
    {0x03B2, 0x81},     // 81 β
    {0x0393, 0x82},     // 82 Γ
    {0x03B3, 0x83},     // 83 γ
    {0x0394, 0x84},     // 84 Δ
    {0x03B4, 0x85},     // 85 δ
    {0x03B5, 0x86},     // 86 ε
    {0x03B6, 0x87},     // 87 ζ
    {0x03B8, 0x88},     // 88 θ
    {0x03BB, 0x89},     // 89 λ
    {0x03BE, 0x8A},     // 8A ξ
    {0x03A0, 0x8B},     // 8B Π
    {0x03C0, 0x8C},     // 8C π
    {0x03C1, 0x8D},     // 8D ρ
    {0x03A3, 0x8E},     // 8E Σ
    {0x03C3, 0x8F},     // 8F σ
    {0x03C4, 0x90},     // 90 τ
    {0x03C6, 0x91},     // 91 φ
    {0x03C8, 0x92},     // 92 ψ
    {0x03A9, 0x93},     // 93 Ω
    {0x03C9, 0x94},     // 94 ω
    {0x2022, kNone},    // 95 •
    {0x1D07, 0x95},     // 96 ᴇ, stand-in
    {0x212F, 0x96},     // 97 ℯ
    {0x02B3, 0x98},     // 98 ʳ
    {0x22BA, 0x99},     // 99 ⊺
    {0x1E8B, 0x9A},     // 9A ẋ, stand-in
    {0x0233, 0x9B},     // 9B ȳ, stand-in
    {0x2264, 0x9C},     // 9C ≤
    {0x2260, 0x9D},     // 9D ≠
    {0x2265, 0x9E},     // 9E ≥
    {0x2220, 0x9F},     // 9F ∠
    {0x00A0, kNone},    // A0 no-break space
    {0x2026, 0xA0},     // A1 …
    {0x00A1, 0xA1},     // A2 ¡
    {0x00A2, 0xA2},     // A3 ¢
    {0x00A3, 0xA3},     // A4 £
    {0x00A4, 0xA4},     // A5 ¤
    {0x00A5, 0xA5},     // A6 ¥
    {0x221A, 0xA8},     // A7 √
    {0x00A9, 0xA9},     // A8 ©
    {0x00AC, 0xAC},     // A9 ¬
    {0x2212, 0xAD},     // AA −
    {0x00AF, 0xAF},     // AB ¯
    {0x00B0, 0xB0},     // AC °
    {0x00AD, kNone},    // AD soft hyphen
    {0x00B2, 0xB2},     // AE ²
    {0x00B3, 0xB3},     // AF ³
    {0x207B, 0xB4},     // B0 ⁻, stand-in
    {0x00B5, 0xB5},     // B1 µ
    {0x00B7, 0xB7},     // B2 ·
    {0x02E3, 0xB8},     // B3 ˣ, stand-in
    {0x00B9, 0xB9},     // B4 ¹
    {0x00BA, 0xBA},     // B5 º
    {0x2202, 0xBC},     // B6 ∂
    {0x222B, 0xBD},     // B7 ∫
    {0x221E, 0xBE},     // B8 ∞
    {0x00BF, 0xBF},     // B9 ¿
    {0xFFFD, kNone},    // BA �
    {0x2192, 0x16},     // BB →
    {0x222A, 0x1C},     // BC ∪
    {0x2229, 0x1D},     // BD ∩
    {0x2282, 0x1E},     // BE ⊂
    {0x2208, 0x1F},     // BF ∈
    {0x00C0, 0xC0},     // C0 À
    {0x00C1, 0xC1},     // C1 Á
    {0x00C2, 0xC2},     // C2 Â
    {0x00C3, 0xC3},     // C3 Ã
    {0x00C4, 0xC4},     // C4 Ä
    {0x00C5, 0xC5},     // C5 Å
    {0x2148, 0x97},     // C6 ⅈ, stand-in
    {0x00C7, 0xC7},     // C7 Ç
    {0x00C8, 0xC8},     // C8 È
    {0x00C9, 0xC9},     // C9 É
    {0x00CA, 0xCA},     // CA Ê
    {0x00CB, 0xCB},     // CB Ë
    {0x00CC, 0xCC},     // CC Ì
    {0x00CD, 0xCD},     // CD Í
    {0x00CE, 0xCE},     // CE Î
    {0x00CF, 0xCF},     // CF Ï
    {0x25B8, 0x12},     // D0 ▸
    {0x00D1, 0xD1},     // D1 Ñ
    {0x00D2, 0xD2},     // D2 Ò
    {0x00D3, 0xD3},     // D3 Ó
    {0x00D4, 0xD4},     // D4 Ô
    {0x00D5, 0xD5},     // D5 Õ
    {0x00D6, 0xD6},     // D6 Ö
    {0x00AB, 0xAB},     // D7 «
    {0x00D8, 0xD8},     // D8 Ø
    {0x00D9, 0xD9},     // D9 Ù
    {0x00DA, 0xDA},     // DA Ú
    {0x00DB, 0xDB},     // DB Û
    {0x00DC, 0xDC},     // DC Ü
    {0x00DD, 0xDD},     // DD Ý
    {0x00BB, 0xBB},     // DE »
    {0x00DF, 0xDF},     // DF ß
    {0x00E0, 0xE0},     // E0 à
    {0x00E1, 0xE1},     // E1 á
    {0x00E2, 0xE2},     // E2 â
    {0x00E3, 0xE3},     // E3 ã
    {0x00E4, 0xE4},     // E4 ä
    {0x00E5, 0xE5},     // E5 å
    {0x00E6, 0xE6},     // E6 æ
    {0x00E7, 0xE7},     // E7 ç
    {0x00E8, 0xE8},     // E8 è
    {0x00E9, 0xE9},     // E9 é
    {0x00EA, 0xEA},     // EA ê
    {0x00EB, 0xEB},     // EB ë
    {0x00EC, 0xEC},     // EC ì
    {0x00ED, 0xED},     // ED í
    {0x00EE, 0xEE},     // EE î
    {0x00EF, 0xEF},     // EF ï
    {0x00F0, 0xF0},     // F0 ð
    {0x00F1, 0xF1},     // F1 ñ
    {0x00F2, 0xF2},     // F2 ò
    {0x00F3, 0xF3},     // F3 ó
    {0x00F4, 0xF4},     // F4 ô
    {0x00F5, 0xF5},     // F5 õ
    {0x00F6, 0xF6},     // F6 ö
    {0x00B1, 0xB1},     // F7 ±
    {0x00F8, 0xF8},     // F8 ø
    {0x00F9, 0xF9},     // F9 ù
    {0x00FA, 0xFA},     // FA ú
    {0x00FB, 0xFB},     // FB û
    {0x00FC, 0xFC},     // FC ü
    {0x00FD, 0xFD},     // FD ý
    {0x00FE, 0xFE},     // FE þ
    {0x00FF, 0xFF},     // FF ÿ
}};
// clang-format on

constexpr std::array<std::int16_t, 256> ByteOfCodeTable() {
  std::array<std::int16_t, 256> bytes{};
  for (auto& b : bytes) b = kNone;
  for (int b = 0; b < 256; ++b)
    if (kCharacters[b].code != kNone) bytes[kCharacters[b].code] = static_cast<std::int16_t>(b);
  return bytes;
}
constexpr std::array<std::int16_t, 256> kByteOfCode = ByteOfCodeTable();

struct ShownByte {
  char16_t shown;
  unsigned char byte;
};

constexpr std::array<ShownByte, 256> ShownByteTable() {
  std::array<ShownByte, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = {kCharacters[b].shown, static_cast<unsigned char>(b)};
  std::sort(table.begin(), table.end(),
            [](const ShownByte& a, const ShownByte& b) { return a.shown < b.shown; });
  return table;
}
constexpr std::array<ShownByte, 256> kByteOfShown = ShownByteTable();

void PutUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at `at`, advancing past it; nothing when the bytes there are
// not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length;
  char32_t c;
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += static_cast<std::size_t>(length);
  return c;
}

}  // namespace

char16_t ShownCharacter(unsigned char byte) { return kCharacters[byte].shown; }

std::optional<unsigned char> ByteOfShownCharacter(char16_t character) {
  const auto it =
      std::lower_bound(kByteOfShown.begin(), kByteOfShown.end(), character,
                       [](const ShownByte& entry, char16_t c) { return entry.shown < c; });
  if (it == kByteOfShown.end() || it->shown != character) return std::nullopt;
  return it->byte;
}

std::optional<std::uint8_t> CalculatorCode(unsigned char byte) {
  const std::int16_t code = kCharacters[byte].code;
  if (code == kNone) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

std::optional<unsigned char> ByteOfCalculatorCode(std::uint8_t code) {
  const std::int16_t byte = kByteOfCode[code];
  if (byte == kNone) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

std::string ShownUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) PutUtf8(out, ShownCharacter(static_cast<unsigned char>(b)));
  return out;
}

ShownTextBytes BytesOfShownUtf8(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> c = NextUtf8(utf8, at);
    if (!c) {
      return ShownTextBytes::Fail("the text is not UTF-8 (at byte " + std::to_string(start + 1) +
                                  ")");
    }
    const std::optional<unsigned char> byte =
        *c <= 0xFFFF ? ByteOfShownCharacter(static_cast<char16_t>(*c)) : std::nullopt;
    if (!byte) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      return ShownTextBytes::Fail("the character \"" + std::string(utf8.substr(start, at - start)) +
                                  "\" (" + code + ") is not a calculator character");
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();)
    if (!NextUtf8(bytes, at)) return false;
  return true;
}

}  // namespace corvella
