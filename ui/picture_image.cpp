#include "ui/picture_image.h"

#include <algorithm>
#include <filesystem>

#include "model/opcodes.h"
#include "ui/status_texts.h"

namespace {

// Outside the canvas nothing is marked.
bool IsMarkedAt(const std::array<std::uint8_t, SCREEN_PIXELS>& marked, int x, int y) {
  return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT && marked[static_cast<std::size_t>(y * SCREEN_WIDTH + x)] != 0;
}

}  // namespace

int ScreenCount(PictureScreenChoice choice) { return choice == PictureScreenChoice::Both ? 2 : 1; }

std::string FormatPictureWindowTitle(const std::string& pictureName) {
  if (pictureName.empty()) return PICTURE_WINDOW_TITLE;
  return std::string(PICTURE_WINDOW_TITLE) + " - " + pictureName;
}

std::string ExportImageNameFor(const std::string& imageName) {
  return (imageName.empty() ? std::string("picture") : imageName) + ".png";
}

ImageScale PictureScaleOf(int nZoom) { return {2 * nZoom, nZoom}; }

IndexedImage PictureImageOf(const PictureScreens& screens, PictureScreenChoice choice) {
  IndexedImage image;
  image.nWidth = SCREEN_WIDTH * ScreenCount(choice);
  image.nHeight = SCREEN_HEIGHT;
  if (choice != PictureScreenChoice::Both) {
    const auto& screen = choice == PictureScreenChoice::Visual ? screens.visual : screens.priority;
    image.indices.assign(screen.begin(), screen.end());
    return image;
  }
  image.indices.resize(static_cast<std::size_t>(image.nWidth) * SCREEN_HEIGHT);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    auto* pRow = image.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.nWidth);
    std::copy_n(screens.visual.data() + y * SCREEN_WIDTH, SCREEN_WIDTH, pRow);
    std::copy_n(screens.priority.data() + y * SCREEN_WIDTH, SCREEN_WIDTH, pRow + SCREEN_WIDTH);
  }
  return image;
}

ImageMarks PictureMarksOf(const PictureScene& scene, PictureScreenChoice choice,
                          const std::optional<RepeatParameters>& request, ImageScale scale) {
  ImageMarks marks;
  const int nScreens = ScreenCount(choice);
  const int nWidth = SCREEN_WIDTH * nScreens;
  const std::vector<std::uint8_t> screenMarks = CalmMarksOf(scene.marked, scale, nScreens);
  if (!screenMarks.empty()) {
    marks.mask.resize(static_cast<std::size_t>(nWidth) * SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int nScreen = 0; nScreen < nScreens; ++nScreen) {
        std::copy_n(screenMarks.data() + y * SCREEN_WIDTH, SCREEN_WIDTH,
                    marks.mask.data() + y * nWidth + nScreen * SCREEN_WIDTH);
      }
    }
  }
  if (request) {
    // The rectangle may reach past the canvas; the outline stays on it.
    const ImageRect rect = {std::clamp(request->nMinX, 0, PICTURE_MAX_X), std::clamp(request->nMinY, 0, PICTURE_MAX_Y),
                            std::clamp(request->nMaxX, 0, PICTURE_MAX_X), std::clamp(request->nMaxY, 0, PICTURE_MAX_Y)};
    for (int nScreen = 0; nScreen < nScreens; ++nScreen) {
      const int nShift = nScreen * SCREEN_WIDTH;
      marks.outlines.push_back({rect.left + nShift, rect.top, rect.right + nShift, rect.bottom});
    }
  }
  return marks;
}

std::vector<std::uint8_t> CalmMarksOf(const std::array<std::uint8_t, SCREEN_PIXELS>& marked, ImageScale scale,
                                      int nScreens) {
  if (std::none_of(marked.begin(), marked.end(), [](std::uint8_t m) { return m != 0; })) return {};
  std::vector<std::uint8_t> marks(SCREEN_PIXELS, MARK_NONE);
  std::int64_t nBlinking = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const std::size_t nPixel = static_cast<std::size_t>(y * SCREEN_WIDTH + x);
      if (marked[nPixel] == 0) continue;
      const bool bEdge = !IsMarkedAt(marked, x - 1, y) || !IsMarkedAt(marked, x + 1, y) ||
                         !IsMarkedAt(marked, x, y - 1) || !IsMarkedAt(marked, x, y + 1);
      marks[nPixel] = bEdge ? MARK_BLINKING : MARK_HATCHED;
      nBlinking += bEdge ? 1 : 0;
    }
  }
  const std::int64_t nFlashingArea = nBlinking * scale.x * scale.y * nScreens;
  if (nFlashingArea > SAFE_FLASH_AREA) std::replace(marks.begin(), marks.end(), MARK_BLINKING, MARK_HATCHED);
  return marks;
}

std::optional<ImagePoint> PicturePointOf(const IndexedImage& image, ImageScale scale, int x, int y) {
  std::optional<ImagePoint> point = ImagePointAt(image, scale, x, y);
  if (point) point->x %= SCREEN_WIDTH;
  return point;
}

PictureScreen PictureScreenAt(PictureScreenChoice choice, ImageScale scale, int x) {
  switch (choice) {
    case PictureScreenChoice::Visual:
      return PictureScreen::Visual;
    case PictureScreenChoice::Priority:
      return PictureScreen::Priority;
    case PictureScreenChoice::Both:
      break;
  }
  return x < SCREEN_WIDTH * scale.x ? PictureScreen::Visual : PictureScreen::Priority;
}

std::string PictureNoticeOf(bool bOpen, const std::string& readFailure) {
  if (!bOpen) return "No picture is open. Click Open in the Quorvel window to open one.";
  if (!readFailure.empty()) return "No picture is shown. " + readFailure;
  return {};
}

std::string FormatSelectionNote(const PictureScene& scene) {
  if (!scene.bSelectedChangedNothing || !scene.selectedFillOutcome) return {};
  return FormatFillNote(*scene.selectedFillOutcome);
}
