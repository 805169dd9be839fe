#pragma once
// The part of Google Benchmark's interface that Quorvel's benchmarks use, for
// the Windows build, which has no Google Benchmark: registration with
// BENCHMARK, the State loop with its pauses, counters and errors, the
// options of a benchmark, repeated rounds with their statistics, and a
// console reporter that a reporter of our own extends. The Linux build uses
// the library itself.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#define BENCHMARK_UNUSED __attribute__((unused))

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

// How many of the unit a second holds.
double GetTimeUnitMultiplier(TimeUnit unit);

struct Counter {
  Counter(double v = 0.0) : value(v) {}
  operator double() const { return value; }
  double value;
};
using UserCounters = std::map<std::string, Counter>;

// Keep the compiler from dropping a result, or from keeping memory in registers.
template <class T>
inline BENCHMARK_UNUSED void DoNotOptimize(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}
template <class T>
inline BENCHMARK_UNUSED void DoNotOptimize(T& value) {
  asm volatile("" : "+r,m"(value) : : "memory");
}
inline BENCHMARK_UNUSED void ClobberMemory() { asm volatile("" : : : "memory"); }

class State;

namespace internal {

using Function = void (*)(State&);
using StatisticsFunc = double(const std::vector<double>&);

struct Statistic {
  std::string name;
  StatisticsFunc* compute;
};

// One registered benchmark with its options; each argument makes one run of it.
class Benchmark {
public:
  Benchmark(std::string name, Function function);
  Benchmark* Arg(std::int64_t x);
  Benchmark* Args(const std::vector<std::int64_t>& args);
  Benchmark* Range(std::int64_t start, std::int64_t limit);
  Benchmark* Apply(void (*apply)(Benchmark*));
  Benchmark* Unit(TimeUnit unit);
  Benchmark* MinTime(double seconds);
  Benchmark* Iterations(std::int64_t n);
  Benchmark* Repetitions(int n);
  Benchmark* UseRealTime();
  Benchmark* ComputeStatistics(const std::string& name, StatisticsFunc* compute);
  Benchmark* DisplayAggregatesOnly(bool value = true);

  std::string m_name;
  Function m_function;
  std::vector<std::vector<std::int64_t>> m_args;
  TimeUnit m_unit = kNanosecond;
  double m_minTime = 0.0;  // 0: the run's default
  std::int64_t m_nIterations = 0;  // 0: as many as the minimum time takes
  int m_nRepetitions = 0;  // 0: the run's default
  bool m_bRealTime = false;
  bool m_bAggregatesOnly = false;
  std::vector<Statistic> m_statistics;
};

Benchmark* RegisterBenchmarkInternal(Benchmark* pBenchmark);
const std::vector<Benchmark*>& RegisteredBenchmarks();

}  // namespace internal

// What a benchmark's function sees: the loop, its clock and its results.
class State {
public:
  State(std::vector<std::int64_t> args, std::int64_t nMaxIterations);

  struct BENCHMARK_UNUSED Value {};
  class StateIterator {
  public:
    StateIterator() = default;
    explicit StateIterator(State* pState);
    Value operator*() const { return {}; }
    StateIterator& operator++();
    bool operator!=(const StateIterator&);

  private:
    State* m_pState = nullptr;
    std::int64_t m_nLeft = 0;
  };
  StateIterator begin();
  StateIterator end() { return {}; }

  void PauseTiming();
  void ResumeTiming();
  void SkipWithError(const char* message);
  void SetBytesProcessed(std::int64_t nBytes) { m_nBytesProcessed = nBytes; }
  std::int64_t range(std::size_t i = 0) const { return m_args.at(i); }
  std::int64_t iterations() const { return m_nDone; }

  UserCounters counters;

  // For the runner.
  void StopIfRunning();
  double RealSeconds() const { return m_realSeconds; }
  double CpuSeconds() const { return m_cpuSeconds; }
  bool ErrorOccurred() const { return m_bError; }
  const std::string& ErrorMessage() const { return m_errorMessage; }
  std::int64_t BytesProcessed() const { return m_nBytesProcessed; }

private:
  friend class StateIterator;
  void Start();
  void Finish();

  std::vector<std::int64_t> m_args;
  std::int64_t m_nMaxIterations;
  std::int64_t m_nDone = 0;
  bool m_bRunning = false;
  bool m_bError = false;
  std::string m_errorMessage;
  std::int64_t m_nBytesProcessed = 0;
  double m_realStart = 0.0;
  double m_cpuStart = 0.0;
  double m_realSeconds = 0.0;
  double m_cpuSeconds = 0.0;
};

class BenchmarkReporter {
public:
  struct Run {
    enum RunType { RT_Iteration, RT_Aggregate };
    // The benchmark, its arguments and its options, as "BM_X/10/min_time:0.300/repeats:5/real_time".
    struct Name {
      std::string text;
      std::string str() const { return text; }
    };
    std::string benchmark_name() const;
    double GetAdjustedRealTime() const;
    double GetAdjustedCPUTime() const;

    Name run_name;
    RunType run_type = RT_Iteration;
    std::string aggregate_name;
    bool error_occurred = false;
    std::string error_message;
    std::int64_t iterations = 0;
    TimeUnit time_unit = kNanosecond;
    double real_accumulated_time = 0.0;  // seconds, all iterations
    double cpu_accumulated_time = 0.0;
    UserCounters counters;
  };
  virtual ~BenchmarkReporter() = default;
  // Every run of one benchmark and argument: its rounds, then their statistics.
  virtual void ReportRuns(const std::vector<Run>& runs) = 0;
};

class ConsoleReporter : public BenchmarkReporter {
public:
  enum OutputOptions { OO_None = 0, OO_Color = 1, OO_Tabular = 2, OO_ColorTabular = 3, OO_Defaults = 3 };
  explicit ConsoleReporter(OutputOptions options = OO_Defaults) : m_options(options) {}
  void ReportRuns(const std::vector<Run>& runs) override;

private:
  OutputOptions m_options;
  bool m_bHeaderPrinted = false;
};

// Takes the runner's flags out of argv: --benchmark_filter=REGEX,
// --benchmark_min_time=SECONDS (for benchmarks that set none),
// --benchmark_max_min_time=SECONDS (caps every benchmark's own too, for a
// short run), --benchmark_repetitions=N (for benchmarks that set none).
void Initialize(int* argc, char** argv);
// Prints the arguments left and gives true when there are any.
bool ReportUnrecognizedArguments(int argc, char** argv);
std::size_t RunSpecifiedBenchmarks(BenchmarkReporter* pReporter);
void Shutdown();

}  // namespace benchmark

#define BENCHMARK_PRIVATE_CONCAT2(a, b) a##b
#define BENCHMARK_PRIVATE_CONCAT(a, b) BENCHMARK_PRIVATE_CONCAT2(a, b)
#define BENCHMARK(function)                                                                      \
  [[maybe_unused]] static ::benchmark::internal::Benchmark* BENCHMARK_PRIVATE_CONCAT(            \
      quorvel_benchmark_, __COUNTER__) =                                                         \
      ::benchmark::internal::RegisterBenchmarkInternal(new ::benchmark::internal::Benchmark(#function, function))
