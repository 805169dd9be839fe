// The picture window beside the main dialog: the rendered picture at the
// default zoom, the selection's marks, a click selecting the command under
// it, the preview's count against what Repeat makes, the file left alone by
// a preview, F2, the View keys, and the dialog's keyboard left as it was.

#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <memory>

#include "model/picture_renderer.h"
#include "system/exceptions.h"
#include "platform/core/messages.h"
#include "document/command_text.h"
#include "ui/picture_frame.h"
#include "ui/status_texts.h"
#include "ui/resources/help_text.h"
#include "ui/resources/resource_ids.h"
#include "tests/support/indexed_png_reader.h"
#include "window_test_support.h"

namespace {

// Visual colour 1, a line across, a box of corners, visual colour 2, a fill
// inside the box, the end.
const PictureBytes BOX_PICTURE = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF4, 0x10, 0x20, 0x40,
                                  0x40, 0x20, 0x10, 0xF0, 0x02, 0xF8, 0x20, 0x30, 0xFF};
constexpr int LINE = 1, BOX = 2, FILL = 4;

class CPictureWindowTest : public CMainDialogTest {
protected:
  CPictureFrame& Frame() { return m_pDlg->GetPictureFrame(); }
  QWidget* FrameWidget() { return AfxGetWidget(&Frame()); }
  QWidget* ViewWidget() { return AfxGetWidget(&Frame().GetView()); }

  std::filesystem::path Open(const PictureBytes& bytes = BOX_PICTURE) {
    const auto path = WritePicture("picture.042", bytes);
    m_pDlg->OpenPicture(path.string());
    return path;
  }
  // The view as painted, with the marks in their unmarked phase.
  QImage GrabUnmarked() {
    Frame().GetView().ShowMarks(false);
    return ViewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static QRgb AgiColour(std::uint8_t index) { return 0xFF000000u | AGI_PALETTE[index]; }
  std::string StatusText(int nPart) { return Frame().GetStatusText(nPart); }
};

TEST_F(CPictureWindowTest, OpensBesideTheDialogTitledAfterTheFileWithoutTheFocus) {
  EXPECT_EQ(FrameWidget()->windowTitle(), "Picture");
  // Right of the dialog, or as far right as the screen allows.
  const QRect screen = m_window->screen()->availableGeometry();
  const int nBeside = m_window->frameGeometry().right() + 9;
  const QRect frame = FrameWidget()->frameGeometry();
  if (frame.left() != nBeside) {
    EXPECT_LT(frame.left(), nBeside);
    EXPECT_GT(frame.left(), m_window->frameGeometry().left());
    EXPECT_LE(frame.right(), screen.right() + 8);  // the frame may have grown a little once shown
  }
  EXPECT_EQ(FrameWidget()->frameGeometry().top(), m_window->frameGeometry().top());
  Open();
  EXPECT_EQ(FrameWidget()->windowTitle(), "Picture - picture.042");
  QTest::qWait(50);
  EXPECT_TRUE(m_window->isActiveWindow());
  EXPECT_EQ(GetFocusId(), IDC_OPEN);
}

TEST_F(CPictureWindowTest, AfterOpenTheViewIsTheRenderersVisualScreenAtTheDefaultZoom) {
  Open();
  EXPECT_EQ(Frame().GetZoom(), DEFAULT_PICTURE_ZOOM);
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens);
  const QImage image = GrabUnmarked();
  ASSERT_EQ(image.width(), 640);
  ASSERT_EQ(image.height(), 336);
  int nMismatches = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t index = screens.visual[static_cast<std::size_t>((y / 2) * SCREEN_WIDTH + x / 4)];
      if (image.pixel(x, y) != AgiColour(index)) ++nMismatches;
    }
  }
  EXPECT_EQ(nMismatches, 0);
}

TEST_F(CPictureWindowTest, AnOpenThatFailsPartWayLeavesNoOldPictureShown) {
  Open();
  bool bRaised = false;
  try {
    m_pDlg->OpenPicture("/proc/self/mem");  // opened, but its first byte cannot be read
  } catch (const CException&) {
    bRaised = true;
  }
  // Linux never maps address 0, so reading this file from its start always fails.
  ASSERT_TRUE(bRaised);
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens);
  EXPECT_EQ(Frame().GetScene().screens.visual, screens.visual);
}

TEST_F(CPictureWindowTest, ViewKeysChooseTheScreensAndTheZoom) {
  Open();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    PictureScreenChoice screens;
    int nZoom;
    int nWidth, nHeight;
  };
  const Step steps[] = {
      {Qt::Key_P, Qt::NoModifier, PictureScreenChoice::Priority, 2, 640, 336},
      {Qt::Key_B, Qt::NoModifier, PictureScreenChoice::Both, 2, 1280, 336},
      {Qt::Key_Minus, Qt::ControlModifier, PictureScreenChoice::Both, 1, 640, 168},
      {Qt::Key_Minus, Qt::ControlModifier, PictureScreenChoice::Both, 1, 640, 168},  // 1 is the least
      {Qt::Key_V, Qt::NoModifier, PictureScreenChoice::Visual, 1, 320, 168},
      {Qt::Key_Plus, Qt::ControlModifier, PictureScreenChoice::Visual, 2, 640, 336},
      {Qt::Key_Equal, Qt::ControlModifier, PictureScreenChoice::Visual, 3, 960, 504},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, PictureScreenChoice::Visual, 4, 1280, 672},
      {Qt::Key_Plus, Qt::ControlModifier, PictureScreenChoice::Visual, 4, 1280, 672},  // 4 is the most
  };
  for (const Step& step : steps) {
    QTest::keyClick(FrameWidget(), step.key, step.modifiers);
    EXPECT_EQ(Frame().GetScreenChoice(), step.screens) << step.key;
    EXPECT_EQ(Frame().GetZoom(), step.nZoom) << step.key;
    EXPECT_EQ(ViewWidget()->size(), QSize(step.nWidth, step.nHeight)) << step.key;
  }
}

TEST_F(CPictureWindowTest, PriorityScreenShowsTheRenderersPriorityColours) {
  Open();
  QTest::keyClick(FrameWidget(), Qt::Key_P);
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens);
  const QImage image = GrabUnmarked();
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{100, 10}, std::pair{636, 334}}) {
    EXPECT_EQ(image.pixel(x, y), AgiColour(screens.priority[static_cast<std::size_t>((y / 2) * 160 + x / 4)]));
  }
}

TEST_F(CPictureWindowTest, TheSelectedCommandsPixelsAreMarkedAndBlink) {
  Open();
  for (const int nLine : {LINE, BOX, FILL}) {
    SelectLineByKeys(nLine);
    // What the command plotted: the pixels it owns in the picture drawn up to it.
    PictureScreens screens;
    PlotOwners owners;
    RenderPicture(m_pDlg->GetCommandList(), screens, owners, nLine);
    const ImageMarks& marks = Frame().GetView().GetMarks();
    ASSERT_EQ(marks.mask.size(), static_cast<std::size_t>(SCREEN_PIXELS)) << nLine;
    int nMarked = 0;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      EXPECT_EQ(marks.mask[i] != 0, owners[i] == nLine) << "line " << nLine << ", pixel " << i;
      nMarked += marks.mask[i] != 0;
    }
    EXPECT_GT(nMarked, 0) << nLine;
  }
  // The line along y 5 blinks between its colour and the inverse.
  SelectLineByKeys(LINE);
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens);
  const QRgb plain = AgiColour(screens.visual[5 * 160 + 80]);
  Frame().GetView().ShowMarks(true);
  const QImage marked = ViewWidget()->grab().toImage();
  EXPECT_EQ(marked.pixel(320, 10), 0xFF000000u | InvertedColour(plain & 0xFFFFFF));
  EXPECT_EQ(GrabUnmarked().pixel(320, 10), plain);
  const bool bBefore = Frame().GetView().AreMarksShown();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().GetView().AreMarksShown() != bBefore; }, 2000));
}

TEST_F(CPictureWindowTest, ClickingAPixelSelectsTheLastCommandThatPlottedIt) {
  Open();
  struct Case {
    int x, y;  // picture pixel
    int nExpectedLine;
  };
  const Case cases[] = {
      {80, 5, LINE},    // the line
      {0x10, 0x25, BOX},  // the box's left side
      {0x20, 0x30, FILL},  // inside the box
      {150, 100, -1},   // never plotted: the selection stays
  };
  int nSelected = GetSelectedLine();
  for (const Case& test : cases) {
    QTest::mouseClick(ViewWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(test.x * 4 + 1, test.y * 2 + 1));
    if (test.nExpectedLine >= 0) nSelected = test.nExpectedLine;
    EXPECT_EQ(GetSelectedLine(), nSelected) << test.x << "," << test.y;
    if (test.nExpectedLine < 0) continue;
    const CPicCommand* pCommand = m_pDlg->GetDocument().GetListedCommand(test.nExpectedLine);
    EXPECT_EQ(GetText(IDC_HEX_CODE), FormatHexCode(*pCommand));
    EXPECT_EQ(GetText(IDC_INFORMATION), GetRepeatGuidance(pCommand->GetOpcode()).text);
    EXPECT_TRUE(IsEnabled(IDC_REPEAT));
  }
}

// Each view picks from the screen it shows: a fill of priority alone is
// selected from the priority screen and never from the visual one, and with
// both screens shown each half is its own screen.
TEST_F(CPictureWindowTest, AClickSelectsFromTheScreenItLandsOn) {
  // 0: red; 1: a line along y 5; 2: priority 9; 3: no visual; 4: a fill at (10, 20) of priority alone.
  Open({0xF0, 0x04, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF2, 0x09, 0xF1, 0xF8, 0x0A, 0x14, 0xFF});
  const struct {
    UINT nView;
    int nViewX;  // the column of the view, in picture pixels from its left edge
    int y;
    int nExpectedLine;  // -1: the selection stays
  } cases[] = {
      {ID_VIEW_VISUAL, 10, 20, -1},
      {ID_VIEW_PRIORITY, 10, 20, 4},
      {ID_VIEW_VISUAL, 80, 5, 1},
      {ID_VIEW_BOTH, 10, 20, 1 /* stays */},
      {ID_VIEW_BOTH, SCREEN_WIDTH + 10, 20, 4},
      {ID_VIEW_BOTH, 80, 5, 1},
      {ID_VIEW_VISUAL, 80, 5, 1},
      {ID_VIEW_PRIORITY, 80, 5, 4},  // the line drew no priority, and the fill spread under it
  };
  SelectLineByKeys(0);
  int nSelected = 0;
  for (const auto& test : cases) {
    Frame().SendMessage(WM_COMMAND, MAKEWPARAM(test.nView, 0));
    QTest::mouseClick(ViewWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(test.nViewX * 4 + 1, test.y * 2 + 1));
    if (test.nExpectedLine >= 0) nSelected = test.nExpectedLine;
    EXPECT_EQ(GetSelectedLine(), nSelected) << test.nView << ": " << test.nViewX << "," << test.y;
  }
}

// Shift+click extends the run from its anchor to the command that drew the
// pixel: the dialog shows the run's bytes and guidance, the window marks
// every command of it, and Repeat copies it and keeps it selected.
TEST_F(CPictureWindowTest, ShiftClickExtendsTheRunToTheCommandThatDrewThePixel) {
  Open();
  const auto clickPixel = [&](int x, int y, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(ViewWidget(), Qt::LeftButton, modifiers, QPoint(x * 4 + 1, y * 2 + 1));
  };
  clickPixel(80, 5, Qt::NoModifier);
  clickPixel(0x20, 0x30, Qt::ShiftModifier);
  EXPECT_EQ(m_pDlg->GetDocument().GetSelection(), RunSelection(LINE, FILL - LINE + 1));
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F6 00 05 9F 05 | F4 10 20 40 40 20 10 | F0 02 | F8 20 30");
  EXPECT_EQ(GetText(IDC_INFORMATION),
            "To repeat the 4 selected commands as one group, fill out the information to the right of the command "
            "list box and click Repeat.");
  EXPECT_TRUE(IsEnabled(IDC_REPEAT));
  clickPixel(0x10, 0x25, Qt::ShiftModifier);
  EXPECT_EQ(m_pDlg->GetDocument().GetSelection(), RunSelection(LINE, 2));
  EXPECT_NE(Frame().GetScene().marked[5 * SCREEN_WIDTH + 80], 0) << "the line";
  EXPECT_NE(Frame().GetScene().marked[0x25 * SCREEN_WIDTH + 0x10], 0) << "the box";
  EXPECT_EQ(Frame().GetScene().marked[0x30 * SCREEN_WIDTH + 0x20], 0) << "the fill is no longer in the run";

  SetFields({"0", "1", "0", "159", "0", "167", "5"});
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 5 copies");
  EXPECT_EQ(StatusText(STATUS_SIZE), "80 of 65,535 bytes after Repeat");
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(GetText(IDC_INFORMATION).substr(0, 45), "5 repetitions of the operation were created. ");
  EXPECT_EQ(m_pDlg->GetDocument().GetSelection(), RunSelection(LINE, 2));
  EXPECT_EQ(GetListLines().size(), 6u + 10u);
}

TEST_F(CPictureWindowTest, PointerShowsItsPixelAndTheSizeItsLimit) {
  Open();
  // Sent to the view itself: on the small offscreen screen the dialog may cover the spot.
  const QPointF point(80 * 4 + 2, 5 * 2 + 1);
  QMouseEvent move(QEvent::MouseMove, point, ViewWidget()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(ViewWidget(), &move);
  EXPECT_EQ(StatusText(STATUS_POINTER), "x 80, y 5: visual 1, priority 4");
  EXPECT_EQ(StatusText(STATUS_SIZE), "20 of 65,535 bytes");
  EXPECT_FALSE(Frame().IsStatusWarning(STATUS_SIZE));
}

TEST_F(CPictureWindowTest, TheSizePartWarnsOfAPictureTooLargeForAGame) {
  Open();
  SelectLineByKeys(LINE);  // 5 bytes a copy
  const std::string room = "Interpreter memory: about 20,000 bytes free; it depends on the game";
  const std::string above = " bytes after Repeat, more than the about 20,000 bytes free; it depends on the game";
  const struct {
    const char* maximum;
    const char* size;
    bool bWarning;
    std::string memory;  // a loose picture file is told the conservative figure
    bool bMemoryWarning;
  } cases[] = {
      {"10", "70 of 65,535 bytes after Repeat", false, room, false},
      {"3996", "20,000 of 65,535 bytes after Repeat", false, room, false},
      {"3997", "20,005 of 65,535 bytes after Repeat", false, "Interpreter memory: 20,005" + above, true},
      {"13101", "65,525 of 65,535 bytes after Repeat", false, "Interpreter memory: 65,525" + above, true},  // counted past the 10,000 drawn
      {"13104", "65,540 of 65,535 bytes after Repeat", true, "Interpreter memory: 65,540" + above, true},
      {"10000", "50,020 of 65,535 bytes after Repeat", false, "Interpreter memory: 50,020" + above, true},
  };
  for (const auto& test : cases) {
    SetFields({"128", "0", "0", "159", "0", "167", test.maximum});
    EXPECT_EQ(StatusText(STATUS_SIZE), test.size) << test.maximum;
    EXPECT_EQ(Frame().IsStatusWarning(STATUS_SIZE), test.bWarning) << test.maximum;
    EXPECT_EQ(StatusText(STATUS_MEMORY), test.memory) << test.maximum;
    EXPECT_EQ(Frame().IsStatusWarning(STATUS_MEMORY), test.bMemoryWarning) << test.maximum;
  }
  // A line of 17 bytes a copy that never leaves the rectangle: the picture outgrows a game.
  const PictureBytes bigger = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF6, 0x00, 0x06, 0x9F, 0x06, 0x00, 0x07,
                               0x9F, 0x07, 0x00, 0x08, 0x9F, 0x08, 0x00, 0x09, 0x9F, 0x09, 0xFF};
  Open(bigger);
  SelectLineByKeys(2);  // 17 bytes a copy
  SetFields({"128", "0", "0", "159", "0", "167", "20000"});
  EXPECT_EQ(StatusText(STATUS_SIZE), "340,025 of 65,535 bytes after Repeat");
  EXPECT_TRUE(Frame().IsStatusWarning(STATUS_SIZE));
}

struct PreviewCase {
  const char* name;
  int nLine;
  RepeatFieldTexts fields;
  const char* status;
  int nRepeatMakes;
};

TEST_F(CPictureWindowTest, ThePreviewCountIsWhatRepeatThenMakes) {
  const PreviewCase cases[] = {
      {"fill walks right", FILL, {"10", "0", "0", "159", "0", "167", "1000"}, "Repeat makes 12 copies", 12},
      {"leaves the rectangle at once", FILL, {"10", "0", "0", "40", "0", "167", "1000"}, "Repeat makes 0 copies", 0},
      // y 5, 161, 61, then 217 below the rectangle.
      {"wrapping offset", LINE, {"0", "-100", "0", "159", "0", "167", "1000"}, "Repeat makes 2 copies", 2},
      {"one copy", LINE, {"0", "100", "0", "159", "0", "167", "1000"}, "Repeat makes 1 copy", 1},
      {"maximum", BOX, {"1", "1", "0", "159", "0", "167", "3"}, "Repeat makes 3 copies", 3},
      // x 0 and 159 go to 128 and 31 and back again: only the maximum stops them.
      {"exactly 10,000", LINE, {"128", "0", "0", "159", "0", "167", "10000"}, "Repeat makes 10,000 copies", 10000},
      {"over 10,000", LINE, {"128", "0", "0", "159", "0", "167", "10001"}, "Repeat makes 10,001 copies", 10001},
  };
  for (const PreviewCase& test : cases) {
    const auto path = Open();
    SelectLineByKeys(test.nLine);
    SetFields(test.fields);
    EXPECT_EQ(StatusText(STATUS_COPIES), test.status) << test.name;
    ClickButton(IDC_REPEAT);
    EXPECT_EQ(GetText(IDC_INFORMATION).substr(0, GetText(IDC_INFORMATION).find(' ')),
              std::to_string(test.nRepeatMakes))
        << test.name;
  }
}

TEST_F(CPictureWindowTest, APreviewDrawsTheCopiesMarkedWithTheRectangleAndNeverWritesTheFile) {
  const auto path = Open();
  SelectLineByKeys(LINE);
  SetFields({"0", "0", "0", "159", "0", "167", "1000"});  // both zero: no request, no preview
  EXPECT_EQ(StatusText(STATUS_COPIES), "");
  EXPECT_TRUE(Frame().GetView().GetMarks().outlines.empty());
  const char* const typed[] = {"1", "12", "128"};
  for (const char* text : typed) SetText(IDC_X_OFFSET, text);
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 1,000 copies");
  ASSERT_EQ(Frame().GetView().GetMarks().outlines.size(), 1u);
  EXPECT_EQ(ReadPicture(path), BOX_PICTURE);
  EXPECT_EQ(m_pDlg->GetCommandList().GetCommandCount(), 6);
  EXPECT_TRUE(m_messages.empty());
  // A field that fails a check ends the preview without a word or a focus move.
  QWidget* field = FocusControl(IDC_MAX_X);
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_0);
  EXPECT_EQ(GetText(IDC_MAX_X), "1590");
  EXPECT_EQ(StatusText(STATUS_COPIES), "");
  EXPECT_EQ(GetFocusId(), IDC_MAX_X);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(CPictureWindowTest, AFillThatChangesNothingSaysWhy) {
  // The fill starts on the line's blue pixel.
  const PictureBytes bytes = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x02, 0xF8, 0x10, 0x05, 0xFF};
  Open(bytes);
  SelectLineByKeys(3);
  EXPECT_EQ(StatusText(STATUS_NOTE), "The fill changes nothing: it starts on a blue pixel, not a white one");
  SelectLineByKeys(1);
  EXPECT_EQ(StatusText(STATUS_NOTE), "");
}

TEST_F(CPictureWindowTest, DrawUpToTheSelectedCommandShowsThePictureAsItStoodThen) {
  Open();
  SelectLineByKeys(BOX);
  Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_DRAW_UP_TO_SELECTED, 0));
  ASSERT_TRUE(Frame().IsDrawingUpToSelected());
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens, BOX);
  EXPECT_EQ(Frame().GetScene().screens.visual, screens.visual);
  EXPECT_EQ(GrabUnmarked().pixel(0x20 * 4, 0x30 * 2), AgiColour(15));  // the fill is not drawn yet
}

TEST_F(CPictureWindowTest, ClosingHidesTheWindowAndF2InEitherWindowShowsItWithoutTheFocus) {
  Open();
  SelectLineByKeys(LINE);
  QWidget* field = FocusControl(IDC_MIN_Y);
  FrameWidget()->close();
  ASSERT_FALSE(FrameWidget()->isVisible());
  QTest::keyClick(field, Qt::Key_F2);
  EXPECT_TRUE(FrameWidget()->isVisible());
  QTest::qWait(50);
  EXPECT_TRUE(m_window->isActiveWindow());
  EXPECT_EQ(GetFocusId(), IDC_MIN_Y);
  EXPECT_EQ(GetText(IDC_MIN_Y), "0");
  QTest::keyClick(FrameWidget(), Qt::Key_F2);
  EXPECT_TRUE(FrameWidget()->isVisible());
}

TEST_F(CPictureWindowTest, ExportWritesTheVisibleScreensAtTheZoomThroughTheChooser) {
  Open();
  PictureScreens screens;
  RenderPicture(m_pDlg->GetCommandList(), screens);
  struct Case {
    Qt::Key key;
    int nWidth, nHeight;
  };
  const Case cases[] = {{Qt::Key_V, 640, 336}, {Qt::Key_B, 1280, 336}};
  for (const Case& test : cases) {
    QTest::keyClick(FrameWidget(), test.key);
    const auto chosen = m_folder / ("export-" + std::to_string(test.nWidth));
    m_chooserAnswer = chosen.string();
    Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT_IMAGE, 0));
    EXPECT_EQ(StatusText(STATUS_NOTE), "The image was saved as " + chosen.string() + ".png.");
    IndexedPng png;
    std::string error;
    ASSERT_TRUE(ReadIndexedPng(chosen.string() + ".png", png, error)) << error;
    ASSERT_EQ(png.nWidth, test.nWidth);
    ASSERT_EQ(png.nHeight, test.nHeight);
    ASSERT_EQ(png.palette.size(), 16u);
    for (int y = 0; y < png.nHeight; y += 7) {
      for (int x = 0; x < png.nWidth; x += 5) {
        const int nPictureX = (x / 4) % SCREEN_WIDTH;
        const auto& screen = x / 4 < SCREEN_WIDTH ? screens.visual : screens.priority;
        ASSERT_EQ(png.indices[static_cast<std::size_t>(y * png.nWidth + x)],
                  screen[static_cast<std::size_t>((y / 2) * SCREEN_WIDTH + nPictureX)])
            << x << "," << y;
      }
    }
  }
  ASSERT_EQ(m_chooserRequests.size(), 2u);
  EXPECT_EQ(m_chooserRequests[0].filters.front().second, "*.png");
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(CPictureWindowTest, ExportWithNoPictureShownAsksNothingAndSaysSo) {
  const auto chosen = m_folder / "nothing.png";
  m_chooserAnswer = chosen.string();
  Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT_IMAGE, 0));
  EXPECT_EQ(StatusText(STATUS_NOTE), NOTHING_TO_EXPORT_TEXT);
  EXPECT_TRUE(m_chooserRequests.empty());
  EXPECT_FALSE(std::filesystem::exists(chosen));
  Open();
  Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT_IMAGE, 0));
  EXPECT_EQ(StatusText(STATUS_NOTE), "The image was saved as " + chosen.string() + ".");
  EXPECT_TRUE(std::filesystem::exists(chosen));
}

TEST_F(CPictureWindowTest, F1InThePictureWindowShowsTheHelpThatNamesF2) {
  QTest::keyClick(FrameWidget(), Qt::Key_F1);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], QUORVEL_HELP_TEXT);
  EXPECT_NE(m_messages[0].find("F2 shows it again"), std::string::npos);
}

// The View menu as the window shows it: the screens and the zooms are
// choices with radio marks, one of each chosen, and drawing up to the
// selected command is a check item from the start, on or off.
TEST_F(CPictureWindowTest, TheViewMenuMarksItsChoicesAsChoicesAndItsSwitchAsACheck) {
  Open();
  QMenuBar* bar = AfxGetWidget(&Frame())->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* view = nullptr;
  for (QAction* menu : bar->actions()) {
    if (menu->text() == "&View") view = menu->menu();
  }
  ASSERT_NE(view, nullptr);
  const auto action = [&](const QString& start) -> QAction* {
    for (QAction* item : view->actions()) {
      if (item->text().startsWith(start)) return item;
    }
    return nullptr;
  };
  const auto isChoice = [](QAction* item) {
    return item->isCheckable() && item->actionGroup() != nullptr && item->actionGroup()->isExclusive();
  };
  const char* const screens[] = {"&Visual Screen", "&Priority Screen", "&Both Screens"};
  const char* const zooms[] = {"Zoom &1", "Zoom &2", "Zoom &3", "Zoom &4"};
  for (const auto* group : {&screens[0], &zooms[0]}) {
    const std::size_t nCount = group == &screens[0] ? std::size(screens) : std::size(zooms);
    int nChecked = 0;
    for (std::size_t i = 0; i < nCount; ++i) {
      QAction* item = action(group[i]);
      ASSERT_NE(item, nullptr) << group[i];
      EXPECT_TRUE(isChoice(item)) << group[i];
      EXPECT_EQ(item->actionGroup(), action(group[0])->actionGroup()) << group[i];
      nChecked += item->isChecked();
    }
    EXPECT_EQ(nChecked, 1) << group[0];
  }
  EXPECT_NE(action("&Visual Screen")->actionGroup(), action("Zoom &1")->actionGroup());
  QAction* upTo = action("&Draw up to the selected command");
  ASSERT_NE(upTo, nullptr);
  EXPECT_TRUE(upTo->isCheckable());
  EXPECT_FALSE(upTo->isChecked());
  EXPECT_EQ(upTo->actionGroup(), nullptr);
  for (const char* plain : {"Zoom &In", "Zoom &Out"}) EXPECT_FALSE(action(plain)->isCheckable()) << plain;
  // A choice made through the menu moves the mark; the switch turns on.
  action("&Both Screens")->trigger();
  EXPECT_TRUE(action("&Both Screens")->isChecked());
  EXPECT_FALSE(action("&Visual Screen")->isChecked());
  upTo->trigger();
  EXPECT_TRUE(upTo->isChecked());
  EXPECT_TRUE(Frame().IsDrawingUpToSelected());
}

// The pointer's text is of the picture shown: another Open clears it, and a
// file that is no picture shows none, wherever the pointer rests.
TEST_F(CPictureWindowTest, AfterAFileThatIsNoPictureTheStatusBarShowsNoPointer) {
  Open();
  QTest::mouseMove(ViewWidget(), QPoint(80 * 4 + 1, 5 * 2 + 1));
  ASSERT_NE(Frame().GetStatusText(STATUS_POINTER), "");
  m_pDlg->OpenPicture(WritePicture("notes.txt", {0x41, 0x42, 0x43}).string());
  EXPECT_EQ(Frame().GetStatusText(STATUS_POINTER), "");
  QTest::mouseMove(ViewWidget(), QPoint(10, 10));
  EXPECT_EQ(Frame().GetStatusText(STATUS_POINTER), "");
  Open();
  EXPECT_EQ(Frame().GetStatusText(STATUS_POINTER), "");
}

TEST_F(CPictureWindowTest, FileMenuClosesAndEditMenuWaitsForItsCommands) {
  CMenu* pMenu = Frame().GetMenu();
  ASSERT_NE(pMenu, nullptr);
  ASSERT_EQ(pMenu->GetMenuItemCount(), 3);
  EXPECT_EQ(pMenu->GetMenuItemText(0), "&File");
  EXPECT_EQ(pMenu->GetMenuItemText(1), "&Edit");
  EXPECT_EQ(pMenu->GetMenuItemText(2), "&View");
  EXPECT_TRUE(pMenu->GetSubMenu(1)->GetMenuState(0) & MF_GRAYED);
  Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_CLOSE_PICTURE, 0));
  EXPECT_FALSE(FrameWidget()->isVisible());
}

}  // namespace
