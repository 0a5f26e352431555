// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While a FailingFsync is alive, every fsync of this test program fails with
// EIO, as when the disk reports an error on the flush. The test program
// carries its own fsync (failing_fsync.cpp), which the linker takes before
// the C library's, so the code under test keeps its plain call.

namespace corvella::testing_files {

class FailingFsync {
 public:
  FailingFsync();
  ~FailingFsync();
  FailingFsync(const FailingFsync&) = delete;
  FailingFsync& operator=(const FailingFsync&) = delete;
};

}  // namespace corvella::testing_files
