// SPDX-License-Identifier: GPL-3.0-or-later
#include "failing_fsync.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> failing{false};

}  // namespace

// Replaces the C library's fsync in this program: fails while asked to,
// otherwise makes the system call itself.
extern "C" int fsync(int fd) {
  if (failing) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace corvella::testing_files {

FailingFsync::FailingFsync() { failing = true; }
FailingFsync::~FailingFsync() { failing = false; }

}  // namespace corvella::testing_files
