// Repeating fills and runs of commands, against loading the same fills, with
// and without the dialog's progress reports. The targets are ratios between
// benchmarks of one run; the summary after the table prints them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_folder.h"
#include "fastest_round.h"
#include "model/pic_command_list.h"
#include "model/repetition_loop.h"

namespace {

void BM_LoadFills(benchmark::State& state) {
  const std::string path = GetBenchFolder().Write("fills", MakeFills(static_cast<std::size_t>(state.range(0))));
  CPicCommandList list;
  if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
  for (auto _ : state) {
    if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadFills)->Arg(1000000)->Apply(RunFastestOfRounds);

// Whether the request made its copies of the run and every offset is up to date.
bool MadeEveryCopy(CPicCommandList& list, std::int32_t nBefore, CommandRun run, std::int32_t nCopies,
                   std::int32_t nMade) {
  const CPicCommand* pLast = list.GetCommandAt(nBefore + nCopies * run.nLength - 1);
  return nMade == nCopies && pLast != nullptr && pLast->GetOffset() == list.GetByteSize() - 1;
}

// The dialog's loop on the first fill of a 64 KiB picture: an x offset of 128
// keeps the fill inside the canvas forever, so only the maximum stops it.
// Looking up the last command afterwards brings every offset up to date.
void RepeatFill(benchmark::State& state, CRepetitionProgress* pProgress) {
  const auto nCopies = static_cast<std::int32_t>(state.range(0));
  const std::string path = GetBenchFolder().Write("fill-picture", MakeFillPicture(64 * 1024));
  const RepeatShift params = {128, 0, 0, 159, 0, 167};
  // One list for every round, warmed up once, as in BM_LoadFills, so that both
  // measure the model rather than the first touch of fresh memory.
  CPicCommandList list;
  if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
  std::int32_t nMade = 0;
  RepeatInSequence(list, 1, params, nCopies, nullptr, nMade);
  for (auto _ : state) {
    state.PauseTiming();
    if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
    const std::int32_t nBefore = list.GetCommandCount();
    state.ResumeTiming();
    RepeatInSequence(list, 1, params, nCopies, pProgress, nMade);
    benchmark::DoNotOptimize(list.GetCommandAt(list.GetCommandCount() - 1));
    state.PauseTiming();
    if (!MadeEveryCopy(list, nBefore, {1, 1}, nCopies, nMade)) state.SkipWithError("wrong number of copies or offsets");
    state.ResumeTiming();
  }
}

void BM_RepeatFill(benchmark::State& state) { RepeatFill(state, nullptr); }

// What the dialog's progress does on every report before its window shows:
// read the clock and compare it with the start.
class CClockProgress : public CRepetitionProgress {
public:
  bool Continue(std::int32_t, std::int64_t) override {
    const auto now = std::chrono::steady_clock::now();
    ++m_nReports;
    return now - m_start < std::chrono::hours(1);
  }
  long m_nReports = 0;

private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

void BM_RepeatFillWithProgress(benchmark::State& state) {
  CClockProgress progress;
  RepeatFill(state, &progress);
  state.counters["reports"] = double(progress.m_nReports) / double(state.iterations() + 1);
}

// A shape of four commands repeated as one group, as RepeatFill repeats one
// fill: a colour change, a line, a fill and a pen plot, in front of the fill
// picture's fills. Its copies take more room than a cleared list keeps for
// the next picture, so each round takes them out again as an undo does,
// which keeps their room: the rounds measure the model, as RepeatFill's do.
void BM_RepeatRunOfFour(benchmark::State& state) {
  const auto nCopies = static_cast<std::int32_t>(state.range(0));
  Bytes picture = {0xF0, 0x04, 0xF6, 0x0A, 0x14, 0x14, 0x14, 0xF8, 0x0C, 0x16, 0xFA, 0x0A, 0x14};
  const Bytes fills = MakeFillPicture(64 * 1024 - picture.size());
  picture.insert(picture.end(), fills.begin(), fills.end());
  const std::string path = GetBenchFolder().Write("run-picture", picture);
  const CommandRun run = {0, 4};
  const RepeatShift params = {128, 0, 0, 159, 0, 167};
  CPicCommandList list;
  if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
  const std::int32_t nBefore = list.GetCommandCount();
  std::int32_t nMade = 0;
  RepeatInSequence(list, run, params, nCopies, nullptr, nMade);
  for (auto _ : state) {
    state.PauseTiming();
    list.RemoveCommands(run.nLength, nMade * run.nLength);
    benchmark::DoNotOptimize(list.GetCommandAt(0));
    state.ResumeTiming();
    RepeatInSequence(list, run, params, nCopies, nullptr, nMade);
    benchmark::DoNotOptimize(list.GetCommandAt(0));
    state.PauseTiming();
    if (!MadeEveryCopy(list, nBefore, run, nCopies, nMade)) state.SkipWithError("wrong number of copies or offsets");
    state.ResumeTiming();
  }
}

// The progress reports may cost at most a few per cent, less than one round's
// noise, so these compare their fastest rounds.
BENCHMARK(BM_RepeatFill)->Arg(100000)->Arg(1000000)->Apply(RunFastestOfRounds);
BENCHMARK(BM_RepeatFillWithProgress)->Arg(1000000)->Apply(RunFastestOfRounds);
BENCHMARK(BM_RepeatRunOfFour)->Arg(1000000)->Apply(RunFastestOfRounds);

}  // namespace
