// The edits of a run of four commands in the largest picture of the
// collection, each made and undone on the document with both saves, against
// a Repeat of one copy of the same run made and undone there; the summary
// prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "bench_folder.h"
#include "document/picture_doc.h"
#include "fastest_round.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with pictures/"
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t RUN_LENGTH = 4;

// The largest picture of the collection, copied once into the benchmark folder.
const std::string& GetLargestPictureCopy() {
  static const std::string s_path = [] {
    fs::path largest;
    std::uintmax_t nLargest = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUORVEL_CORPUS_ROOT) / "pictures", error)) {
      if (!entry.is_regular_file() || !entry.path().filename().string().starts_with("picture.")) continue;
      if (entry.file_size() > nLargest) {
        nLargest = entry.file_size();
        largest = entry.path();
      }
    }
    const std::string copy = GetBenchFolder().PathOf("largest-picture");
    fs::copy_file(largest, copy, fs::copy_options::overwrite_existing);
    // The collection is read-only, and so is a copy of its file.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    return copy;
  }();
  return s_path;
}

// The document on the picture with the first run of four that Repeat, Move and Mirror all take selected.
bool OpenWithRun(CPictureDoc& document) {
  document.OpenFile(GetLargestPictureCopy());
  document.SetFieldText(RepeatField::XOffset, "1");
  document.SetFieldText(RepeatField::YOffset, "1");
  document.SetFieldText(RepeatField::MaxRepetitions, "1");
  for (std::int32_t nFirst = 0; nFirst + RUN_LENGTH < document.GetListedLineCount(); ++nFirst) {
    document.SelectRun(nFirst, RUN_LENGTH);
    const auto moved = document.PreviewMove();
    const auto mirrored = document.PreviewMirror(MirrorAxis::Horizontal, MirrorAbout::Run);
    if (document.CanRepeatSelection() && document.CanDeleteSelection() && moved && !moved->refusal && mirrored &&
        !mirrored->refusal) {
      return true;
    }
  }
  return false;
}

void MeasureEditAndUndo(benchmark::State& state, const std::function<void(CPictureDoc&)>& edit) {
  CPictureDoc document;
  if (!OpenWithRun(document)) {
    state.SkipWithError("no run of four to edit");
    return;
  }
  const LineSelection run = document.GetSelection();
  state.counters["bytes"] = static_cast<double>(document.GetCommandList().GetByteSize());
  for (auto _ : state) {
    edit(document);
    if (!document.CanUndo() || !document.IsSaved()) state.SkipWithError("the edit was refused or not saved");
    document.Undo();
    document.SelectLines(run);
  }
}

void BM_RepeatOneCopyOfFour(benchmark::State& state) {
  MeasureEditAndUndo(state, [](CPictureDoc& document) { document.Repeat(nullptr); });
}
BENCHMARK(BM_RepeatOneCopyOfFour)->Apply(RunFastestOfRounds);

void BM_DeleteFour(benchmark::State& state) {
  MeasureEditAndUndo(state, [](CPictureDoc& document) { document.Delete(); });
}
BENCHMARK(BM_DeleteFour)->Apply(RunFastestOfRounds);

void BM_MoveFour(benchmark::State& state) {
  MeasureEditAndUndo(state, [](CPictureDoc& document) { document.Move(); });
}
BENCHMARK(BM_MoveFour)->Apply(RunFastestOfRounds);

void BM_MirrorFour(benchmark::State& state) {
  MeasureEditAndUndo(state,
                     [](CPictureDoc& document) { document.Mirror(MirrorAxis::Horizontal, MirrorAbout::Run); });
}
BENCHMARK(BM_MirrorFour)->Apply(RunFastestOfRounds);

// Copied and pasted behind itself, as Ctrl+C and Ctrl+V on the same lines.
void BM_CopyAndPasteFour(benchmark::State& state) {
  MeasureEditAndUndo(state, [](CPictureDoc& document) {
    const std::optional<CopiedRun> copied = document.Copy();
    if (copied) document.Paste(copied->clip);
  });
}
BENCHMARK(BM_CopyAndPasteFour)->Apply(RunFastestOfRounds);

}  // namespace
