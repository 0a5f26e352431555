// SPDX-License-Identifier: GPL-3.0-or-later
// Detokenizing a tokenized program of 20 KB against copying its bytes.

#include <benchmark/benchmark.h>

#include <string>

#include "ratio_report.h"
#include "tokens/detokenizer.h"

namespace {

// Times detokenizing a generated tokenized program of about 20 KB against copying its bytes, and
// main reports the ratio against a goal of 20. Hex turns spaced hex pairs into bytes, and
// TwentyKilobyteProgram assembles statements from them behind a two-byte length. Both benchmarks
// count the same program size, prefix included, as bytes processed.
std::string Hex(const char* pairs) {
  std::string bytes;
  for (const char* p = pairs; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    // Reads exactly two hex digits per byte, so "12 E4" gives the bytes 0x12 and 0xE4; spaces only
    // separate pairs.
    bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    p += 2;
  }
  return bytes;
}

// A tokenized program of about 20 KB mixing what menu programs hold: loops,
// stores of numbers, strings, calls, tests and menu statements, one line each.
std::string TwentyKilobyteProgram() {
  const char* statements[] = {
      "E5 01 01 1F 07 01 1F 01 01 1F 00 74 74 00 74 E4",                 // For tt,1,7,1
      "05 01 1F 0A 01 1F 00 74 74 74 00 01 01 1F 8D 8F 8B 00 78 00 80",  // 5+10*(ttt-1)→x
      "07 01 1F 6E 00 63 6F 6C 00 2D 00 74 74 00 09 E3 14 E3 01 E3 80",  // newList(7)→#(…)
      "40 00 57 00 00 00 00 00 00 23 3F FF 30 00 00 00 00 00 00 23 8F 08 80",  // .3*5.7→x
      "E5 00 20 20 4A 6F 75 65 72 20 20 00 2D 56 E4",                          // Title "  Jouer  "
      "E5 00 62 75 73 79 3A 33 00 2D 00 6D 61 69 6E 5C 66 6C 69 62 00 DA",  // main\flib("busy:3")
      "04 01 1F 7A 08 87 3B E4",                                            // If x=-4 Then
      "12 34 0E E4",                                                        // EndFor
  };
  std::string body = Hex("12 E4");
  // Each round prepends all eight statements, each followed by 00 E8, so within a round they land
  // in reverse order. The size is checked only between rounds, so the body may pass 20000 by up to
  // one round.
  while (body.size() < 20000)
    for (const char* statement : statements) body = Hex(statement) + Hex("00 E8") + body;
  const std::string content = "\xE9" + body + Hex("19 E4 E5 00 00 00 DC");
  // The length prefix is the high byte, then the low byte, of the content size: 20100 bytes give
  // 78 and 132.
  return std::string{static_cast<char>(content.size() >> 8), static_cast<char>(content.size())} +
         content;
}

void Detokenize(benchmark::State& state) {
  const std::string program = TwentyKilobyteProgram();
  // One untimed run comes first; if it fails, the benchmark stops with its message, so the timed
  // loop only runs after a success.
  if (const corvella::DetokenizedProgram text = corvella::DetokenizeVariable(program); !text.ok()) {
    state.SkipWithError(text.error().c_str());
    return;
  }
  for (auto _ : state) {
    corvella::DetokenizedProgram text = corvella::DetokenizeVariable(program);
    benchmark::DoNotOptimize(text->lines.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * program.size()));
}

void CopyBytes(benchmark::State& state) {
  const std::string program = TwentyKilobyteProgram();
  for (auto _ : state) {
    std::string copy = program;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * program.size()));
}

BENCHMARK(Detokenize);
BENCHMARK(CopyBytes);

}  // namespace

int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(argc, argv, {{"Detokenize", "CopyBytes", 20.0}});
}
