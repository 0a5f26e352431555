// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a full bar for problems after every change, against building the
// program of the same bar, which the window does at the same moments.

#include <string>
#include <vector>

#include "calculator/problems.h"
#include "full_bar.h"
#include "model/program_builder.h"
#include "ratio_report.h"

namespace {

using corvella::CalculatorModel;
using corvella::ProgramForm;

// The full bar as it is (every entry too wide for the TI-89, cut by the
// standard form, the bar too wide), and with a fault in every text: a
// placeholder, a separator and a byte the calculator lacks, so that each
// text is searched and a sentence written for each of its problems.
corvella::MenuBar FaultyBar() {
  corvella::MenuBar bar = corvella::bench::FullBar();
  for (int m = 1; m <= corvella::kMaxMenus; ++m) {
    bar.Menus(m).Title.back() = '\xFF';
    for (int e = 1; e <= corvella::kEntries; ++e) {
      bar.Menus(m).Item(e).back() = '\xA8';
      for (int n = 1; n <= corvella::kDescriptions; ++n)
        bar.Menus(m).Description(e, n).back() = n % 2 ? '\x95' : '\xFF';
    }
  }
  return bar;
}

void Check(benchmark::State& state, ProgramForm form, bool faulty) {
  const corvella::MenuBar bar = faulty ? FaultyBar() : corvella::bench::FullBar();
  std::size_t count = 0;
  for (auto _ : state) {
    std::vector<corvella::Problem> problems = corvella::CheckBar(bar, form, CalculatorModel::Ti89);
    count = problems.size();
    benchmark::DoNotOptimize(problems.data());
  }
  state.counters["problems"] = static_cast<double>(count);
}

void Build(benchmark::State& state, ProgramForm form) {
  const corvella::MenuBar bar = corvella::bench::FullBar();
  for (auto _ : state) {
    std::string text = corvella::BuildProgram(bar, form);
    benchmark::DoNotOptimize(text.data());
  }
}

BENCHMARK_CAPTURE(Check, matrix, ProgramForm::Matrix, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, matrix_faulty, ProgramForm::Matrix, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Build, matrix, ProgramForm::Matrix)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, standard, ProgramForm::Standard, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Build, standard, ProgramForm::Standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, eqw, ProgramForm::Eqw, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, eqw_faulty, ProgramForm::Eqw, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Build, eqw, ProgramForm::Eqw)->Unit(benchmark::kMicrosecond);

}  // namespace

// Held against building the longest program, the matrix one, which takes a
// few microseconds: a full bar is checked within ten builds, and one with a
// problem in every text within fifty; both are far under a millisecond.
int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(argc, argv,
                                        {{"Check/matrix", "Build/matrix", 10.0},
                                         {"Check/standard", "Build/matrix", 10.0},
                                         {"Check/eqw", "Build/matrix", 10.0},
                                         {"Check/matrix_faulty", "Build/matrix", 50.0},
                                         {"Check/eqw_faulty", "Build/matrix", 50.0},
                                         {"Check/standard", "Build/standard", 100.0},
                                         {"Check/eqw", "Build/eqw", 20.0}});
}
