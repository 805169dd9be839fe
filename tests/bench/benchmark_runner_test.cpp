// The Windows build's benchmark runner, against what Google Benchmark does
// for the benchmarks: names with their options, the rounds and their "min",
// pauses left out of the time, an error ending the loop, the minimum time
// filled, and the flags taken out of the command line.

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

class CRecordingReporter : public benchmark::BenchmarkReporter {
public:
  void ReportRuns(const std::vector<BenchRun>& runs) override { m_runs.insert(m_runs.end(), runs.begin(), runs.end()); }
  std::vector<BenchRun> m_runs;
};

void Sleep(int nMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds)); }

int g_nRound = 0;
// Each round slower than the one before, so that "min" must be the first.
void BM_SlowingRounds(benchmark::State& state) {
  const int nRound = g_nRound++;
  for (auto _ : state) Sleep(2 + 20 * nRound);
  state.counters["round"] = nRound;
}
double Fastest(const std::vector<double>& rounds) { return *std::min_element(rounds.begin(), rounds.end()); }
BENCHMARK(BM_SlowingRounds)->Iterations(2)->UseRealTime()->Repetitions(3)->ComputeStatistics("min", Fastest)
    ->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_PausedSleep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Sleep(20);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PausedSleep)->Iterations(3)->UseRealTime();

int g_nFailingIterations = 0;
void BM_Failing(benchmark::State& state) {
  for (auto _ : state) {
    ++g_nFailingIterations;
    state.SkipWithError("the work failed");
  }
}
BENCHMARK(BM_Failing)->Iterations(100)->Repetitions(3);

void BM_Filling(benchmark::State& state) {
  for (auto _ : state) Sleep(1);
}
BENCHMARK(BM_Filling)->MinTime(0.05)->UseRealTime();

void BM_Sized(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.range(0));
}
BENCHMARK(BM_Sized)->Range(8, 512)->Arg(1000)->MinTime(0.001);

std::vector<BenchRun> RunWithFlags(std::vector<std::string> flags) {
  std::vector<char*> argv = {const_cast<char*>("bench")};
  for (std::string& flag : flags) argv.push_back(flag.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(argv.size()) - 1;
  benchmark::Initialize(&argc, argv.data());
  EXPECT_EQ(argc, 1) << "a flag was left in the arguments";
  CRecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.m_runs;
}

const BenchRun* Find(const std::vector<BenchRun>& runs, const std::string& name) {
  for (const BenchRun& run : runs) {
    if (run.benchmark_name() == name) return &run;
  }
  return nullptr;
}

TEST(BenchmarkRunnerTest, RepeatedRoundsAreReportedAsTheirStatisticsWithTheFastestAsMin) {
  g_nRound = 0;
  const std::vector<BenchRun> runs = RunWithFlags({"--benchmark_filter=BM_SlowingRounds"});
  const std::string name = "BM_SlowingRounds/iterations:2/repeats:3/real_time";
  for (const char* statistic : {"mean", "median", "stddev", "min"}) {
    EXPECT_NE(Find(runs, name + "_" + statistic), nullptr) << statistic;
  }
  for (const BenchRun& run : runs) EXPECT_EQ(run.run_type, BenchRun::RT_Aggregate) << run.benchmark_name();
  const BenchRun* pMin = Find(runs, name + "_min");
  ASSERT_NE(pMin, nullptr);
  EXPECT_EQ(pMin->aggregate_name, "min");
  EXPECT_EQ(pMin->iterations, 2);
  EXPECT_EQ(pMin->run_name.str(), name);
  EXPECT_GE(pMin->GetAdjustedRealTime(), 2.0);
  EXPECT_LT(pMin->GetAdjustedRealTime(), 22.0) << "min is not the fastest round";
  EXPECT_EQ(pMin->counters.at("round").value, 0.0);
  EXPECT_EQ(g_nRound, 3);
}

TEST(BenchmarkRunnerTest, PausedTimeIsLeftOut) {
  const std::vector<BenchRun> runs = RunWithFlags({"--benchmark_filter=BM_PausedSleep"});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].iterations, 3);
  EXPECT_LT(runs[0].real_accumulated_time, 0.02);
}

TEST(BenchmarkRunnerTest, AnErrorEndsTheLoopAndTheRoundsWithItsMessage) {
  g_nFailingIterations = 0;
  const std::vector<BenchRun> runs = RunWithFlags({"--benchmark_filter=BM_Failing"});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].error_occurred);
  EXPECT_EQ(runs[0].error_message, "the work failed");
  EXPECT_EQ(g_nFailingIterations, 1);
}

TEST(BenchmarkRunnerTest, IterationsGrowUntilTheMinimumTimeIsFilledOrItsCap) {
  std::vector<BenchRun> runs = RunWithFlags({"--benchmark_filter=BM_Filling"});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].run_name.str(), "BM_Filling/min_time:0.050/real_time");
  EXPECT_GE(runs[0].real_accumulated_time, 0.05);
  EXPECT_GT(runs[0].iterations, 1);
  runs = RunWithFlags({"--benchmark_filter=BM_Filling", "--benchmark_max_min_time=0.005"});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_GE(runs[0].real_accumulated_time, 0.005);
  EXPECT_LT(runs[0].real_accumulated_time, 0.05);
  RunWithFlags({"--benchmark_filter=^none$", "--benchmark_max_min_time=0"});
}

TEST(BenchmarkRunnerTest, ArgumentsAndRangesNameARunEach) {
  const std::vector<BenchRun> runs = RunWithFlags({"--benchmark_filter=^BM_Sized/"});
  std::vector<std::string> names;
  for (const BenchRun& run : runs) names.push_back(run.run_name.str());
  const std::vector<std::string> expected = {"BM_Sized/8/min_time:0.001", "BM_Sized/64/min_time:0.001",
                                             "BM_Sized/512/min_time:0.001", "BM_Sized/1000/min_time:0.001"};
  EXPECT_EQ(names, expected);
}

TEST(BenchmarkRunnerTest, UnknownArgumentsAreLeftAndReported) {
  char name[] = "bench", filter[] = "--benchmark_filter=x", other[] = "--other";
  char* argv[] = {name, filter, other, nullptr};
  int argc = 3;
  benchmark::Initialize(&argc, argv);
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[1], "--other");
  EXPECT_TRUE(benchmark::ReportUnrecognizedArguments(argc, argv));
  EXPECT_FALSE(benchmark::ReportUnrecognizedArguments(1, argv));
}

}  // namespace
