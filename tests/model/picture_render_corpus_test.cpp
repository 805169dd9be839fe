// Every picture of the shared collection against its reference renders, and
// drawing up to a command against drawing a copy cut after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "tests/support/picture_lists.h"
#include "tests/support/indexed_png_reader.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with pictures/ and renders/"
#endif

namespace {

namespace fs = std::filesystem;

struct CorpusPicture {
  fs::path picture;
  fs::path visualRender;
  fs::path priorityRender;
  std::string name;  // game/picture.NNN
};

// Pictures whose two reference renders are both there.
std::vector<CorpusPicture> FindRenderedPictures() {
  std::vector<CorpusPicture> found;
  const fs::path root = QUORVEL_CORPUS_ROOT;
  if (!fs::is_directory(root / "pictures")) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / "pictures")) {
    const std::string fileName = entry.path().filename().string();
    if (!entry.is_regular_file() || !fileName.starts_with("picture.")) continue;
    const fs::path game = entry.path().parent_path().filename();
    const fs::path renders = root / "renders" / game;
    CorpusPicture picture{entry.path(), renders / (fileName + ".visual.png"), renders / (fileName + ".priority.png"),
                          (game / fileName).string()};
    if (fs::exists(picture.visualRender) && fs::exists(picture.priorityRender)) found.push_back(picture);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return found;
}

// Empty when the screen equals the image, else the first differing pixel and
// the command that last plotted it.
std::string DescribeDifference(const char* screenName, const std::array<std::uint8_t, SCREEN_PIXELS>& screen,
                               const PlotOwners& owners, const IndexedPng& expected) {
  if (expected.nWidth != SCREEN_WIDTH || expected.nHeight != SCREEN_HEIGHT) {
    return std::string(screenName) + " render is " + std::to_string(expected.nWidth) + "x" +
           std::to_string(expected.nHeight);
  }
  const auto mismatch = std::mismatch(screen.begin(), screen.end(), expected.indices.begin());
  if (mismatch.first == screen.end()) return "";
  const auto nIndex = static_cast<int>(mismatch.first - screen.begin());
  std::ostringstream text;
  text << screenName << " (" << nIndex % SCREEN_WIDTH << ", " << nIndex / SCREEN_WIDTH << ") got "
       << int{*mismatch.first} << " expected " << int{*mismatch.second} << ", last plotted by ";
  if (owners[nIndex] == NO_COMMAND) {
    text << "no command";
  } else {
    text << "command " << owners[nIndex];
  }
  return text.str();
}

std::string CheckPicture(const CorpusPicture& picture, CPicCommandList& list, PictureScreens& screens,
                         PlotOwners& owners) {
  const CTempFolder folder;
  if (!LoadCopyOf(list, folder, picture.picture.string())) return "cannot be loaded";
  RenderPicture(list, screens, owners);
  IndexedPng visual, priority;
  std::string error;
  if (!ReadIndexedPng(picture.visualRender.string(), visual, error)) return error;
  if (!ReadIndexedPng(picture.priorityRender.string(), priority, error)) return error;
  std::string difference = DescribeDifference("visual", screens.visual, owners, visual);
  if (difference.empty()) difference = DescribeDifference("priority", screens.priority, owners, priority);
  if (!difference.empty()) return difference;
  // Drawing without owners takes paths of its own; it must draw the same.
  RenderPicture(list, screens);
  difference = DescribeDifference("visual without owners", screens.visual, owners, visual);
  if (difference.empty()) difference = DescribeDifference("priority without owners", screens.priority, owners, priority);
  return difference;
}

TEST(PictureRenderCorpusTest, EveryPictureDrawsItsReferenceRenders) {
  const std::vector<CorpusPicture> pictures = FindRenderedPictures();
  ASSERT_FALSE(pictures.empty()) << "no rendered pictures under " << QUORVEL_CORPUS_ROOT;
  CPicCommandList list;
  auto pScreens = std::make_unique<PictureScreens>();
  auto pOwners = std::make_unique<PlotOwners>();
  std::size_t nDiffering = 0;
  for (const CorpusPicture& picture : pictures) {
    const std::string difference = CheckPicture(picture, list, *pScreens, *pOwners);
    if (difference.empty()) continue;
    ++nDiffering;
    ADD_FAILURE() << picture.name << ": " << difference;
  }
  EXPECT_EQ(nDiffering, 0u) << "of " << pictures.size() << " pictures";
}

// The stream of a picture up to and including command nLast.
Bytes CutAfterCommand(CPicCommandList& list, std::int32_t nLast) {
  Bytes bytes = StreamOf(list);
  const CPicCommand* pNext = list.GetCommandAt(nLast + 1);
  if (pNext) bytes.resize(static_cast<std::size_t>(pNext->GetOffset()));
  return bytes;
}

void ExpectUpToCommandEqualsCutCopy(const fs::path& path) {
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadCopyOf(list, folder, path.string())) << path;
  const std::int32_t nCount = list.GetCommandCount();
  CPicCommandList cut;
  auto pUpTo = std::make_unique<PictureScreens>();
  auto pWhole = std::make_unique<PictureScreens>();
  auto pUpToOwners = std::make_unique<PlotOwners>();
  auto pWholeOwners = std::make_unique<PlotOwners>();
  const std::int32_t lasts[] = {0, 1, nCount / 7, nCount / 3, nCount / 2, nCount - 2, nCount - 1};
  for (std::int32_t nLast : lasts) {
    if (nLast < 0 || nLast >= nCount) continue;
    RenderPicture(list, *pUpTo, *pUpToOwners, nLast);
    ASSERT_TRUE(LoadBytes(cut, folder, CutAfterCommand(list, nLast))) << path << " cut after " << nLast;
    RenderPicture(cut, *pWhole, *pWholeOwners);
    EXPECT_EQ(pUpTo->visual, pWhole->visual) << path << " up to " << nLast;
    EXPECT_EQ(pUpTo->priority, pWhole->priority) << path << " up to " << nLast;
    EXPECT_EQ(*pUpToOwners, *pWholeOwners) << path << " up to " << nLast;
  }
}

TEST(PictureRenderCorpusTest, UpToACommandEqualsACopyCutAfterIt) {
  const std::vector<CorpusPicture> pictures = FindRenderedPictures();
  ASSERT_FALSE(pictures.empty()) << "no rendered pictures under " << QUORVEL_CORPUS_ROOT;
  // A few pictures spread over the collection.
  for (std::size_t i = 0; i < pictures.size(); i += pictures.size() / 5 + 1) {
    ExpectUpToCommandEqualsCutCopy(pictures[i].picture);
  }
}

// What the picture window marks as one command's stroke: the pixels it owns
// right after it is drawn. Every pixel it changed is among them, and every
// other pixel keeps its owner.
void ExpectOwnersMarkEachCommandsPixels(const fs::path& path) {
  const CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadCopyOf(list, folder, path.string())) << path;
  auto pBefore = std::make_unique<PictureScreens>();
  auto pAfter = std::make_unique<PictureScreens>();
  auto pBeforeOwners = std::make_unique<PlotOwners>();
  auto pAfterOwners = std::make_unique<PlotOwners>();
  const std::int32_t nCount = list.GetCommandCount();
  for (std::int32_t nCommand = 1; nCommand < nCount; nCommand += std::max(1, nCount / 40)) {
    RenderPicture(list, *pBefore, *pBeforeOwners, nCommand - 1);
    RenderPicture(list, *pAfter, *pAfterOwners, nCommand);
    for (int i = 0; i < SCREEN_PIXELS; ++i) {
      const bool bChanged = pBefore->visual[i] != pAfter->visual[i] || pBefore->priority[i] != pAfter->priority[i];
      const bool bOwned = (*pAfterOwners)[i] == nCommand;
      ASSERT_TRUE(bOwned || !bChanged) << path << " command " << nCommand << " pixel " << i;
      ASSERT_TRUE(bOwned || (*pAfterOwners)[i] == (*pBeforeOwners)[i]) << path << " command " << nCommand;
    }
  }
}

TEST(PictureRenderCorpusTest, OwnersMarkThePixelsEachCommandPlots) {
  const std::vector<CorpusPicture> pictures = FindRenderedPictures();
  ASSERT_FALSE(pictures.empty()) << "no rendered pictures under " << QUORVEL_CORPUS_ROOT;
  for (std::size_t i = 0; i < pictures.size(); i += pictures.size() / 5 + 1) {
    ExpectOwnersMarkEachCommandsPixels(pictures[i].picture);
  }
}

}  // namespace
