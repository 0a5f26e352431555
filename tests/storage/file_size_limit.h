// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While alive, no file of this process may grow past a size: a longer write
// fails with EFBIG as on a full disk. Unlike a read-only folder, this also
// makes saves fail when the tests run as root.

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace corvella::testing_files {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = SIG_DFL;
};

}  // namespace corvella::testing_files
