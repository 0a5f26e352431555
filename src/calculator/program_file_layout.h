// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of a calculator program file, written once for the writer
// (program_file) and the reader (program_import): the header's offsets, the
// variable table, and the framing and checksum of the program's data. Each
// calculator's extension and signature are in its row of kCalculatorModels.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculator/program_file.h"
#include "tokens/tag_tables.h"

namespace corvella::file_layout {

// Every calculator file's signature starts so.
inline constexpr std::string_view kSignatureStart = "**TI";
// The plain TI-92's signature: read, never written.
inline constexpr std::string_view kTi92Signature = "**TI92**";

// The header: signature, 01 00, folder name (8), comment (40), the number of
// variables at 0x3A, then the table of 16-byte entries from 0x3C: where the
// variable's data starts (4), its name (8), its type, its attribute, 2 zeros.
inline constexpr std::size_t kSignatureLength = 8;
inline constexpr std::size_t kFolderAt = 0x0A;
inline constexpr std::size_t kCommentLength = 40;
inline constexpr std::size_t kVariableCountAt = 0x3A;
inline constexpr std::size_t kTableAt = 0x3C;
inline constexpr std::size_t kEntryLength = 16;
inline constexpr std::size_t kEntryNameAt = 4;
inline constexpr std::size_t kEntryTypeAt = 12;
inline constexpr std::size_t kNameLength = 8;
// A file of one variable: its header ends with the file's size, A5 5A and 4
// zeros, after which the variable's data starts.
inline constexpr std::size_t kHeaderSize = 0x56;

// The data: its length (2, big-endian), the codes, then the framing: 00, the
// editor's cursor (2), the program, command and end tags, the flags (3, 08 in
// the last for text form) and DC; then the checksum (2, little-endian) of the
// length and everything after it.
inline constexpr std::size_t kFraming = 10;
inline constexpr std::uint8_t kTags[] = {tokens::kPrgmByte, tokens::kInstructionTag,
                                         tokens::kEndTag};
inline constexpr std::uint8_t kTextFormFlag = tokens::kTextFormFlag;
inline constexpr std::uint8_t kDataEnd = tokens::kFunctionTag;
// Between lines of the codes.
inline constexpr char kLineSeparator = static_cast<char>(tokens::kLineSeparator);

}  // namespace corvella::file_layout
