// What the picture window does on every keystroke in a repeat field, for the
// largest picture of the shared collection and a request of 1,000 copies:
// the silent check, the copies on scratch storage, drawing the picture with
// them and the marks, and composing the enlarged image that the view paints
// (the view's final copy to the screen needs a window and is left out). The
// summary prints its time against a screen frame and against one full render.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "model/picture_scene.h"
#include "platform/core/scaled_image.h"
#include "ui/picture_image.h"
#include "document/picture_doc.h"
#include "document/repeat_fields.h"
#include "model/repetition_preview.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with pictures/"
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t PREVIEW_COPIES = 1000;

struct CLargestPicture {
  std::string path;
  CPicCommandList list;
  std::int32_t nSource = -1;
  RepeatFieldTexts texts;
};

fs::path FindLargestPicture() {
  const fs::path root = fs::path(QUORVEL_CORPUS_ROOT) / "pictures";
  fs::path largest;
  std::uintmax_t nLargest = 0;
  if (!fs::is_directory(root)) return largest;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !entry.path().filename().string().starts_with("picture.")) continue;
    if (entry.file_size() > nLargest) {
      nLargest = entry.file_size();
      largest = entry.path();
    }
  }
  return largest;
}

// Offsets of half the canvas send each copy back where the one before it
// came from, so only the maximum ends the request: the first command whose
// points all allow that makes exactly the copies asked for.
bool FindRequest(CLargestPicture& picture) {
  const char* const offsets[][2] = {{"128", "0"}, {"0", "128"}, {"128", "128"}};
  const std::string maximum = std::to_string(PREVIEW_COPIES);
  for (std::int32_t i = 0; i < picture.list.GetCommandCount(); ++i) {
    for (const auto& offset : offsets) {
      const RepeatFieldTexts texts = {offset[0], offset[1], "0", "159", "0", "167", maximum};
      const std::optional<RepeatParameters> params = CheckRepeatFieldsSilently(texts);
      const PreviewCopies copies = PreviewRepetitions(*picture.list.GetCommandAt(i), picture.list.GetByteSize(),
                                                      *params, params->nMaxRepetitions, PREVIEW_COPY_CAP);
      if (copies.nCount == PREVIEW_COPIES) {
        picture.nSource = i;
        picture.texts = texts;
        return true;
      }
    }
  }
  return false;
}

std::unique_ptr<CLargestPicture> LoadLargestPicture() {
  auto pPicture = std::make_unique<CLargestPicture>();
  pPicture->path = FindLargestPicture().string();
  if (pPicture->path.empty() || !pPicture->list.LoadFromFile(pPicture->path) || !FindRequest(*pPicture)) {
    return nullptr;
  }
  return pPicture;
}

CLargestPicture* GetLargestPicture() {
  static const std::unique_ptr<CLargestPicture> s_pPicture = LoadLargestPicture();
  return s_pPicture.get();
}

void BM_PreviewUpdateLargestPicture(benchmark::State& state) {
  CLargestPicture* pPicture = GetLargestPicture();
  if (pPicture == nullptr) {
    state.SkipWithError("no picture under " QUORVEL_CORPUS_ROOT "/pictures takes a request of 1,000 copies");
    return;
  }
  auto pScene = std::make_unique<PictureScene>();
  const ImageScale scale = PictureScaleOf(2);
  std::vector<std::uint32_t> composed(static_cast<std::size_t>(SCREEN_WIDTH * scale.x * SCREEN_HEIGHT * scale.y));
  for (auto _ : state) {
    const std::optional<RepeatParameters> params = CheckRepeatFieldsSilently(pPicture->texts);
    const PreviewCopies copies =
        PreviewRepetitions(*pPicture->list.GetCommandAt(pPicture->nSource), pPicture->list.GetByteSize(), *params,
                           params->nMaxRepetitions, PREVIEW_COPY_CAP);
    BuildPictureScene(pPicture->list, {pPicture->nSource, false, &copies}, *pScene);
    const IndexedImage image = PictureImageOf(pScene->screens, PictureScreenChoice::Visual);
    ComposeScaledImage(image, AGI_PALETTE, PictureMarksOf(*pScene, PictureScreenChoice::Visual, params, scale), true, scale,
                       composed);
    benchmark::DoNotOptimize(composed.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(pPicture->list.GetByteSize());
  state.counters["copies"] = PREVIEW_COPIES;
}
BENCHMARK(BM_PreviewUpdateLargestPicture)->MinTime(1.0)->Unit(benchmark::kMillisecond);

void BM_RenderLargestPicture(benchmark::State& state) {
  CLargestPicture* pPicture = GetLargestPicture();
  if (pPicture == nullptr) {
    state.SkipWithError("no picture under " QUORVEL_CORPUS_ROOT "/pictures");
    return;
  }
  auto pScreens = std::make_unique<PictureScreens>();
  for (auto _ : state) {
    RenderPicture(pPicture->list, *pScreens);
    benchmark::DoNotOptimize(pScreens->visual.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderLargestPicture)->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace
