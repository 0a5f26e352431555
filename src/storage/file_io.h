// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole-file reads and safe whole-file writes in a working folder. Every file
// is addressed by a plain name inside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/result.h"

namespace corvella {

// The bytes of the file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& folder, const std::string& name);
// The bytes of the file, or why it cannot be read: the system's reason
// ("No such file or directory"), or that it is a folder or no plain file.
ResultOf<std::string> ReadFileChecked(const std::filesystem::path& folder, const std::string& name);

// Writes the bytes to a temporary file beside the target, flushes it, then
// renames it over the target. On any failure the old file is untouched and
// the temporary file is removed.
Result WriteFileReplacing(const std::filesystem::path& folder, const std::string& name,
                          const std::string& bytes);

// The same, for a file named by its path: a bare name is in the current
// folder.
Result WriteFileReplacing(const std::filesystem::path& file, const std::string& bytes);

// The folder a file named by its path is in: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Refuses names that would leave the folder: a path separator, a NUL byte,
// "." or "..", and the empty name. Returns the reason, or empty when fine.
std::string CheckPlainName(const std::string& name);

Result DeleteFileIn(const std::filesystem::path& folder, const std::string& name);

// Why files cannot be kept in the folder (it is missing, not a folder, or not
// writable), as a sentence for the user; empty when the folder can be used.
std::string WorkingFolderProblem(const std::filesystem::path& folder);

// Names of the regular files in the folder ending in the suffix, sorted by bytes.
std::vector<std::string> ListFilesEndingWith(const std::filesystem::path& folder,
                                             const std::string& suffix);

}  // namespace corvella
