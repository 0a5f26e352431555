// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace corvella {

namespace fs = std::filesystem;

namespace {

std::string Reason(int err) { return std::strerror(err); }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The file as the user named it: its folder too, unless that is the current one.
std::string Shown(const fs::path& folder, const std::string& name) {
  // Example: folder "." and name "a.dat" give "a.dat"; folder "work" gives "work/a.dat", so
  // messages show no "./" prefix.
  if (folder.empty() || folder == ".") return name;
  return (folder / name).string();
}

// write(2) until all bytes are out; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // A short write returns fewer bytes than asked for; the loop moves past those bytes and writes
    // the rest, and an interrupted call is retried without moving.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& folder, const std::string& name) {
  // Delegates to the checked reader and drops the reason, so a missing file, a folder and a read
  // error all look the same here.
  ResultOf<std::string> bytes = ReadFileChecked(folder, name);
  if (!bytes.ok()) return std::nullopt;
  return std::move(bytes).value();
}

ResultOf<std::string> ReadFileChecked(const fs::path& folder, const std::string& name) {
  const fs::path path = folder / name;
  // Opened without blocking, so that a pipe or device named by mistake is
  // refused rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // errno is read at once, before any other call can change it.
  if (fd < 0) return ResultOf<std::string>::Fail(Reason(errno));

  // One buffer of the file's length, read in as few calls as the system
  // allows; a file that grew since it was measured goes on through a spare
  // buffer, so reaching its end never costs a copy of the whole.
  struct stat status {};
  const bool measured = ::fstat(fd, &status) == 0;
  if (!measured || !S_ISREG(status.st_mode)) {
    const std::string why = !measured                 ? Reason(errno)
                            : S_ISDIR(status.st_mode) ? std::string("it is a folder")
                                                      : std::string("it is not a plain file");
    ::close(fd);
    return ResultOf<std::string>::Fail(why);
  }
  std::string bytes;
  // A file measured at 0 bytes leaves the buffer empty, so every read goes through the spare
  // buffer and is appended.
  if (status.st_size > 0) bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t used = 0;
  char spare[4096];
  for (;;) {
    // While used is below the measured size, reads land straight in the string. Once it is full,
    // reads go to spare and are appended. Example: measured 5000, actual 6000: 5000 read in place,
    // then 1000 into spare and appended, then a read of 0 ends the loop.
    const bool inPlace = used < bytes.size();
    char* at = inPlace ? bytes.data() + used : spare;
    const std::size_t room = inPlace ? bytes.size() - used : sizeof spare;
    const ssize_t n = ::read(fd, at, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved before close, which may overwrite it.
      const int err = errno;
      ::close(fd);
      return ResultOf<std::string>::Fail(Reason(err));
    }
    if (n == 0) break;
    if (inPlace) {
      used += static_cast<std::size_t>(n);
    } else {
      bytes.append(spare, static_cast<std::size_t>(n));
      used = bytes.size();
    }
  }
  ::close(fd);
  // Trims a file that shrank after it was measured: if 5000 bytes were measured and only 3000
  // read, the last 2000 are dropped.
  bytes.resize(used);
  return bytes;
}

std::string CheckPlainName(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "the name is not a file name";
  // The three-character string is needed so the NUL byte is in the search set; a plain literal
  // would end at it.
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
    return "the name may not contain / or \\";
  return {};
}

fs::path FolderOf(const fs::path& file) {
  // Example: "work/a.dat" gives "work", while "a.dat" has no parent and gives ".".
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

Result WriteFileReplacing(const fs::path& file, const std::string& bytes) {
  return WriteFileReplacing(FolderOf(file), file.filename().string(), bytes);
}

Result WriteFileReplacing(const fs::path& folder, const std::string& name,
                          const std::string& bytes) {
  if (std::string why = CheckPlainName(name); !why.empty())
    return Result::Fail("Could not save " + Quoted(name) + ": " + why + ".");
  fs::path target = folder / name;
  const std::string shown = Quoted(Shown(folder, name));
  // The temporary file is hidden and sits beside the target, so the rename stays within one file
  // system. mkstemp replaces the six X's with unique characters and creates the file exclusively.
  std::string temp = (folder / ("." + name + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    const int err = errno;
    std::error_code error;
    // A missing folder also gives ENOENT; the check turns that into a sentence naming the folder.
    // The error_code keeps exists from throwing.
    if (err == ENOENT && !fs::exists(folder, error))
      return Result::Fail("Could not save " + shown + ": the folder " + Quoted(folder.string()) +
                          " does not exist.");
    return Result::Fail("Could not save " + shown + ": " + Reason(err) + ".");
  }

  // Keep the permissions a user gave the old file; new files get the usual ones.
  struct stat old_stat {};
  mode_t mode = 0666;
  if (::stat(target.c_str(), &old_stat) == 0) {
    // Keeps all permission bits, including setuid, setgid and sticky, and drops the file type
    // bits.
    mode = old_stat.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so it is set to 0 and put back at once. Example: umask
    // 022 gives 0666 & ~022 = 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  bool written =
      WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  int err = errno;
  // A close failure counts only when no earlier step failed, so the first error is the one
  // reported.
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (written && ::rename(temp.c_str(), target.c_str()) != 0) {
    written = false;
    err = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return Result::Fail("Could not save " + shown + ": " + Reason(err) + ".");
  }
  return Result::Ok();
}

std::string WorkingFolderProblem(const fs::path& folder) {
  const std::string shown = Quoted(folder.string());
  std::error_code error;
  // With error codes, exists and is_directory report false instead of throwing, so a folder that
  // cannot be examined reads as missing.
  if (!fs::exists(folder, error))
    return "The working folder " + shown + " does not exist and could not be made.";
  if (!fs::is_directory(folder, error)) return "The working folder " + shown + " is not a folder.";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "Corvella cannot write in its working folder " + shown + ": " + Reason(errno) + ".";
  return {};
}

Result DeleteFileIn(const fs::path& folder, const std::string& name) {
  if (std::string why = CheckPlainName(name); !why.empty())
    return Result::Fail("Could not delete " + Quoted(name) + ": " + why + ".");
  if (::unlink((folder / name).c_str()) != 0)
    return Result::Fail("Could not delete " + Quoted(name) + ": " + Reason(errno) + ".");
  return Result::Ok();
}

std::vector<std::string> ListFilesEndingWith(const fs::path& folder, const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  // A failure to open or advance ends the loop; the names gathered so far are returned and the
  // error is not reported.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    // is_regular_file follows symbolic links, so a link to a regular file is listed; an entry
    // whose type cannot be read is skipped.
    if (!it->is_regular_file(type_ec)) continue;
    std::string name = it->path().filename().string();
    // Example: suffix ".dat" matches "a.dat" and also the bare name ".dat".
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace corvella
