// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculators' variable types, as a file's variable table and a
// directory list give them, each with the words that name it.

#include <cstdint>
#include <string_view>

namespace corvella {

namespace variable_type {
inline constexpr std::uint8_t kExpression = 0x00;
inline constexpr std::uint8_t kList = 0x04;
inline constexpr std::uint8_t kMatrix = 0x06;
inline constexpr std::uint8_t kData = 0x0A;
inline constexpr std::uint8_t kText = 0x0B;
inline constexpr std::uint8_t kString = 0x0C;
inline constexpr std::uint8_t kGraphDatabase = 0x0D;
inline constexpr std::uint8_t kFigure = 0x0E;
inline constexpr std::uint8_t kPicture = 0x10;
inline constexpr std::uint8_t kProgram = 0x12;
inline constexpr std::uint8_t kFunction = 0x13;
inline constexpr std::uint8_t kMacro = 0x14;
inline constexpr std::uint8_t kOther = 0x1C;
inline constexpr std::uint8_t kFolder = 0x1F;
inline constexpr std::uint8_t kAssembly = 0x21;
}  // namespace variable_type

struct VariableTypeWords {
  std::uint8_t code;
  std::string_view word;    // in a directory list: "program"
  std::string_view phrase;  // in a message: "a program"; empty where it gives the number
};

inline constexpr VariableTypeWords kVariableTypes[] = {
    {variable_type::kExpression, "expression", "an expression"},
    {variable_type::kList, "list", "a list"},
    {variable_type::kMatrix, "matrix", "a matrix"},
    {variable_type::kData, "data", ""},
    {variable_type::kText, "text", "a text"},
    {variable_type::kString, "string", "a string"},
    {variable_type::kGraphDatabase, "gdb", ""},
    {variable_type::kFigure, "figure", ""},
    {variable_type::kPicture, "picture", "a picture"},
    {variable_type::kProgram, "program", "a program"},
    {variable_type::kFunction, "function", "a function"},
    {variable_type::kMacro, "macro", ""},
    {variable_type::kOther, "other", ""},
    {variable_type::kAssembly, "asm", "an assembly program"},
};

// The type's row; nullptr for a type without one.
constexpr const VariableTypeWords* VariableTypeRow(int code) {
  for (const VariableTypeWords& row : kVariableTypes)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace corvella
