// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the registered benchmarks and then prints, for each named pair, the
// time of the subject divided by the time of its baseline from the same run,
// with the goal it is held against. With --benchmark_repetitions=N the median
// of the repetitions is used, which holds steadier on a busy machine.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace corvella::bench {

struct Ratio {
  std::string subject;
  std::string baseline;
  double goal;
};

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Aggregates come after the repetitions they sum up, so a median replaces
  // the time of the last repetition.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      else if (run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& times() const { return times_; }

 private:
  std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-40s %-36s %8s %6s\n", "subject", "baseline", "ratio", "goal");
  for (const Ratio& r : ratios) {
    auto s = reporter.times().find(r.subject);
    auto b = reporter.times().find(r.baseline);
    if (s == reporter.times().end() || b == reporter.times().end() || b->second <= 0) continue;
    double ratio = s->second / b->second;
    std::printf("%-40s %-36s %7.2fx %5.1fx %s\n", r.subject.c_str(), r.baseline.c_str(), ratio,
                r.goal, ratio <= r.goal ? "met" : "MISSED");
  }
  return 0;
}

}  // namespace corvella::bench
