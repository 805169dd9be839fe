// A pair of windows placed by a rule of the caller's: both take the places
// the rule gives once the first is shown, the second without the keyboard;
// a move by someone else in the first seconds puts them back; the user's
// first key or click leaves them to the user.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/windows/frame_wnd.h"
#include "platform/windows/image_view.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/window_pair.h"

namespace {

PlacementRect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

class CWindowPairTest : public ::testing::Test {
protected:
  void SetUp() override { CreatePair(); }
  // A new pair of hidden windows, 300 × 200 and 160 × 100 inside, the second owned by the first.
  void CreatePair() {
    m_views.clear();
    m_pSecond.reset();
    m_pFirst = std::make_unique<CFrameWnd>();
    m_pSecond = std::make_unique<CFrameWnd>();
    ASSERT_TRUE(m_pFirst->Create("First"));
    ASSERT_TRUE(m_pSecond->Create("Second", m_pFirst.get()));
    for (CFrameWnd* frame : {m_pFirst.get(), m_pSecond.get()}) {
      const int nWidth = frame == m_pFirst.get() ? 300 : 160;
      const int nHeight = frame == m_pFirst.get() ? 200 : 100;
      CImageView& view = *m_views.emplace_back(std::make_unique<CImageView>());
      ASSERT_TRUE(view.Create(*frame));
      view.SetImage({nWidth, nHeight, std::vector<std::uint8_t>(std::size_t(nWidth) * nHeight, 0)},
                    std::array<std::uint32_t, 1>{0});
      frame->RecalcLayout();
    }
    m_firstWindow = AfxGetWidget(m_pFirst.get());
    m_secondWindow = AfxGetWidget(m_pSecond.get());
  }
  // The first window's place, the second right of it, or below when m_bStacked.
  WindowPairRule Rule() {
    return [this](const PlacementRect& workArea, PlacementSize firstSize) {
      m_asked.push_back({workArea, firstSize});
      const PlacementRect first = {40, 30, firstSize.width, firstSize.height};
      const QSize second = m_secondWindow->frameGeometry().size();
      const PlacementRect beside = {first.left + first.width + 8, first.top, second.width(), second.height()};
      const PlacementRect below = {first.left, first.top + first.height + 8, second.width(), second.height()};
      return WindowPairPlaces{first, m_bStacked ? below : beside};
    };
  }
  bool PairIsWhereTheRuleSays() {
    const QRect first = m_firstWindow->frameGeometry();
    const QPoint second = m_secondWindow->frameGeometry().topLeft();
    const QPoint expected = m_bStacked ? QPoint(40, 30 + first.height() + 8) : QPoint(40 + first.width() + 8, 30);
    return first.topLeft() == QPoint(40, 30) && second == expected;
  }

  struct Request {
    PlacementRect workArea;
    PlacementSize firstSize;
  };

  std::unique_ptr<CFrameWnd> m_pFirst;
  std::unique_ptr<CFrameWnd> m_pSecond;
  std::vector<std::unique_ptr<CImageView>> m_views;
  QWidget* m_firstWindow = nullptr;
  QWidget* m_secondWindow = nullptr;
  bool m_bStacked = false;
  std::vector<Request> m_asked;
};

TEST_F(CWindowPairTest, BothTakeTheRulesPlacesAndTheSecondShowsOnceTheFirstDoesWithoutTheKeyboard) {
  for (const bool bStacked : {false, true}) {
    SCOPED_TRACE(bStacked ? "one above the other" : "side by side");
    m_bStacked = bStacked;
    m_asked.clear();
    CreatePair();
    ASSERT_TRUE(ShowWindowPair(*m_pFirst, *m_pSecond, Rule()));
    EXPECT_TRUE(PairIsWhereTheRuleSays()) << "placed before the show, so that the first shows there";
    QTest::qWait(50);
    EXPECT_FALSE(m_pSecond->IsWindowVisible()) << "shown before the first";
    m_pFirst->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_firstWindow));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pSecond->IsWindowVisible(); }));
    EXPECT_TRUE(PairIsWhereTheRuleSays());
    QTest::qWait(100);
    EXPECT_TRUE(m_firstWindow->isActiveWindow()) << "the second window took the keyboard";
    ASSERT_FALSE(m_asked.empty());
    EXPECT_EQ(m_asked.back().workArea, RectOf(m_firstWindow->screen()->availableGeometry()));
    const QSize firstSize = m_firstWindow->frameGeometry().size();
    EXPECT_EQ(m_asked.back().firstSize, (PlacementSize{firstSize.width(), firstSize.height()}));
  }
}

TEST_F(CWindowPairTest, AMoveByAnotherInTheFirstSecondsPutsThePairBackUntilTheUserActs) {
  ASSERT_TRUE(ShowWindowPair(*m_pFirst, *m_pSecond, Rule()));
  m_pFirst->ShowWindow(SW_SHOW);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pSecond->IsWindowVisible(); }));
  m_firstWindow->move(200, 150);  // as a window manager that places new windows itself
  EXPECT_TRUE(QTest::qWaitFor([&] { return PairIsWhereTheRuleSays(); }, 1000)) << "the pair was left moved";
  m_secondWindow->move(500, 400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return PairIsWhereTheRuleSays(); }, 1000)) << "the pair was left moved";

  QTest::mouseClick(m_secondWindow, Qt::LeftButton);
  m_firstWindow->move(200, 150);
  QTest::qWait(300);
  EXPECT_EQ(m_firstWindow->frameGeometry().topLeft(), QPoint(200, 150)) << "the placement went on after a click";
}

TEST_F(CWindowPairTest, WithoutWindowsThereIsNoPair) {
  CFrameWnd unattached;
  EXPECT_FALSE(ShowWindowPair(unattached, *m_pSecond, Rule()));
  EXPECT_FALSE(ShowWindowPair(*m_pFirst, unattached, Rule()));
  EXPECT_TRUE(m_asked.empty());
}

}  // namespace
