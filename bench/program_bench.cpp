// SPDX-License-Identifier: GPL-3.0-or-later
// Building each program form for a full bar, and loading a large menu bar
// file, each against a plain copy or read of the same number of bytes.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "full_bar.h"
#include "model/program_builder.h"
#include "ratio_report.h"
#include "storage/menu_bar_file.h"

namespace {

using corvella::MenuBar;

using corvella::bench::FullBar;

// Times building each program form of the full bar against copying a string of the same length,
// and loading a large menu bar file against reading its bytes; main holds each to three times its
// baseline. Build and Copy are registered once per form under matching names such as Build/matrix
// and Copy/matrix. Each load benchmark makes its own LargeFile, written before its timed loop and
// removed when the function returns.
void Build(benchmark::State& state, corvella::ProgramForm form) {
  const MenuBar bar = FullBar();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = corvella::BuildProgram(bar, form);
    // The size of the last build is the one the bytes-processed count uses.
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The same number of bytes copied into a fresh string.
void Copy(benchmark::State& state, corvella::ProgramForm form) {
  // Built once and not timed; the loop only copies its bytes.
  const std::string source = corvella::BuildProgram(FullBar(), form);
  for (auto _ : state) {
    // Sized and zero-filled first, then overwritten, so each iteration pays one allocation and one
    // fill besides the copy.
    std::string copy(source.size(), '\0');
    std::memcpy(copy.data(), source.data(), source.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

BENCHMARK_CAPTURE(Build, matrix, corvella::ProgramForm::Matrix);
BENCHMARK_CAPTURE(Copy, matrix, corvella::ProgramForm::Matrix);
BENCHMARK_CAPTURE(Build, standard, corvella::ProgramForm::Standard);
BENCHMARK_CAPTURE(Copy, standard, corvella::ProgramForm::Standard);
BENCHMARK_CAPTURE(Build, eqw, corvella::ProgramForm::Eqw);
BENCHMARK_CAPTURE(Copy, eqw, corvella::ProgramForm::Eqw);

// A large menu bar file: 8 menus whose descriptions hold 2000 bytes each
// (about 1.3 MB), written to a temporary folder.
class LargeFile {
 public:
  LargeFile() {
    // A fixed folder under the temporary directory; create_directories does nothing when it
    // already exists, and the file is rewritten on each construction.
    folder_ = std::filesystem::temp_directory_path() / "corvella-bench";
    std::filesystem::create_directories(folder_);
    MenuBar bar = FullBar();
    // Every entry of menus 1 to 8 gets kDescriptions texts of 2000 bytes, each filled with one
    // letter from b upward.
    for (int m = 1; m <= 8; ++m)
      for (int e = 1; e <= corvella::kEntries; ++e)
        for (int n = 1; n <= corvella::kDescriptions; ++n)
          bar.Menus(m).Description(e, n) = std::string(2000, static_cast<char>('a' + n));
    std::ofstream(folder_ / kName, std::ios::binary) << corvella::MenuBarFileText(bar);
  }
  ~LargeFile() { std::filesystem::remove_all(folder_); }
  const std::filesystem::path& folder() const { return folder_; }
  static constexpr const char* kName = "large.dat";

 private:
  std::filesystem::path folder_;
};

void LoadMenuBarFile(benchmark::State& state) {
  LargeFile file;
  for (auto _ : state) {
    MenuBar bar;
    // A fresh, reset bar each iteration, so every load starts from the same state; the load's
    // result is discarded.
    bar.NewMenuBar();
    (void)corvella::LoadMenuBarFile(file.folder() / LargeFile::kName, bar);
    benchmark::DoNotOptimize(bar.MenuCount);
  }
  // Counted from the file on disk, the same figure ReadSameBytes reports.
  state.SetBytesProcessed(static_cast<int64_t>(
      state.iterations() * std::filesystem::file_size(file.folder() / LargeFile::kName)));
}

void ReadSameBytes(benchmark::State& state) {
  LargeFile file;
  for (auto _ : state) {
    auto bytes = corvella::ReadFile(file.folder(), LargeFile::kName);
    benchmark::DoNotOptimize(bytes->data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(
      state.iterations() * std::filesystem::file_size(file.folder() / LargeFile::kName)));
}

BENCHMARK(LoadMenuBarFile);
BENCHMARK(ReadSameBytes);

}  // namespace

int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(argc, argv,
                                        {{"Build/matrix", "Copy/matrix", 3.0},
                                         {"Build/standard", "Copy/standard", 3.0},
                                         {"Build/eqw", "Copy/eqw", 3.0},
                                         {"LoadMenuBarFile", "ReadSameBytes", 3.0}});
}
