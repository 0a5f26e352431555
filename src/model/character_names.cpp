// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/character_names.h"

#include <array>

namespace corvella {

namespace {

// The Unicode names of the characters ShownCharacter gives, byte by byte.
// clang-format off
constexpr std::array<std::string_view, 256> kNames = {{
    "Control character",  // 00
    "Control character",  // 01
    "Control character",  // 02
    "Control character",  // 03
    "Control character",  // 04
    "Control character",  // 05
    "Control character",  // 06
    "Control character",  // 07
    "Control character",  // 08
    "Control character",  // 09
    "Control character",  // 0A
    "Control character",  // 0B
    "Control character",  // 0C
    "Control character",  // 0D
    "Control character",  // 0E
    "Control character",  // 0F
    "Control character",  // 10
    "Control character",  // 11
    "Control character",  // 12
    "Control character",  // 13
    "Control character",  // 14
    "Control character",  // 15
    "Control character",  // 16
    "Control character",  // 17
    "Control character",  // 18
    "Control character",  // 19
    "Control character",  // 1A
    "Control character",  // 1B
    "Control character",  // 1C
    "Control character",  // 1D
    "Control character",  // 1E
    "Control character",  // 1F
    "Space",  // 20
    "Exclamation mark",  // 21
    "Quotation mark",  // 22
    "Number sign",  // 23
    "Dollar sign",  // 24
    "Percent sign",  // 25
    "Ampersand",  // 26
    "Apostrophe",  // 27
    "Left parenthesis",  // 28
    "Right parenthesis",  // 29
    "Asterisk",  // 2A
    "Plus sign",  // 2B
    "Comma",  // 2C
    "Hyphen-minus",  // 2D
    "Full stop",  // 2E
    "Solidus",  // 2F
    "Digit zero",  // 30
    "Digit one",  // 31
    "Digit two",  // 32
    "Digit three",  // 33
    "Digit four",  // 34
    "Digit five",  // 35
    "Digit six",  // 36
    "Digit seven",  // 37
    "Digit eight",  // 38
    "Digit nine",  // 39
    "Colon",  // 3A
    "Semicolon",  // 3B
    "Less-than sign",  // 3C
    "Equals sign",  // 3D
    "Greater-than sign",  // 3E
    "Question mark",  // 3F
    "Commercial at",  // 40
    "Latin capital letter a",  // 41
    "Latin capital letter b",  // 42
    "Latin capital letter c",  // 43
    "Latin capital letter d",  // 44
    "Latin capital letter e",  // 45
    "Latin capital letter f",  // 46
    "Latin capital letter g",  // 47
    "Latin capital letter h",  // 48
    "Latin capital letter i",  // 49
    "Latin capital letter j",  // 4A
    "Latin capital letter k",  // 4B
    "Latin capital letter l",  // 4C
    "Latin capital letter m",  // 4D
    "Latin capital letter n",  // 4E
    "Latin capital letter o",  // 4F
    "Latin capital letter p",  // 50
    "Latin capital letter q",  // 51
    "Latin capital letter r",  // 52
    "Latin capital letter s",  // 53
    "Latin capital letter t",  // 54
    "Latin capital letter u",  // 55
    "Latin capital letter v",  // 56
    "Latin capital letter w",  // 57
    "Latin capital letter x",  // 58
    "Latin capital letter y",  // 59
    "Latin capital letter z",  // 5A
    "Left square bracket",  // 5B
    "Reverse solidus",  // 5C
    "Right square bracket",  // 5D
    "Circumflex accent",  // 5E
    "Low line",  // 5F
    "Grave accent",  // 60
    "Latin small letter a",  // 61
    "Latin small letter b",  // 62
    "Latin small letter c",  // 63
    "Latin small letter d",  // 64
    "Latin small letter e",  // 65
    "Latin small letter f",  // 66
    "Latin small letter g",  // 67
    "Latin small letter h",  // 68
    "Latin small letter i",  // 69
    "Latin small letter j",  // 6A
    "Latin small letter k",  // 6B
    "Latin small letter l",  // 6C
    "Latin small letter m",  // 6D
    "Latin small letter n",  // 6E
    "Latin small letter o",  // 6F
    "Latin small letter p",  // 70
    "Latin small letter q",  // 71
    "Latin small letter r",  // 72
    "Latin small letter s",  // 73
    "Latin small letter t",  // 74
    "Latin small letter u",  // 75
    "Latin small letter v",  // 76
    "Latin small letter w",  // 77
    "Latin small letter x",  // 78
    "Latin small letter y",  // 79
    "Latin small letter z",  // 7A
    "Left curly bracket",  // 7B
    "Vertical line",  // 7C
    "Right curly bracket",  // 7D
    "Tilde",  // 7E
    "Control character",  // 7F
    "Greek small letter alpha",  // 80
    "Greek small letter beta",  // 81
    "Greek capital letter gamma",  // 82
    "Greek small letter gamma",  // 83
    "Greek capital letter delta",  // 84
    "Greek small letter delta",  // 85
    "Greek small letter epsilon",  // 86
    "Greek small letter zeta",  // 87
    "Greek small letter theta",  // 88
    "Greek small letter lamda",  // 89
    "Greek small letter xi",  // 8A
    "Greek capital letter pi",  // 8B
    "Greek small letter pi",  // 8C
    "Greek small letter rho",  // 8D
    "Greek capital letter sigma",  // 8E
    "Greek small letter sigma",  // 8F
    "Greek small letter tau",  // 90
    "Greek small letter phi",  // 91
    "Greek small letter psi",  // 92
    "Greek capital letter omega",  // 93
    "Greek small letter omega",  // 94
    "Bullet",  // 95
    "Latin letter small capital e",  // 96
    "Script small e",  // 97
    "Modifier letter small r",  // 98
    "Intercalate",  // 99
    "Latin small letter x with dot above",  // 9A
    "Latin small letter y with macron",  // 9B
    "Less-than or equal to",  // 9C
    "Not equal to",  // 9D
    "Greater-than or equal to",  // 9E
    "Angle",  // 9F
    "No-break space",  // A0
    "Horizontal ellipsis",  // A1
    "Inverted exclamation mark",  // A2
    "Cent sign",  // A3
    "Pound sign",  // A4
    "Currency sign",  // A5
    "Yen sign",  // A6
    "Square root",  // A7
    "Copyright sign",  // A8
    "Not sign",  // A9
    "Minus sign",  // AA
    "Macron",  // AB
    "Degree sign",  // AC
    "Soft hyphen",  // AD
    "Superscript two",  // AE
    "Superscript three",  // AF
    "Superscript minus",  // B0
    "Micro sign",  // B1
    "Middle dot",  // B2
    "Modifier letter small x",  // B3
    "Superscript one",  // B4
    "Masculine ordinal indicator",  // B5
    "Partial differential",  // B6
    "Integral",  // B7
    "Infinity",  // B8
    "Inverted question mark",  // B9
    "Replacement character",  // BA
    "Rightwards arrow",  // BB
    "Union",  // BC
    "Intersection",  // BD
    "Subset of",  // BE
    "Element of",  // BF
    "Latin capital letter a with grave",  // C0
    "Latin capital letter a with acute",  // C1
    "Latin capital letter a with circumflex",  // C2
    "Latin capital letter a with tilde",  // C3
    "Latin capital letter a with diaeresis",  // C4
    "Latin capital letter a with ring above",  // C5
    "Double-struck italic small i",  // C6
    "Latin capital letter c with cedilla",  // C7
    "Latin capital letter e with grave",  // C8
    "Latin capital letter e with acute",  // C9
    "Latin capital letter e with circumflex",  // CA
    "Latin capital letter e with diaeresis",  // CB
    "Latin capital letter i with grave",  // CC
    "Latin capital letter i with acute",  // CD
    "Latin capital letter i with circumflex",  // CE
    "Latin capital letter i with diaeresis",  // CF
    "Black right-pointing small triangle",  // D0
    "Latin capital letter n with tilde",  // D1
    "Latin capital letter o with grave",  // D2
    "Latin capital letter o with acute",  // D3
    "Latin capital letter o with circumflex",  // D4
    "Latin capital letter o with tilde",  // D5
    "Latin capital letter o with diaeresis",  // D6
    "Left-pointing double angle quotation mark",  // D7
    "Latin capital letter o with stroke",  // D8
    "Latin capital letter u with grave",  // D9
    "Latin capital letter u with acute",  // DA
    "Latin capital letter u with circumflex",  // DB
    "Latin capital letter u with diaeresis",  // DC
    "Latin capital letter y with acute",  // DD
    "Right-pointing double angle quotation mark",  // DE
    "Latin small letter sharp s",  // DF
    "Latin small letter a with grave",  // E0
    "Latin small letter a with acute",  // E1
    "Latin small letter a with circumflex",  // E2
    "Latin small letter a with tilde",  // E3
    "Latin small letter a with diaeresis",  // E4
    "Latin small letter a with ring above",  // E5
    "Latin small letter ae",  // E6
    "Latin small letter c with cedilla",  // E7
    "Latin small letter e with grave",  // E8
    "Latin small letter e with acute",  // E9
    "Latin small letter e with circumflex",  // EA
    "Latin small letter e with diaeresis",  // EB
    "Latin small letter i with grave",  // EC
    "Latin small letter i with acute",  // ED
    "Latin small letter i with circumflex",  // EE
    "Latin small letter i with diaeresis",  // EF
    "Latin small letter eth",  // F0
    "Latin small letter n with tilde",  // F1
    "Latin small letter o with grave",  // F2
    "Latin small letter o with acute",  // F3
    "Latin small letter o with circumflex",  // F4
    "Latin small letter o with tilde",  // F5
    "Latin small letter o with diaeresis",  // F6
    "Plus-minus sign",  // F7
    "Latin small letter o with stroke",  // F8
    "Latin small letter u with grave",  // F9
    "Latin small letter u with acute",  // FA
    "Latin small letter u with circumflex",  // FB
    "Latin small letter u with diaeresis",  // FC
    "Latin small letter y with acute",  // FD
    "Latin small letter thorn",  // FE
    "Latin small letter y with diaeresis",  // FF
}};
// clang-format on

}  // namespace

std::string_view CharacterName(unsigned char byte) { return kNames[byte]; }

}  // namespace corvella
