// What a change of the selected line costs the windows in a picture of about
// two million commands, from the document's side: the selection and its
// guidance, the selected command's line and bytes, and the picture window's
// scene with its marks and image; against one render of the same picture
// with owners, which the scene must draw anyway. The lines lie far apart, so
// that a walk along the list from its start would show.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_folder.h"
#include "document/command_text.h"
#include "document/picture_doc.h"
#include "fastest_round.h"
#include "model/picture_renderer.h"
#include "model/picture_scene.h"
#include "ui/picture_image.h"

namespace {

// A colour, then about two million fills, then the end.
constexpr std::size_t PICTURE_BYTES = 6 << 20;

CPictureDoc& GetLargeDocument() {
  static CPictureDoc* pDocument = [] {
    auto* pDocument = new CPictureDoc;
    pDocument->OpenFile(GetBenchFolder().Write("selection-picture", MakeFillPicture(PICTURE_BYTES)));
    return pDocument;
  }();
  return *pDocument;
}

void BM_SelectionChangeInALargePicture(benchmark::State& state) {
  CPictureDoc& document = GetLargeDocument();
  const std::int32_t nLines = document.GetListedLineCount();
  const std::int32_t lines[] = {nLines / 2, 3, nLines - 3, nLines / 3};
  auto pScene = std::make_unique<PictureScene>();
  std::size_t nNext = 0;
  for (auto _ : state) {
    const std::int32_t nLine = lines[nNext++ % std::size(lines)];
    document.Select(nLine);
    benchmark::DoNotOptimize(FormatCommandLine(*document.GetListedCommand(nLine)));
    benchmark::DoNotOptimize(FormatHexCode(*document.GetListedCommand(nLine)));
    SceneRequest request;
    request.nSelected = document.GetSelectedLine();
    request.pCopies = document.GetPreview();
    BuildPictureScene(document.GetCommandList(), request, *pScene);
    benchmark::DoNotOptimize(PictureImageOf(pScene->screens, PictureScreenChoice::Visual));
    benchmark::DoNotOptimize(PictureMarksOf(*pScene, PictureScreenChoice::Visual, std::nullopt, PictureScaleOf(2)));
  }
  state.counters["commands"] = static_cast<double>(nLines);
}
BENCHMARK(BM_SelectionChangeInALargePicture)->Apply(RunFastestOfRounds);

void BM_RenderTheLargePicture(benchmark::State& state) {
  const CPicCommandList& list = GetLargeDocument().GetCommandList();
  auto pScreens = std::make_unique<PictureScreens>();
  auto pOwners = std::make_unique<PlotOwners>();
  for (auto _ : state) {
    RenderPicture(list, *pScreens, *pOwners);
    benchmark::DoNotOptimize(pScreens->visual.data());
  }
}
BENCHMARK(BM_RenderTheLargePicture)->Apply(RunFastestOfRounds);

}  // namespace
