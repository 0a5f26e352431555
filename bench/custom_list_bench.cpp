// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a custom command list of 100,000 lines (read, split into rows,
// sort) against sorting the same lines alone.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/list_order.h"
#include "ratio_report.h"
#include "storage/palette_lists.h"

namespace {

// Times loading a custom list file of kLines generated lines from a temporary folder against
// sorting the same lines in memory, once in list order and once by bytes. The fixture builds the
// lines and writes the file once, before any timed loop, and all three benchmarks share it. main
// then reports the load time divided by each sort time, against a goal of 3.
constexpr int kLines = 100000;

// Command-like lines of mixed case, some with calculator characters, in random order.
std::vector<std::string> Lines() {
  static const std::vector<std::string> words = {
      "Disp",   "ClrIO", "ClrHome", "solve(", "abs(",     "Input",    "Prompt", "expand(",
      "zeros(", "For",   "EndFor",  "If",     "Then",     "Else",     "EndIf",  "\x8E(x,",
      "\xB7(",  "x^2",   "Local",   "Return", "getKey()", "setMode(", "\xBB",   "\xFF"};
  // Fixed seed, so every run generates the same lines and timings stay comparable between runs.
  std::mt19937 random(42);
  std::vector<std::string> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i) {
    std::string line;
    // One to three words joined by spaces, then a number from 0 to 999 appended with no space: two
    // parts might give "Disp For417".
    int parts = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < parts; ++k) {
      if (k > 0) line += ' ';
      line += words[random() % words.size()];
    }
    line += std::to_string(random() % 1000);
    lines.push_back(std::move(line));
  }
  return lines;
}

class Fixture {
 public:
  Fixture() : lines_(Lines()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvella-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern must stay writable until the result is
    // copied into folder_.
    folder_ = ::mkdtemp(pattern.data());
    std::ofstream(folder_ / corvella::kCustomFile, std::ios::binary)
        << corvella::CustomListText(lines_);
  }
  ~Fixture() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor at
    // program exit.
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::filesystem::path folder_;
};

const Fixture& TheFixture() {
  // Function-local static: built on the first call, before that benchmark's timed loop, and shared
  // until exit.
  static const Fixture fixture;
  return fixture;
}

void LoadCustomList(benchmark::State& state) {
  const Fixture& fixture = TheFixture();
  std::vector<std::string> rows;
  for (auto _ : state) {
    // rows is reused across iterations. After the loop its size must be kLines, or the run is
    // marked failed and RunWithRatios leaves its ratios out.
    corvella::GetCustomFromDisk(fixture.folder(), rows);
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != static_cast<std::size_t>(kLines)) state.SkipWithError("wrong row count");
}

// The same lines, already in memory, sorted in list order.
void SortInListOrder(benchmark::State& state) {
  const Fixture& fixture = TheFixture();
  for (auto _ : state) {
    // The copy is not timed, so only the sort is measured, and each iteration sorts the same
    // generated order.
    state.PauseTiming();
    std::vector<std::string> rows = fixture.lines();
    state.ResumeTiming();
    corvella::SortRows(rows);
    benchmark::DoNotOptimize(rows.data());
  }
}

// The same lines sorted by plain byte comparison.
void SortByBytes(benchmark::State& state) {
  const Fixture& fixture = TheFixture();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> rows = fixture.lines();
    state.ResumeTiming();
    // std::string compares through char_traits<char>, which orders bytes as unsigned, so high
    // bytes sort after letters and capitals sort before small letters.
    std::sort(rows.begin(), rows.end());
    benchmark::DoNotOptimize(rows.data());
  }
}

BENCHMARK(LoadCustomList)->Unit(benchmark::kMillisecond);
BENCHMARK(SortInListOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(
      argc, argv,
      {{"LoadCustomList", "SortInListOrder", 3.0}, {"LoadCustomList", "SortByBytes", 3.0}});
}
