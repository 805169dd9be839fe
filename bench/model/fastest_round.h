#pragma once
// Other work on the machine only ever slows a round down, so a benchmark that
// a target compares runs five rounds and the summary takes the fastest,
// reported as "min".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline double Fastest(const std::vector<double>& rounds) { return *std::min_element(rounds.begin(), rounds.end()); }

// The targets compare real time, and a save spends most of it waiting for the
// disk, so the minimum time of a round is real time too.
inline void RunFastestOfRounds(benchmark::internal::Benchmark* pBenchmark) {
  pBenchmark->MinTime(0.3)->UseRealTime()->Repetitions(5)->ComputeStatistics("min", Fastest)->DisplayAggregatesOnly(true);
  pBenchmark->Unit(benchmark::kMillisecond);
}
