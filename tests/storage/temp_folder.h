// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh folder under the system's temporary folder, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvella::testing_files {

class TempFolder {
 public:
  // mkdtemp replaces the X's in the buffer in place, creates the folder for its owner only and
  // returns that buffer, so path_ holds the created name.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvella-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // Owner permissions are added back first so a folder a test made read-only can still be removed;
  // the error_code overloads keep the destructor from throwing.
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // Not copyable, so one object alone removes the folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary closed at the end of the statement, so the bytes are written when
    // Write returns.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // Names in the folder, hidden ones included.
  std::size_t FileCount() const {
    std::size_t count = 0;
    // Counts only the folder's own entries, not those inside subfolders.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace corvella::testing_files
