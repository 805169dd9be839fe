// Frame windows: the menu bar sending commands with its checks and grey
// items, accelerators, status parts, timers, close hiding and showing without
// the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/windows/frame_wnd.h"
#include "platform/windows/image_view.h"
#include "platform/core/messages.h"
#include "platform/windows/status_part_widget.h"
#include "platform/windows/test_seams.h"

namespace {

constexpr UINT ID_ONE = 100, ID_TWO = 101, ID_GREY = 102;
constexpr std::array<ACCEL, 2> KEYS{{{0, 'T', ID_TWO}, {FCONTROL, VK_OEM_PLUS, ID_ONE}}};

class CTestFrame : public CFrameWnd {
public:
  const CMessageMap* GetMessageMap() const override {
    static const CMessageMap map(CFrameWnd::GetMessageMap(),
                                 {
                                     OnCommand<CTestFrame>(ID_ONE, &CTestFrame::OnOne),
                                     OnCommand<CTestFrame>(ID_TWO, &CTestFrame::OnTwo),
                                     OnMessage<CTestFrame>(WM_TIMER, &CTestFrame::OnTimer),
                                 });
    return &map;
  }
  std::vector<UINT> m_commands;
  std::vector<UINT_PTR> m_timers;

private:
  void OnOne() { m_commands.push_back(ID_ONE); }
  void OnTwo() { m_commands.push_back(ID_TWO); }
  void OnTimer(UINT_PTR nIDEvent) { m_timers.push_back(nIDEvent); }
};

class CFrameWndTest : public ::testing::Test {
protected:
  void SetUp() override {
    CMenu* pFile = m_menu.AppendPopup("&File");
    pFile->AppendMenu(MF_STRING, ID_ONE, "&One\tCtrl++");
    pFile->AppendMenu(MF_SEPARATOR);
    pFile->AppendMenu(MF_STRING | MF_GRAYED, ID_GREY, "&Grey");
    CMenu* pView = m_menu.AppendPopup("&View");
    pView->AppendMenu(MF_STRING | MF_CHECKED, ID_TWO, "&Two\tT");
    ASSERT_TRUE(m_frame.Create("Frame"));
    m_frame.SetMenu(&m_menu);
    m_frame.SetAccelerators(KEYS);
    ASSERT_TRUE(m_view.Create(m_frame));
    const int weights[] = {1, 2, 0};
    ASSERT_TRUE(m_frame.CreateStatusBar(weights));
    m_window = AfxGetWidget(&m_frame);
    ASSERT_NE(m_window, nullptr);
  }
  QAction* ActionNamed(const QString& text) {
    for (QAction* action : m_window->findChildren<QAction*>()) {
      if (action->text().startsWith(text)) return action;
    }
    return nullptr;
  }

  CMenu m_menu;
  CTestFrame m_frame;
  CImageView m_view;
  QWidget* m_window = nullptr;
};

TEST_F(CFrameWndTest, MenuItemsSendTheirCommandsAndShowChecksAndGreyItems) {
  ASSERT_NE(m_window->findChild<QMenuBar*>(), nullptr);
  QAction* one = ActionNamed("&One");
  QAction* two = ActionNamed("&Two");
  QAction* grey = ActionNamed("&Grey");
  ASSERT_TRUE(one && two && grey);
  EXPECT_TRUE(two->isChecked());
  EXPECT_FALSE(grey->isEnabled());
  one->trigger();
  two->trigger();
  EXPECT_EQ(m_frame.m_commands, (std::vector<UINT>{ID_ONE, ID_TWO}));

  EXPECT_EQ(m_menu.CheckMenuItem(ID_TWO, MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(m_menu.EnableMenuItem(ID_GREY, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(m_menu.CheckMenuItem(999, MF_CHECKED), static_cast<UINT>(-1));
  m_frame.DrawMenuBar();
  EXPECT_FALSE(two->isChecked());
  EXPECT_TRUE(grey->isEnabled());
}

TEST_F(CFrameWndTest, AcceleratorsSendTheirCommands) {
  m_frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  QTest::keyClick(m_window, Qt::Key_T);
  QTest::keyClick(m_window, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(m_window, Qt::Key_X);  // in no table
  EXPECT_EQ(m_frame.m_commands, (std::vector<UINT>{ID_TWO, ID_ONE}));
}

TEST_F(CFrameWndTest, StatusPartsHoldTextsAndWarnings) {
  m_frame.SetStatusText(0, "left");
  m_frame.SetStatusText(2, "second row");
  m_frame.SetStatusWarning(1, true);
  EXPECT_EQ(m_frame.GetStatusText(0), "left");
  EXPECT_EQ(m_frame.GetStatusText(2), "second row");
  EXPECT_EQ(m_frame.GetStatusText(3), "");  // no such part
  EXPECT_TRUE(m_frame.IsStatusWarning(1));
  EXPECT_FALSE(m_frame.IsStatusWarning(0));
}

TEST_F(CFrameWndTest, WeightsPlaceStatusPartsInRows) {
  // One row of two, a row that the next part shares, and a row of its own.
  const int weights[] = {1, 3, -1, 1, 0};
  ASSERT_TRUE(m_frame.CreateStatusBar(weights));
  const char* const texts[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) m_frame.SetStatusText(i, texts[i]);
  m_frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  std::vector<QRect> parts;
  for (const char* text : texts) {
    CStatusPartWidget* part = nullptr;
    for (CStatusPartWidget* candidate : m_window->findChildren<CStatusPartWidget*>()) {
      if (candidate->Text() == text) part = candidate;
    }
    ASSERT_NE(part, nullptr) << text;
    parts.push_back(part->geometry());
  }
  EXPECT_EQ(parts[0].y(), parts[1].y());
  EXPECT_GT(parts[2].y(), parts[1].y());
  EXPECT_EQ(parts[2].y(), parts[3].y());
  EXPECT_GT(parts[4].y(), parts[3].y());
}

CStatusPartWidget* PartShowing(QWidget* window, const char* text) {
  for (CStatusPartWidget* part : window->findChildren<CStatusPartWidget*>()) {
    if (part->Text() == text) return part;
  }
  return nullptr;
}

// Long texts, with and without places between words to break at, a warning
// in bold, and an empty part: the bar stays one line high and the window
// keeps its size; a cut text ends in "…" and is shown whole as a tooltip.
TEST_F(CFrameWndTest, ALongStatusTextIsCutWithAnEllipsisAndShownWholeAsATooltip) {
  m_view.SetImage({300, 20, std::vector<std::uint8_t>(6000, 0)}, std::array<std::uint32_t, 1>{0});
  m_frame.SetStatusText(0, "short");
  m_frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  QApplication::processEvents();
  const QSize before = m_window->size();
  ASSERT_EQ(before.width(), 300);
  const CSize predicted = m_frame.CalcWindowSize({300, 20});
  const struct {
    const char* text;
    bool bWarning;
    bool bCut;
  } cases[] = {
      {"Repeat makes 2,147,483,647 copies, and the picture would then be far larger than the 65,535 bytes "
       "that a game can hold for one picture",
       false, true},
      {"/a/very/long/folder/name/without/any/space/in/it/where/the/export/of/the/picture/went/picture.001.png", false,
       true},
      {"2,147,483,647 copies make a picture of 6,442,450,944 bytes, far more than 65,535", true, true},
      {"", false, false},
      {"short", true, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    m_frame.SetStatusText(0, test.text);
    m_frame.SetStatusWarning(0, test.bWarning);
    QApplication::processEvents();
    CStatusPartWidget* part = PartShowing(m_window, test.text);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(m_window->size(), before) << "the text changed the window's size";
    const CSize now = m_frame.CalcWindowSize({300, 20});
    EXPECT_EQ(QSize(now.cx, now.cy), QSize(predicted.cx, predicted.cy));
    EXPECT_EQ(part->height(), part->Height());
    EXPECT_EQ(part->ShownText().endsWith(QChar(0x2026)), test.bCut) << part->ShownText().toStdString();
    EXPECT_EQ(part->toolTip(), test.bCut ? QString(test.text) : QString());
    EXPECT_LE(part->fontMetrics().horizontalAdvance(part->ShownText()), part->TextRect().width());
  }
}

QSize OuterSizeOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  return {rect.Width(), rect.Height()};
}

// The size asked for before the view changes is the size the window then takes.
TEST_F(CFrameWndTest, CalcWindowSizeForeseesTheOuterSizeAroundAView) {
  m_frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  const struct {
    int nWidth, nHeight;
    const char* status;
  } cases[] = {
      {640, 168, "x 12, y 40: visual 15, priority 4"},
      {320, 168, "x 12, y 40: visual 15, priority 4"},
      {1280, 336, "Repeat makes 2,147,483,647 copies"},
      {160, 84, "Repeat makes 2,147,483,647 copies, and the picture would then be far too large for a game"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.nWidth);
    m_frame.SetStatusText(2, test.status);
    const CSize predicted = m_frame.CalcWindowSize({test.nWidth, test.nHeight});
    m_view.SetImage({test.nWidth, test.nHeight, std::vector<std::uint8_t>(std::size_t(test.nWidth) * test.nHeight, 0)},
                    std::array<std::uint32_t, 1>{0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return OuterSizeOf(m_frame) == QSize(predicted.cx, predicted.cy); }))
        << "predicted " << predicted.cx << " x " << predicted.cy << ", got " << OuterSizeOf(m_frame).width() << " x "
        << OuterSizeOf(m_frame).height();
  }
}

TEST_F(CFrameWndTest, AWindowMovesToAnOuterPositionAndKnowsItsScreensWorkArea) {
  m_frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  m_frame.MoveWindowTo(37, 45);
  CRect rect;
  m_frame.GetWindowRect(&rect);
  EXPECT_EQ(rect.left, 37);
  EXPECT_EQ(rect.top, 45);
  EXPECT_EQ(QSize(rect.Width(), rect.Height()), m_window->frameGeometry().size());
  CRect area;
  m_frame.GetWorkArea(&area);
  const QRect screen = m_window->screen()->availableGeometry();
  EXPECT_EQ(QRect(area.left, area.top, area.Width(), area.Height()), screen);
  CRect viewRect;
  m_view.GetWindowRect(&viewRect);
  EXPECT_EQ(QPoint(viewRect.left, viewRect.top), AfxGetWidget(&m_view)->mapToGlobal(QPoint(0, 0)))
      << "a child's rectangle is in screen pixels too";
  CWnd unattached;
  unattached.GetWorkArea(&area);
  EXPECT_EQ(QRect(area.left, area.top, area.Width(), area.Height()), QGuiApplication::primaryScreen()->availableGeometry());
}

// Where the expected texts come from: Qt's own eliding with the same font.
TEST(FitStatusText, AWholeTextThatFitsOrItsStartWithAnEllipsis) {
  const QFont font;
  const QFontMetrics metrics(font);
  const QString text = "one two three four five six seven eight nine ten";
  const int nWhole = metrics.horizontalAdvance(text);
  const struct {
    QString text;
    int nWidth;
    bool bWhole;
  } cases[] = {
      {text, nWhole + 100, true},
      {text, nWhole, true},
      {text, nWhole - 1, false},
      {text, 60, false},
      {QString(200, 'x'), 60, false},  // a word without breaks is cut too
      {"", 0, true},
      {"", 100, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.nWidth);
    const QString shown = FitStatusText(test.text, font, test.nWidth);
    if (test.bWhole) {
      EXPECT_EQ(shown, test.text);
      continue;
    }
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(test.text.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), test.nWidth);
  }
}

TEST_F(CFrameWndTest, TimersSendWmTimerUntilKilled) {
  EXPECT_EQ(m_frame.SetTimer(7, 10), 7u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame.m_timers.size() >= 2; }, 2000));
  EXPECT_TRUE(m_frame.KillTimer(7));
  EXPECT_FALSE(m_frame.KillTimer(7));
  const std::size_t nSeen = m_frame.m_timers.size();
  QTest::qWait(50);
  EXPECT_EQ(m_frame.m_timers.size(), nSeen);
  EXPECT_EQ(m_frame.m_timers.front(), 7u);
}

TEST_F(CFrameWndTest, ClosingHidesAndShowingWithoutActivationLeavesTheKeyboard) {
  QWidget other;
  other.setWindowTitle("Other");
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  m_frame.ShowWindow(SW_SHOWNOACTIVATE);
  EXPECT_TRUE(m_frame.IsWindowVisible());
  QTest::qWait(100);
  EXPECT_TRUE(other.isActiveWindow());
  m_window->close();
  EXPECT_FALSE(m_frame.IsWindowVisible());
  EXPECT_NE(AfxGetWidget(&m_frame), nullptr);  // hidden, not gone
}

}  // namespace
