// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large master.txt, custom.txt and commands.txt through the
// program's own loaders, each against reading the same bytes.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/list_order.h"
#include "ratio_report.h"
#include "storage/master_library.h"
#include "storage/palette_lists.h"

namespace {

// Times the master, custom and commands loaders on large generated files against reading each
// file's bytes with ReadFile, and main holds each loader to three times its read. The Files
// fixture writes all three into one temporary folder before any timing. Each loader benchmark
// reuses its output container across iterations, checks the count it ended with, and reports the
// file size as bytes processed.
constexpr int kListLines = 100000;

// Command-like texts of mixed case and length, some with calculator
// characters, in random order.
std::vector<std::string> CommandTexts() {
  static const std::vector<std::string> words = {
      "Disp",   "ClrIO", "ClrHome", "solve(", "abs(",     "Input",    "Prompt", "expand(",
      "zeros(", "For",   "EndFor",  "If",     "Then",     "Else",     "EndIf",  "\x8E(x,",
      "\xB7(",  "x^2",   "Local",   "Return", "getKey()", "setMode(", "\xBB",   "\xFF"};
  // Fixed seed, so every run writes the same files.
  std::mt19937 random(7);
  std::vector<std::string> texts;
  texts.reserve(kListLines);
  for (int i = 0; i < kListLines; ++i) {
    std::string text;
    // One to three words joined by spaces, then a number from 0 to 999 with no space before it, as
    // in "Input abs(52".
    int parts = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < parts; ++k) {
      if (k > 0) text += ' ';
      text += words[random() % words.size()];
    }
    text += std::to_string(random() % 1000);
    texts.push_back(std::move(text));
  }
  return texts;
}

// A full library: 100 entries whose 8 descriptions hold 2000 bytes each
// (about 1.6 MB), with quotes that the file doubles and calculator bytes.
corvella::MasterLibrary FullLibrary() {
  corvella::MasterLibrary library;
  // Every place is filled: kMasterPlaces entries, each with kDescriptions texts of 2000 bytes,
  // whose letters run from b upward.
  library.MasterListCount = corvella::kMasterPlaces;
  for (int p = 1; p <= corvella::kMasterPlaces; ++p) {
    corvella::MasterItem& item = library.MasterItems(p);
    item.Name = "entry " + std::to_string(p) + " \x8E";
    for (int n = 1; n <= corvella::kDescriptions; ++n) {
      std::string text(2000, static_cast<char>('a' + n));
      text[100] = '"';
      text[200] = '\xBB';
      item.Description(n) = std::move(text);
    }
  }
  return library;
}

// The three files in a temporary working folder: master.txt and custom.txt
// as the program writes them (custom.txt in list order), commands.txt as it
// is shipped (one quoted field per line).
class Files {
 public:
  Files() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvella-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern must stay writable until the result is
    // copied into folder_.
    folder_ = ::mkdtemp(pattern.data());

    Write(corvella::kMasterFile, corvella::MasterFileText(FullLibrary()));

    std::vector<std::string> texts = CommandTexts();
    std::string commands;
    // Each text is quoted on its own line ending in CR LF, so this is written before the sort
    // below and keeps the generated order.
    for (const std::string& text : texts) commands += "\"" + text + "\"\r\n";
    Write(corvella::kCommandsFile, commands);

    // Sorts texts in place, so custom.txt gets list order while commands.txt, already written,
    // does not.
    corvella::SortRows(texts);
    Write(corvella::kCustomFile, corvella::CustomListText(texts));
  }
  ~Files() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& folder() const { return folder_; }
  std::int64_t Size(const char* name) const {
    // Measured from the written file, so bytes processed also counts quotes, doubled quotes and
    // line ends.
    return static_cast<std::int64_t>(std::filesystem::file_size(folder_ / name));
  }

 private:
  void Write(const char* name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // next one is written.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder_;
};

const Files& TheFiles() {
  // Function-local static: built on the first call, outside any timed loop, and shared by all six
  // benchmarks until exit.
  static const Files files;
  return files;
}

void LoadMaster(benchmark::State& state) {
  const Files& files = TheFiles();
  corvella::MasterLibrary library;
  for (auto _ : state) {
    // library is reused across iterations; the count left by the last load is checked after the
    // loop.
    corvella::GetMasterFromDisk(files.folder(), library);
    benchmark::DoNotOptimize(library.MasterListCount);
  }
  if (library.MasterListCount != corvella::kMasterPlaces) state.SkipWithError("wrong entry count");
  state.SetBytesProcessed(state.iterations() * files.Size(corvella::kMasterFile));
}

void LoadCustom(benchmark::State& state) {
  const Files& files = TheFiles();
  std::vector<std::string> rows;
  for (auto _ : state) {
    corvella::GetCustomFromDisk(files.folder(), rows);
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != static_cast<std::size_t>(kListLines)) state.SkipWithError("wrong row count");
  state.SetBytesProcessed(state.iterations() * files.Size(corvella::kCustomFile));
}

void LoadCommands(benchmark::State& state) {
  const Files& files = TheFiles();
  std::vector<std::string> rows;
  for (auto _ : state) {
    corvella::GetCommandsFromDisk(files.folder(), rows);
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != static_cast<std::size_t>(kListLines)) state.SkipWithError("wrong row count");
  state.SetBytesProcessed(state.iterations() * files.Size(corvella::kCommandsFile));
}

// The whole file into memory, as every loader starts.
void Read(benchmark::State& state, const char* name) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    // The whole file as bytes with no parsing, the floor each loader is compared with.
    auto bytes = corvella::ReadFile(files.folder(), name);
    benchmark::DoNotOptimize(bytes->data());
  }
  state.SetBytesProcessed(state.iterations() * files.Size(name));
}

BENCHMARK(LoadMaster)->Unit(benchmark::kMicrosecond);
// BENCHMARK_CAPTURE names this Read/master. main looks ratios up by these exact names and silently
// skips a pair whose name is not found.
BENCHMARK_CAPTURE(Read, master, corvella::kMasterFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCustom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, custom, corvella::kCustomFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, commands, corvella::kCommandsFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(argc, argv,
                                        {{"LoadMaster", "Read/master", 3.0},
                                         {"LoadCustom", "Read/custom", 3.0},
                                         {"LoadCommands", "Read/commands", 3.0}});
}
