// Speed and memory of the picture model: loading and saving against plain
// copies of the same bytes, and the memory a loaded command takes. The
// targets are ratios between benchmarks of one run; the summary after the
// table prints them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "fastest_round.h"
#include "model/pic_command_list.h"
#include "summary_reporter.h"

namespace {

constexpr std::size_t COPY_BUFFER = 64 * 1024;

long ReadStatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

bool SyncFolder(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  const bool bSynced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  return bSynced;
}

// Starts the peak resident size afresh from the current one (Linux).
bool ResetPeakResidentSize() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  return static_cast<bool>(clearRefs.flush());
}

// Runs first, on a fresh heap, so that memory freed by other benchmarks does
// not hide what the list takes.
void BM_LoadedModelMemory(benchmark::State& state) {
  const auto nFills = static_cast<std::size_t>(state.range(0));
  const std::string path = GetBenchFolder().Write("fills-memory", MakeFills(nFills));
  for (auto _ : state) {
    auto pList = std::make_unique<CPicCommandList>();
    if (!ResetPeakResidentSize()) state.SkipWithError("cannot reset the peak resident size");
    const long nRssBefore = ReadStatusKilobytes("VmRSS");
    const std::size_t nHeapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    if (!pList->LoadFromFile(path)) state.SkipWithError("load failed");
    const long nPeak = ReadStatusKilobytes("VmHWM");
    const std::size_t nHeapAfter = mallinfo2().uordblks + mallinfo2().hblkhd;
    state.counters["rss_bytes_per_command"] = double(nPeak - nRssBefore) * 1024.0 / double(nFills);
    state.counters["heap_bytes_per_command"] = double(nHeapAfter - nHeapBefore) / double(nFills);
    state.counters["sizeof_command"] = double(sizeof(CPicCommand));
  }
}
BENCHMARK(BM_LoadedModelMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes copied with stdio and a 64 KiB buffer.
void BM_PlainCopy(benchmark::State& state) {
  const auto nSize = static_cast<std::size_t>(state.range(0));
  const std::string source = GetBenchFolder().Write("mixed-source", MakeMixedPicture(nSize));
  const std::string target = GetBenchFolder().PathOf("plain-copy");
  std::unique_ptr<char[]> buffer(new char[COPY_BUFFER]);
  for (auto _ : state) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (!in || !out) state.SkipWithError("cannot open the copy");
    std::setvbuf(in, nullptr, _IOFBF, COPY_BUFFER);
    std::setvbuf(out, nullptr, _IOFBF, COPY_BUFFER);
    for (std::size_t n; (n = std::fread(buffer.get(), 1, COPY_BUFFER, in)) > 0;) std::fwrite(buffer.get(), 1, n, out);
    std::fclose(in);
    std::fclose(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PlainCopy)->Arg(64 << 20)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same copy made durable the way a save is: a new file, flushed to the
// disk, renamed over the old one, and the folder synced.
void BM_PlainCopyDurable(benchmark::State& state) {
  const auto nSize = static_cast<std::size_t>(state.range(0));
  const std::string source = GetBenchFolder().Write("mixed-source", MakeMixedPicture(nSize));
  const std::string target = GetBenchFolder().PathOf("plain-copy");
  const std::string temporary = GetBenchFolder().PathOf(".plain-copy.new");
  std::unique_ptr<char[]> buffer(new char[COPY_BUFFER]);
  for (auto _ : state) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    if (!in || !out) state.SkipWithError("cannot open the copy");
    std::setvbuf(in, nullptr, _IOFBF, COPY_BUFFER);
    std::setvbuf(out, nullptr, _IOFBF, COPY_BUFFER);
    for (std::size_t n; (n = std::fread(buffer.get(), 1, COPY_BUFFER, in)) > 0;) std::fwrite(buffer.get(), 1, n, out);
    std::fclose(in);
    if (std::fflush(out) != 0 || fsync(fileno(out)) != 0 || std::fclose(out) != 0 ||
        std::rename(temporary.c_str(), target.c_str()) != 0 || !SyncFolder(GetBenchFolder().PathOf("."))) {
      state.SkipWithError("durable copy failed");
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PlainCopyDurable)->Arg(64 << 20)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
  const auto nSize = static_cast<std::size_t>(state.range(0));
  const std::string source = GetBenchFolder().Write("mixed-source", MakeMixedPicture(nSize));
  CPicCommandList list;
  for (auto _ : state) {
    if (!list.LoadFromFile(source)) state.SkipWithError("load failed");
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Load)->Arg(64 << 20)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  const auto nSize = static_cast<std::size_t>(state.range(0));
  const std::string source = GetBenchFolder().Write("mixed-source", MakeMixedPicture(nSize));
  const std::string target = GetBenchFolder().PathOf("model-copy");
  CPicCommandList list;
  if (!list.LoadFromFile(source)) state.SkipWithError("load failed");
  for (auto _ : state) {
    if (!list.SaveToFile(target)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Save)->Arg(64 << 20)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Loading and saving the same bytes; the save replaces its file durably.
void BM_LoadAndSave(benchmark::State& state) {
  const auto nSize = static_cast<std::size_t>(state.range(0));
  const std::string source = GetBenchFolder().Write("mixed-source", MakeMixedPicture(nSize));
  const std::string target = GetBenchFolder().PathOf("model-copy");
  CPicCommandList list;
  for (auto _ : state) {
    if (!list.LoadFromFile(source) || !list.SaveToFile(target)) state.SkipWithError("load or save failed");
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LoadAndSave)->Arg(64 << 20)->MinTime(1.0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
