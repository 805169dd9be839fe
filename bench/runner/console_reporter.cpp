// The table Google Benchmark prints: name, times per iteration, iterations
// and counters, one line per run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace benchmark {

namespace {

const char* UnitName(TimeUnit unit) {
  switch (unit) {
    case kSecond: return "s";
    case kMillisecond: return "ms";
    case kMicrosecond: return "us";
    case kNanosecond: break;
  }
  return "ns";
}

constexpr std::size_t NAME_WIDTH = 72;

// Three significant figures at most, without an exponent.
void PrintTime(double value, const char* unit) {
  const int nDecimals = value < 10 ? 3 : value < 100 ? 2 : value < 1000 ? 1 : 0;
  std::printf(" %12.*f %-2s", nDecimals, value, unit);
}

}  // namespace

std::string BenchmarkReporter::Run::benchmark_name() const {
  return run_type == RT_Aggregate ? run_name.str() + "_" + aggregate_name : run_name.str();
}

double BenchmarkReporter::Run::GetAdjustedRealTime() const {
  return real_accumulated_time * GetTimeUnitMultiplier(time_unit) / double(iterations > 0 ? iterations : 1);
}

double BenchmarkReporter::Run::GetAdjustedCPUTime() const {
  return cpu_accumulated_time * GetTimeUnitMultiplier(time_unit) / double(iterations > 0 ? iterations : 1);
}

void ConsoleReporter::ReportRuns(const std::vector<Run>& runs) {
  if (!m_bHeaderPrinted) {
    std::printf("%-*s %15s %15s %12s\n", static_cast<int>(NAME_WIDTH), "Benchmark", "Time", "CPU", "Iterations");
    std::printf("%s\n", std::string(NAME_WIDTH + 45, '-').c_str());
    m_bHeaderPrinted = true;
  }
  // A benchmark's rounds and statistics line up with each other, however long their names.
  std::size_t nWidth = NAME_WIDTH;
  for (const Run& run : runs) nWidth = std::max(nWidth, run.benchmark_name().size());
  for (const Run& run : runs) {
    std::printf("%-*s ", static_cast<int>(nWidth), run.benchmark_name().c_str());
    if (run.error_occurred) {
      std::printf("ERROR OCCURRED: '%s'\n", run.error_message.c_str());
      continue;
    }
    const char* unit = UnitName(run.time_unit);
    PrintTime(run.GetAdjustedRealTime(), unit);
    PrintTime(run.GetAdjustedCPUTime(), unit);
    std::printf(" %12lld", static_cast<long long>(run.iterations));
    for (const auto& [name, counter] : run.counters) std::printf(" %s=%g", name.c_str(), counter.value);
    std::printf("\n");
  }
  std::fflush(stdout);
  (void)m_options;  // a Wine console shows no colours, so the table is plain
}

}  // namespace benchmark
