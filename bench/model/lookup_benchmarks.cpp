// Looking up commands by index, as the command list does for the lines it
// shows: scattered lookups must cost the same in a long list as in a short
// one, and the first lookup of a far line after a change no more than a
// fraction of loading the picture.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_folder.h"
#include "fastest_round.h"
#include "model/pic_command_list.h"

namespace {

constexpr int SCATTERED_LOOKUPS = 1000;

// A fill copied once behind the first fill, as a small request leaves it:
// everything behind the copy moved by one line.
void CopyTheFirstFill(benchmark::State& state, CPicCommandList& list) {
  if (!list.RepeatCommand(0, 1, 128, 0, 0, 159, 0, 167)) state.SkipWithError("the copy was refused");
}

std::string WriteFills(std::size_t nFills) {
  return GetBenchFolder().Write("lookup-fills-" + std::to_string(nFills), MakeFills(nFills));
}

void LoadFills(benchmark::State& state, CPicCommandList& list, const std::string& path) {
  if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
}

// Lines a scroll bar's thumb reaches in turn, anywhere in the list.
void BM_ScatteredLookups(benchmark::State& state) {
  const auto nFills = static_cast<std::size_t>(state.range(0));
  CPicCommandList list;
  LoadFills(state, list, WriteFills(nFills));
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> line(0, list.GetCommandCount() - 1);
  benchmark::DoNotOptimize(list.GetCommandAt(list.GetCommandCount() - 2));
  for (auto _ : state) {
    for (int i = 0; i < SCATTERED_LOOKUPS; ++i) benchmark::DoNotOptimize(list.GetCommandAt(line(random)));
  }
}
BENCHMARK(BM_ScatteredLookups)->Arg(40000)->Arg(4000000)->Apply(RunFastestOfRounds);

// The thumb dragged to the middle right after a copy near the top.
void BM_FirstLookupOfTheMiddleAfterACopy(benchmark::State& state) {
  const auto nFills = static_cast<std::size_t>(state.range(0));
  CPicCommandList list;
  LoadFills(state, list, WriteFills(nFills));
  for (auto _ : state) {
    state.PauseTiming();
    CopyTheFirstFill(state, list);
    state.ResumeTiming();
    benchmark::DoNotOptimize(list.GetCommandAt(list.GetCommandCount() / 2));
  }
}
BENCHMARK(BM_FirstLookupOfTheMiddleAfterACopy)->Arg(4000000)->Apply(RunFastestOfRounds);

// The yardstick: loading the same picture.
void BM_LoadLookupFills(benchmark::State& state) {
  const auto nFills = static_cast<std::size_t>(state.range(0));
  const std::string path = WriteFills(nFills);
  CPicCommandList list;
  for (auto _ : state) LoadFills(state, list, path);
}
BENCHMARK(BM_LoadLookupFills)->Arg(4000000)->Apply(RunFastestOfRounds);

}  // namespace
