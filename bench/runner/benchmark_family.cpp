// A registered benchmark's options, set by the chain after BENCHMARK.
#include <benchmark/benchmark.h>

namespace benchmark {
namespace internal {

Benchmark::Benchmark(std::string name, Function function) : m_name(std::move(name)), m_function(function) {}

Benchmark* Benchmark::Arg(std::int64_t x) {
  m_args.push_back({x});
  return this;
}

Benchmark* Benchmark::Args(const std::vector<std::int64_t>& args) {
  m_args.push_back(args);
  return this;
}

// As Google Benchmark: the start, the powers of 8 between, and the limit.
Benchmark* Benchmark::Range(std::int64_t start, std::int64_t limit) {
  Arg(start);
  std::int64_t power = 1;
  while (power <= start) power *= 8;
  for (; power < limit; power *= 8) Arg(power);
  if (limit != start) Arg(limit);
  return this;
}

Benchmark* Benchmark::Apply(void (*apply)(Benchmark*)) {
  apply(this);
  return this;
}

Benchmark* Benchmark::Unit(TimeUnit unit) {
  m_unit = unit;
  return this;
}

Benchmark* Benchmark::MinTime(double seconds) {
  m_minTime = seconds;
  return this;
}

Benchmark* Benchmark::Iterations(std::int64_t n) {
  m_nIterations = n;
  return this;
}

Benchmark* Benchmark::Repetitions(int n) {
  m_nRepetitions = n;
  return this;
}

Benchmark* Benchmark::UseRealTime() {
  m_bRealTime = true;
  return this;
}

Benchmark* Benchmark::ComputeStatistics(const std::string& name, StatisticsFunc* compute) {
  m_statistics.push_back({name, compute});
  return this;
}

Benchmark* Benchmark::DisplayAggregatesOnly(bool value) {
  m_bAggregatesOnly = value;
  return this;
}

namespace {

std::vector<Benchmark*>& Registry() {
  static std::vector<Benchmark*> s_benchmarks;
  return s_benchmarks;
}

}  // namespace

Benchmark* RegisterBenchmarkInternal(Benchmark* pBenchmark) {
  Registry().push_back(pBenchmark);
  return pBenchmark;
}

const std::vector<Benchmark*>& RegisteredBenchmarks() { return Registry(); }

}  // namespace internal
}  // namespace benchmark
