// The picture window's scene: the renderer's screens and owners, the command
// a click on a pixel of each screen selects, the marks of the selected command, the picture drawn up to it, and the copies of a
// preview drawn behind it exactly as the list draws them once they are made.

#include <gtest/gtest.h>

#include <memory>

#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "model/picture_scene.h"
#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "model/run_plan.h"
#include "tests/support/picture_lists.h"

namespace {

// Blue, a line along y 5, green, a fill at (10, 20) below the line, a line
// down x 30, the end. It draws on the visual screen alone, so the renderer's
// owners are those of the visual screen.
const Bytes PICTURE = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x02, 0xF8,
                       0x0A, 0x14, 0xF6, 0x1E, 0x00, 0x1E, 0x40, 0xFF};
constexpr std::int32_t LINE = 1, FILL = 3, DOWN_LINE = 4;

class PictureSceneTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(LoadBytes(m_list, m_folder, PICTURE)); }
  void Build(const SceneRequest& request) { BuildPictureScene(m_list, request, *m_pScene); }

  CTempFolder m_folder;
  CPicCommandList m_list;
  std::unique_ptr<PictureScene> m_pScene = std::make_unique<PictureScene>();
  std::unique_ptr<PictureScreens> m_pScreens = std::make_unique<PictureScreens>();
  std::unique_ptr<PlotOwners> m_pOwners = std::make_unique<PlotOwners>();
};

TEST_F(PictureSceneTest, WithoutASelectionItIsTheRenderersPictureUnmarked) {
  Build({});
  RenderPicture(m_list, *m_pScreens, *m_pOwners);
  EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
  EXPECT_EQ(m_pScene->screens.priority, m_pScreens->priority);
  EXPECT_EQ(m_pScene->visualOwners, *m_pOwners);
  for (const std::int32_t nOwner : m_pScene->priorityOwners) ASSERT_EQ(nOwner, NO_COMMAND);
  for (const std::uint8_t mark : m_pScene->marked) ASSERT_EQ(mark, 0);
}

TEST_F(PictureSceneTest, MarksAreThePixelsTheSelectedCommandPlotsEvenWhereLaterOnesDrawOver) {
  for (const std::int32_t nSelected : {LINE, FILL, DOWN_LINE}) {
    Build({nSelected, false, nullptr});
    RenderPicture(m_list, *m_pScreens, *m_pOwners, nSelected);
    int nMarked = 0;
    for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
      ASSERT_EQ(m_pScene->marked[i] != 0, (*m_pOwners)[i] == nSelected) << "command " << nSelected << ", pixel " << i;
      nMarked += m_pScene->marked[i];
    }
    EXPECT_GT(nMarked, 0) << nSelected;
    EXPECT_FALSE(m_pScene->bSelectedChangedNothing) << nSelected;
  }
  // The down line crosses the line along y 5, which keeps its mark there.
  Build({LINE, false, nullptr});
  EXPECT_EQ(m_pScene->marked[5 * SCREEN_WIDTH + 30], 1);
  EXPECT_EQ(m_pScene->visualOwners[5 * SCREEN_WIDTH + 30], DOWN_LINE);
}

TEST_F(PictureSceneTest, DrawnUpToTheSelectedCommand) {
  Build({FILL, true, nullptr});
  RenderPicture(m_list, *m_pScreens, *m_pOwners, FILL);
  EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
  EXPECT_EQ(m_pScene->visualOwners, *m_pOwners);
}

TEST_F(PictureSceneTest, PreviewCopiesDrawAsTheMadeCopiesWithOwnersOfTheSelectedCommand) {
  const struct {
    std::int32_t nSource;
    RepeatShift shift;
    std::int32_t nMax;
  } cases[] = {
      {DOWN_LINE, {10, 0, 0, 159, 0, 167}, 5},
      {LINE, {0, 20, 0, 159, 0, 167}, 100},
      {FILL, {5, 0, 0, 159, 0, 167}, 3},  // the fill's copies start on filled pixels
  };
  for (const auto& test : cases) {
    const PreviewCopies copies =
        PreviewRepetitions(*m_list.GetCommandAt(test.nSource), m_list.GetByteSize(), test.shift, test.nMax, 10000);
    Build({test.nSource, false, &copies});

    CPicCommandList repeated;
    ASSERT_TRUE(LoadBytes(repeated, m_folder, PICTURE));
    std::int32_t nMade = 0;
    while (nMade < test.nMax &&
           repeated.RepeatCommand(test.nSource + nMade, test.nSource + nMade + 1, test.shift.nXOffset,
                                  test.shift.nYOffset, test.shift.nMinX, test.shift.nMaxX, test.shift.nMinY,
                                  test.shift.nMaxY)) {
      ++nMade;
    }
    ASSERT_EQ(copies.nCount, nMade) << test.nSource;
    RenderPicture(repeated, *m_pScreens, *m_pOwners);
    EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual) << test.nSource;
    EXPECT_EQ(m_pScene->screens.priority, m_pScreens->priority) << test.nSource;
    for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
      std::int32_t nExpected = (*m_pOwners)[i];
      if (nExpected > test.nSource) nExpected = nExpected <= test.nSource + nMade ? test.nSource : nExpected - nMade;
      ASSERT_EQ(m_pScene->visualOwners[i], nExpected) << test.nSource << ", pixel " << i;
    }
    RenderPicture(repeated, *m_pScreens, *m_pOwners, test.nSource + nMade);
    for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
      const bool bPlotted = (*m_pOwners)[i] >= test.nSource && (*m_pOwners)[i] <= test.nSource + nMade;
      ASSERT_EQ(m_pScene->marked[i] != 0, bPlotted) << test.nSource << ", pixel " << i;
    }
  }
}

// The copies a request has just made are commands of the list: they keep
// their own owners and are marked with the command they were made from.
TEST_F(PictureSceneTest, CommandsMarkedBehindTheSelectedOneShareItsMarksAndKeepTheirOwners) {
  const struct {
    std::int32_t nSource;
    std::int32_t nXOffset, nYOffset;
    std::int32_t nCopies;
  } cases[] = {
      {DOWN_LINE, 10, 0, 5},
      {LINE, 0, 20, 7},
      {FILL, 128, 0, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.nSource);
    CPicCommandList repeated;
    ASSERT_TRUE(LoadBytes(repeated, m_folder, PICTURE));
    for (std::int32_t k = 0; k < test.nCopies; ++k) {
      ASSERT_TRUE(repeated.RepeatCommand(test.nSource + k, test.nSource + k + 1, test.nXOffset, test.nYOffset, 0,
                                         159, 0, 167));
    }
    SceneRequest request;
    request.nSelected = test.nSource;
    request.nMarkedBehind = test.nCopies;
    BuildPictureScene(repeated, request, *m_pScene);
    RenderPicture(repeated, *m_pScreens, *m_pOwners);
    EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
    EXPECT_EQ(m_pScene->visualOwners, *m_pOwners);
    RenderPicture(repeated, *m_pScreens, *m_pOwners, test.nSource + test.nCopies);
    for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
      const bool bPlotted = (*m_pOwners)[i] >= test.nSource && (*m_pOwners)[i] <= test.nSource + test.nCopies;
      ASSERT_EQ(m_pScene->marked[i] != 0, bPlotted) << "pixel " << i;
    }
    // Drawn up to the selected command, the copies behind it are neither drawn nor marked.
    request.bDrawUpToSelected = true;
    BuildPictureScene(repeated, request, *m_pScene);
    RenderPicture(repeated, *m_pScreens, *m_pOwners, test.nSource);
    EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
    for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
      ASSERT_EQ(m_pScene->marked[i] != 0, (*m_pOwners)[i] == test.nSource) << "pixel " << i;
    }
  }
}

TEST_F(PictureSceneTest, AFillThatChangesNothingIsToldWhatItStartedOn) {
  // A second fill on the same spot finds it green already.
  const Bytes twice = {0xF0, 0x02, 0xF8, 0x0A, 0x14, 0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};
  ASSERT_TRUE(LoadBytes(m_list, m_folder, twice));
  Build({3, false, nullptr});
  EXPECT_TRUE(m_pScene->bSelectedChangedNothing);
  ASSERT_TRUE(m_pScene->selectedFillOutcome.has_value());
  EXPECT_EQ(m_pScene->selectedFillOutcome->result, FillResult::VisualStartNotBlank);
  EXPECT_EQ(m_pScene->selectedFillOutcome->startValue, 2);
  Build({1, false, nullptr});
  EXPECT_FALSE(m_pScene->bSelectedChangedNothing);
  EXPECT_EQ(m_pScene->selectedFillOutcome->result, FillResult::Filled);
  Build({0, false, nullptr});  // a colour change is no fill
  EXPECT_FALSE(m_pScene->selectedFillOutcome.has_value());
}

// A run's copies draw as the copies made in a list; each pixel of a copy
// belongs to the run's command it copies, and every command of the run and
// of its copies is marked.
TEST_F(PictureSceneTest, ARunsPreviewDrawsAsItsMadeCopiesWithTheRunsCommandsAsOwners) {
  const CommandRun run = {1, 3};  // the line along y 5, green, the fill
  const RepeatShift shift = {0, 30, 0, 159, 0, 167};
  const std::optional<RunPlan> plan = PlanRun(m_list, run);
  const PreviewCopies copies =
      PreviewRepetitions(*plan, *m_list.GetCommandAt(run.nFirst), m_list.GetByteSize(), shift, 3, 10000);
  ASSERT_EQ(copies.nCount, 3);
  Build({run.nFirst, false, &copies, run.nLength});

  CPicCommandList repeated;
  ASSERT_TRUE(LoadBytes(repeated, m_folder, PICTURE));
  std::int32_t nMade = 0;
  RepeatInSequence(repeated, run, shift, 3, nullptr, nMade);
  ASSERT_EQ(nMade, 3);
  RenderPicture(repeated, *m_pScreens, *m_pOwners);
  EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
  EXPECT_EQ(m_pScene->screens.priority, m_pScreens->priority);
  const std::int32_t nCopied = nMade * run.nLength;
  const std::int32_t nRunEnd = run.nFirst + run.nLength;
  for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
    std::int32_t nExpected = (*m_pOwners)[i];
    if (nExpected >= nRunEnd) {
      nExpected = nExpected < nRunEnd + nCopied ? run.nFirst + (nExpected - nRunEnd) % run.nLength
                                                : nExpected - nCopied;
    }
    ASSERT_EQ(m_pScene->visualOwners[i], nExpected) << "pixel " << i;
  }
  RenderPicture(repeated, *m_pScreens, *m_pOwners, nRunEnd + nCopied - 1);
  int nMarked = 0;
  for (std::size_t i = 0; i < m_pOwners->size(); ++i) {
    const bool bPlotted = (*m_pOwners)[i] >= run.nFirst && (*m_pOwners)[i] < nRunEnd + nCopied;
    ASSERT_EQ(m_pScene->marked[i] != 0, bPlotted) << "pixel " << i;
    nMarked += bPlotted;
  }
  EXPECT_GT(nMarked, 4 * SCREEN_WIDTH) << "four lines across at least";
  // Drawn up to the run, the last copy is the last thing drawn.
  Build({run.nFirst, true, &copies, run.nLength});
  EXPECT_EQ(m_pScene->screens.visual, m_pScreens->visual);
}

// A click picks the last command that drew the pixel on the screen clicked:
// what the other screen alone got is not seen there.
TEST(CommandSeenAtTest, AClickSelectsTheLastCommandThatDrewThePixelOnTheScreenClicked) {
  // 0: red; 1: priority 9; 2: a line along y 10 on both screens; 3: no visual;
  // 4: a fill at (5, 20) of priority alone, below the line; 5: priority 6;
  // 6: a line down x 40 of priority alone; 7: green; 8: no priority; 9: a pen
  // plot at (80, 10) on the visual screen alone; the end.
  const Bytes picture = {0xF0, 0x04, 0xF2, 0x09, 0xF6, 0x00, 0x0A, 0x9F, 0x0A, 0xF1, 0xF8, 0x05, 0x14,
                         0xF2, 0x06, 0xF6, 0x28, 0x00, 0x28, 0xA7, 0xF0, 0x02, 0xF3, 0xFA, 0x50, 0x0A, 0xFF};
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, folder, picture));
  auto pScene = std::make_unique<PictureScene>();
  BuildPictureScene(list, {}, *pScene);
  const struct {
    PictureScreen screen;
    int x, y;
    std::int32_t nExpected;
  } cases[] = {
      {PictureScreen::Visual, 100, 10, 2},           // the line, on both screens
      {PictureScreen::Priority, 100, 10, 2},
      {PictureScreen::Visual, 5, 20, NO_COMMAND},    // the priority fill is not seen on the visual screen
      {PictureScreen::Priority, 5, 20, 4},
      {PictureScreen::Visual, 40, 10, 2},            // the priority line crosses the line
      {PictureScreen::Priority, 40, 10, 6},
      {PictureScreen::Visual, 40, 60, NO_COMMAND},   // the priority line below it
      {PictureScreen::Priority, 40, 60, 6},
      {PictureScreen::Visual, 80, 10, 9},            // the pen over the line, on the visual screen alone
      {PictureScreen::Priority, 80, 10, 2},
      {PictureScreen::Visual, 120, 150, NO_COMMAND}, // a corner nothing drew on
      {PictureScreen::Priority, 120, 150, 4},        // but the fill spread to
      {PictureScreen::Visual, -1, 10, NO_COMMAND},   // off the canvas
      {PictureScreen::Priority, SCREEN_WIDTH, 10, NO_COMMAND},
      {PictureScreen::Visual, 0, SCREEN_HEIGHT, NO_COMMAND},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CommandSeenAt(*pScene, test.screen, test.x, test.y), test.nExpected)
        << (test.screen == PictureScreen::Visual ? "visual" : "priority") << " (" << test.x << ", " << test.y << ")";
  }
}

}  // namespace
