// What quorvel-repeat's request costs the document without --dry-run: the
// seven fields, the run selected and Repeat, on a run of many thousand
// fills; against the same with the preview that the picture window (and a
// dry run) asks for. The tool asks for none, so the request costs clearly
// less than the two together. The picture's place keeps it in memory, so
// that the save, alike in both, does not hide the difference.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "bench_folder.h"
#include "document/picture_doc.h"
#include "document/picture_source.h"
#include "fastest_round.h"
#include "model/pic_command_list.h"

namespace {

// A colour, then fills of about this many bytes, then the end.
constexpr std::size_t PICTURE_BYTES = 3 << 20;

// Reads the picture from memory and takes every save without writing it.
class CMemorySource : public CPictureSource {
public:
  explicit CMemorySource(const Bytes& bytes) : m_bytes(bytes) {}
  bool Load(CPicCommandList& list, std::string&, std::string&) override { return list.LoadFromBytes(m_bytes); }
  bool Save(CPicCommandList&, CWalkProgress*, DocMessage&) override { return true; }
  std::string GetDisplayName() const override { return "picture.001"; }
  std::string GetImageName() const override { return "picture.001"; }
  std::string GetLocation() const override { return "picture.001"; }

private:
  const Bytes& m_bytes;
};

const Bytes& GetPicture() {
  static const Bytes s_picture = MakeFillPicture(PICTURE_BYTES);
  return s_picture;
}

// The fields as quorvel-repeat fills them in: x 10 and 138 by turns, so only
// the maximum of three copies of the run ends the request.
const char* const FIELD_TEXTS[REPEAT_FIELD_COUNT] = {"128", "0", "0", "159", "0", "167", "3"};

void RunToolRequests(benchmark::State& state, bool bWithPreview) {
  CPictureDoc document;
  document.Open(std::make_unique<CMemorySource>(GetPicture()));
  // Every fill behind the colour, up to the end.
  const std::int32_t nRun = document.GetListedLineCount() - 2;
  for (auto _ : state) {
    for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
      document.SetFieldText(static_cast<RepeatField>(i), FIELD_TEXTS[i]);
    }
    document.SelectRun(1, nRun);
    if (bWithPreview) benchmark::DoNotOptimize(document.GetPreview());
    document.Repeat(nullptr);
    state.PauseTiming();
    document.Undo();
    state.ResumeTiming();
  }
  state.counters["commands"] = static_cast<double>(nRun);
}

void BM_ToolRequestOnALongRun(benchmark::State& state) { RunToolRequests(state, false); }
BENCHMARK(BM_ToolRequestOnALongRun)->Apply(RunFastestOfRounds);

void BM_ToolRequestWithItsPreview(benchmark::State& state) { RunToolRequests(state, true); }
BENCHMARK(BM_ToolRequestWithItsPreview)->Apply(RunFastestOfRounds);

}  // namespace
