// Runs the registered benchmarks the flags select, each argument in turn:
// enough iterations to fill the minimum time, the rounds asked for, then
// their statistics, all handed to the reporter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace benchmark {

namespace {

constexpr std::int64_t MAX_ITERATIONS = 1000000000;

struct Flags {
  std::string filter = ".";
  double minTime = 0.5;
  double maxMinTime = 0.0;  // 0: no cap
  int nRepetitions = 1;
};

Flags& GetFlags() {
  static Flags s_flags;
  return s_flags;
}

// "--name=value" gives value, else nullptr.
const char* FlagValue(const char* argument, const char* name) {
  const std::size_t nLength = std::strlen(name);
  if (std::strncmp(argument, "--", 2) != 0 || std::strncmp(argument + 2, name, nLength) != 0) return nullptr;
  return argument[2 + nLength] == '=' ? argument + 3 + nLength : nullptr;
}

// Seconds, with or without Google Benchmark's trailing "s".
double ParseSeconds(const char* text) { return std::strtod(text, nullptr); }

bool TakeFlag(const char* argument) {
  Flags& flags = GetFlags();
  if (const char* value = FlagValue(argument, "benchmark_filter")) {
    flags.filter = value;
  } else if (const char* value = FlagValue(argument, "benchmark_min_time")) {
    flags.minTime = ParseSeconds(value);
  } else if (const char* value = FlagValue(argument, "benchmark_max_min_time")) {
    flags.maxMinTime = ParseSeconds(value);
  } else if (const char* value = FlagValue(argument, "benchmark_repetitions")) {
    flags.nRepetitions = std::max(1, std::atoi(value));
  } else {
    return false;
  }
  return true;
}

struct Instance {
  const internal::Benchmark* pBenchmark;
  std::vector<std::int64_t> args;
  std::string name;
};

std::string InstanceName(const internal::Benchmark& benchmark, const std::vector<std::int64_t>& args) {
  std::string name = benchmark.m_name;
  for (std::int64_t arg : args) name += "/" + std::to_string(arg);
  char option[64];
  if (benchmark.m_minTime > 0) {
    std::snprintf(option, sizeof option, "/min_time:%.3f", benchmark.m_minTime);
    name += option;
  }
  if (benchmark.m_nIterations > 0) name += "/iterations:" + std::to_string(benchmark.m_nIterations);
  if (benchmark.m_nRepetitions > 0) name += "/repeats:" + std::to_string(benchmark.m_nRepetitions);
  if (benchmark.m_bRealTime) name += "/real_time";
  return name;
}

// A leading "-" selects the benchmarks the rest does not match.
bool Selected(const std::string& name) {
  const std::string& filter = GetFlags().filter;
  const bool bNegated = !filter.empty() && filter[0] == '-';
  const bool bMatch = std::regex_search(name, std::regex(bNegated ? filter.substr(1) : filter));
  return bMatch != bNegated;
}

std::vector<Instance> SelectedInstances() {
  std::vector<Instance> instances;
  for (const internal::Benchmark* pBenchmark : internal::RegisteredBenchmarks()) {
    std::vector<std::vector<std::int64_t>> argLists = pBenchmark->m_args;
    if (argLists.empty()) argLists.push_back({});
    for (const auto& args : argLists) {
      Instance instance{pBenchmark, args, InstanceName(*pBenchmark, args)};
      if (Selected(instance.name)) instances.push_back(instance);
    }
  }
  return instances;
}

double MinTimeOf(const internal::Benchmark& benchmark) {
  const double minTime = benchmark.m_minTime > 0 ? benchmark.m_minTime : GetFlags().minTime;
  return GetFlags().maxMinTime > 0 ? std::min(minTime, GetFlags().maxMinTime) : minTime;
}

BenchmarkReporter::Run RunOnce(const Instance& instance, std::int64_t nIterations) {
  State state(instance.args, nIterations);
  instance.pBenchmark->m_function(state);
  state.StopIfRunning();
  BenchmarkReporter::Run run;
  run.run_name.text = instance.name;
  run.iterations = std::max<std::int64_t>(state.iterations(), 1);
  run.time_unit = instance.pBenchmark->m_unit;
  run.real_accumulated_time = state.RealSeconds();
  run.cpu_accumulated_time = state.CpuSeconds();
  run.error_occurred = state.ErrorOccurred();
  run.error_message = state.ErrorMessage();
  run.counters = state.counters;
  if (state.BytesProcessed() > 0) {
    const double seconds = instance.pBenchmark->m_bRealTime ? run.real_accumulated_time : run.cpu_accumulated_time;
    run.counters["bytes_per_second"] = double(state.BytesProcessed()) / std::max(seconds, 1e-12);
  }
  return run;
}

// As Google Benchmark does: grow the count from one until a run fills the
// minimum time, by what the last run predicts when it was long enough to tell.
BenchmarkReporter::Run RunFillingMinTime(const Instance& instance) {
  const internal::Benchmark& benchmark = *instance.pBenchmark;
  if (benchmark.m_nIterations > 0) return RunOnce(instance, benchmark.m_nIterations);
  const double minTime = MinTimeOf(benchmark);
  std::int64_t nIterations = 1;
  for (;;) {
    BenchmarkReporter::Run run = RunOnce(instance, nIterations);
    const double seconds = benchmark.m_bRealTime ? run.real_accumulated_time : run.cpu_accumulated_time;
    if (run.error_occurred || seconds >= minTime || run.real_accumulated_time >= 5 * minTime ||
        nIterations >= MAX_ITERATIONS) {
      return run;
    }
    double multiplier = minTime * 1.4 / std::max(seconds, 1e-9);
    if (seconds / minTime <= 0.1) multiplier = 10.0;
    const double next = std::max(multiplier * double(nIterations), double(nIterations + 1));
    nIterations = static_cast<std::int64_t>(std::min(next, double(MAX_ITERATIONS)));
  }
}

double Mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (double value : values) sum += value;
  return sum / double(values.size());
}

double Median(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double StandardDeviation(const std::vector<double>& values) {
  if (values.size() < 2) return 0.0;
  const double mean = Mean(values);
  double sum = 0.0;
  for (double value : values) sum += (value - mean) * (value - mean);
  return std::sqrt(sum / double(values.size() - 1));
}

// Each statistic over the rounds' times and counters, as one aggregate run.
std::vector<BenchmarkReporter::Run> Aggregates(const internal::Benchmark& benchmark,
                                               const std::vector<BenchmarkReporter::Run>& rounds) {
  std::vector<internal::Statistic> statistics = {{"mean", Mean}, {"median", Median}, {"stddev", StandardDeviation}};
  statistics.insert(statistics.end(), benchmark.m_statistics.begin(), benchmark.m_statistics.end());
  std::vector<BenchmarkReporter::Run> aggregates;
  const auto over = [&](const internal::Statistic& statistic, auto value) {
    std::vector<double> values;
    for (const BenchmarkReporter::Run& round : rounds) values.push_back(value(round));
    return statistic.compute(values);
  };
  for (const internal::Statistic& statistic : statistics) {
    BenchmarkReporter::Run aggregate = rounds.front();
    aggregate.run_type = BenchmarkReporter::Run::RT_Aggregate;
    aggregate.aggregate_name = statistic.name;
    aggregate.real_accumulated_time = over(statistic, [](const auto& run) { return run.real_accumulated_time; });
    aggregate.cpu_accumulated_time = over(statistic, [](const auto& run) { return run.cpu_accumulated_time; });
    for (auto& [name, counter] : aggregate.counters) {
      counter.value = over(statistic, [&name](const auto& run) { return run.counters.at(name).value; });
    }
    aggregates.push_back(aggregate);
  }
  return aggregates;
}

// Later rounds keep the first round's count of iterations, as Google Benchmark's do.
std::vector<BenchmarkReporter::Run> RunInstance(const Instance& instance) {
  const internal::Benchmark& benchmark = *instance.pBenchmark;
  const int nRepetitions = benchmark.m_nRepetitions > 0 ? benchmark.m_nRepetitions : GetFlags().nRepetitions;
  std::vector<BenchmarkReporter::Run> rounds = {RunFillingMinTime(instance)};
  while (int(rounds.size()) < nRepetitions && !rounds.back().error_occurred) {
    rounds.push_back(RunOnce(instance, rounds.front().iterations));
  }
  if (rounds.back().error_occurred) return {rounds.back()};
  if (nRepetitions < 2) return rounds;
  std::vector<BenchmarkReporter::Run> aggregates = Aggregates(benchmark, rounds);
  if (benchmark.m_bAggregatesOnly) return aggregates;
  rounds.insert(rounds.end(), aggregates.begin(), aggregates.end());
  return rounds;
}

}  // namespace

double GetTimeUnitMultiplier(TimeUnit unit) {
  switch (unit) {
    case kSecond: return 1.0;
    case kMillisecond: return 1e3;
    case kMicrosecond: return 1e6;
    case kNanosecond: break;
  }
  return 1e9;
}

void Initialize(int* argc, char** argv) {
  int nKept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (!TakeFlag(argv[i])) argv[nKept++] = argv[i];
  }
  *argc = nKept;
  argv[nKept] = nullptr;
}

bool ReportUnrecognizedArguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) std::fprintf(stderr, "%s: error: unrecognized command-line flag: %s\n", argv[0], argv[i]);
  return argc > 1;
}

std::size_t RunSpecifiedBenchmarks(BenchmarkReporter* pReporter) {
  const std::vector<Instance> instances = SelectedInstances();
  for (const Instance& instance : instances) pReporter->ReportRuns(RunInstance(instance));
  return instances.size();
}

void Shutdown() {}

}  // namespace benchmark
