// List boxes on a real window: lines added one by one or taken from a line
// source of up to MAX_LIST_LINES, painted only where they show; the keys and
// the mouse, one line at a time and with extended selection; the messages
// that the program reads and sets the selection with; and LBN_SELCHANGE for
// the user's changes only. What the program never reads (a line's text, the
// line at the top) the tests read from the widget.

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/list_box_widget.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

CListBoxWidget* WidgetOf(CListBox& list) { return dynamic_cast<CListBoxWidget*>(AfxGetWidget(&list)); }

// "Line N" for any N, counting what the list asks for.
class CNumberedLines : public CListLineSource {
public:
  std::string GetLineText(std::int32_t nLine) const override {
    ++m_nAsked;
    m_nHighestAsked = std::max(m_nHighestAsked, nLine);
    m_nLowestAsked = std::min(m_nLowestAsked, nLine);
    return "Line " + std::to_string(nLine);
  }
  void Forget() const {
    m_nAsked = 0;
    m_nHighestAsked = -1;
    m_nLowestAsked = MAX_LIST_LINES;
  }
  mutable int m_nAsked = 0;
  mutable std::int32_t m_nHighestAsked = -1;
  mutable std::int32_t m_nLowestAsked = MAX_LIST_LINES;
};

using CListBoxTest = CFormTest;

TEST_F(CListBoxTest, AddsInOrderAndAnswersTheCountTheTextsAndTheSelection) {
  CListBox& list = m_dlg->m_linesList;
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  const char* lines[] = {"zebra", "apple", "mango"};  // kept in the order added, not sorted
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, Text(lines[i])), i);
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WidgetOf(list)->LineText(i), lines[i]);
  EXPECT_EQ(WidgetOf(list)->LineText(3), std::nullopt);

  struct Case {
    WPARAM index;
    LRESULT result;
    LRESULT selected;
  };
  const Case cases[] = {
      {1, 1, 1},
      {2, 2, 2},
      {3, LB_ERR, LB_ERR},                            // past the end clears the selection
      {0, 0, 0},
      {static_cast<WPARAM>(-1), LB_ERR, LB_ERR},      // -1 clears it
  };
  for (const Case& test : cases) {
    EXPECT_EQ(list.SendMessage(LB_SETCURSEL, test.index), test.result) << static_cast<int>(test.index);
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), test.selected) << static_cast<int>(test.index);
  }
  list.SendMessage(LB_SETCURSEL, 1);
  EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, Text("kiwi")), 3);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1) << "adding a line keeps the selection";
  EXPECT_TRUE(list.SetLineSource(nullptr)) << "empties the box for lines added anew";
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(m_dlg->m_nSelChanges, 0) << "the program's changes raised notifications";
}

TEST_F(CListBoxTest, OnlyTheUsersChangesRaiseLbnSelchange) {
  CListBox& list = m_dlg->m_linesList;
  for (const char* line : {"one", "two", "three"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
  CListBoxWidget* view = WidgetOf(list);
  ASSERT_NE(view, nullptr);

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->LineRect(1).center());
  EXPECT_EQ(m_dlg->m_nSelChanges, 1);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->LineRect(1).center());
  EXPECT_EQ(m_dlg->m_nSelChanges, 1) << "the same line again changes nothing";

  list.SendMessage(LB_SETCURSEL, 2);
  EXPECT_EQ(m_dlg->m_nSelChanges, 1);

  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);

  // A click below the last line changes nothing.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 2));
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);
  EXPECT_EQ(CWnd::GetFocus(), &list);
}

TEST_F(CListBoxTest, ADoubleClickOnALineSelectsItAndRaisesLbnDblclk) {
  CListBox& list = m_dlg->m_linesList;
  for (const char* line : {"one", "two", "three"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
  CListBoxWidget* view = WidgetOf(list);
  ASSERT_NE(view, nullptr);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->LineRect(2).center());
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 2);
  EXPECT_EQ(m_dlg->m_nSelChanges, 1);
  EXPECT_EQ(m_dlg->m_nDoubleClicks, 1);
  // Below the last line, or with the right button, it is no double click on a line.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 2));
  QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, view->LineRect(0).center());
  EXPECT_EQ(m_dlg->m_nDoubleClicks, 1);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 2);
}

TEST_F(CListBoxTest, HomeOrDownWithNoSelectionSelectsTheFirstLine) {
  CListBox& list = m_dlg->m_linesList;
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down}) {
    list.SetLineSource(nullptr);
    for (const char* line : {"one", "two"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
    QTest::keyClick(Focus(IDC_LINES), key);
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 0) << key;
  }
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
}

TEST_F(CListBoxTest, SelectedLinesAreHighlightedAcrossTheWholeRowAndTheOthersShowTheBase) {
  CListBox& list = m_dlg->m_linesList;
  for (const char* line : {"one", "two", "three"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
  list.SendMessage(LB_SETCURSEL, 1);
  CListBoxWidget* view = WidgetOf(list);
  ASSERT_NE(view, nullptr);
  const QImage shown = view->viewport()->grab().toImage();
  const int x = view->viewport()->width() - 2;  // right of any text
  EXPECT_EQ(shown.pixelColor(x, view->LineRect(1).center().y()), view->palette().color(QPalette::Highlight));
  EXPECT_EQ(shown.pixelColor(x, view->LineRect(0).center().y()), view->palette().color(QPalette::Base));
  EXPECT_EQ(shown.pixelColor(x, view->LineRect(2).center().y()), view->palette().color(QPalette::Base));
}

class CListsTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dlg = std::make_unique<CListsDlg>();
    ASSERT_TRUE(m_dlg->Create(IDD_LISTS));
    ASSERT_NE(WaitForActiveWindow("Lists Test"), nullptr);
  }
  void TearDown() override {
    m_dlg.reset();
    QTest::qWait(1);
  }
  // Shows the source's lines in the list, nCount of them.
  CListBoxWidget* Show(CListBox& list, std::int32_t nCount) {
    EXPECT_TRUE(list.SetLineSource(&m_source));
    EXPECT_EQ(list.SendMessage(LB_SETCOUNT, static_cast<WPARAM>(nCount)), 0);
    list.SetFocus();
    return WidgetOf(list);
  }
  void Click(CListBox& list, std::int32_t nLine, Qt::KeyboardModifiers modifiers = {}) {
    CListBoxWidget* view = WidgetOf(list);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->LineRect(nLine).center());
  }

  std::unique_ptr<CListsDlg> m_dlg;
  CNumberedLines m_source;
};

TEST_F(CListsTest, ASourceOfTheMostLinesIsShownAskingOnlyForTheLinesInView) {
  CListBox& list = m_dlg->m_singleList;
  CListBoxWidget* view = Show(list, MAX_LIST_LINES);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), MAX_LIST_LINES);
  const int nPage = view->viewport()->height() / view->LineRect(0).height();

  m_source.Forget();
  view->viewport()->repaint();
  EXPECT_GT(m_source.m_nAsked, 0);
  EXPECT_LE(m_source.m_nAsked, nPage + 1);
  EXPECT_LE(m_source.m_nHighestAsked, nPage);

  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), MAX_LIST_LINES - 1);
  EXPECT_EQ(view->TopLine(), MAX_LIST_LINES - nPage);
  m_source.Forget();
  view->viewport()->repaint();
  EXPECT_LE(m_source.m_nAsked, nPage + 1);
  EXPECT_GE(m_source.m_nLowestAsked, MAX_LIST_LINES - nPage - 1);
  EXPECT_EQ(view->verticalScrollBar()->maximum(), MAX_LIST_LINES - nPage);

  QTest::keyClick(view, Qt::Key_PageUp);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), MAX_LIST_LINES - nPage);
  EXPECT_EQ(view->LineText(MAX_LIST_LINES - 1), "Line 2147483646");
  EXPECT_EQ(m_dlg->m_nSingleChanges, 2);
}

struct KeyCase {
  std::int32_t nFrom;  // -1: nothing selected
  Qt::Key key;
  std::int32_t nExpected;
};

TEST_F(CListsTest, KeysMoveTheSelectionAndScrollItIntoView) {
  CListBox& list = m_dlg->m_singleList;
  CListBoxWidget* view = Show(list, 100);
  ASSERT_NE(view, nullptr);
  const std::int32_t nPage = view->viewport()->height() / view->LineRect(0).height();
  const KeyCase cases[] = {
      {-1, Qt::Key_Down, 0},         {-1, Qt::Key_Home, 0},
      {-1, Qt::Key_End, 99},         {0, Qt::Key_Up, 0},
      {5, Qt::Key_Up, 4},            {5, Qt::Key_Down, 6},
      {99, Qt::Key_Down, 99},        {50, Qt::Key_Home, 0},
      {10, Qt::Key_PageDown, 10 + nPage - 1},
      {30, Qt::Key_PageUp, 30 - nPage + 1},
      {2, Qt::Key_PageUp, 0},        {98, Qt::Key_PageDown, 99},
  };
  for (const KeyCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.nFrom << " key " << test.key);
    list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(test.nFrom));
    QTest::keyClick(view, test.key);
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), test.nExpected);
    const std::int32_t nTop = view->TopLine();
    EXPECT_LE(nTop, test.nExpected);
    EXPECT_GT(nTop + nPage, test.nExpected) << "the selected line is out of view";
  }
}

TEST_F(CListsTest, SetCountKeepsTheTopLineClearsTheSelectionAndAddedLinesNeedNoSource) {
  CListBox& list = m_dlg->m_singleList;
  CListBoxWidget* view = Show(list, 1000);
  list.SendMessage(LB_SETCURSEL, 500);
  const std::int32_t nTop = view->TopLine();
  ASSERT_GT(nTop, 0);
  EXPECT_EQ(list.SendMessage(LB_SETCOUNT, 2000), 0);
  EXPECT_EQ(view->TopLine(), nTop);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(list.SendMessage(LB_SETTOPINDEX, 0), 0);
  EXPECT_EQ(view->TopLine(), 0);
  EXPECT_EQ(list.SendMessage(LB_SETTOPINDEX, 2000), LB_ERR);
  EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, Text("no")), LB_ERR) << "the source holds the lines";
  EXPECT_EQ(list.SendMessage(LB_SETCOUNT, static_cast<WPARAM>(-2)), LB_ERR);

  EXPECT_TRUE(list.SetLineSource(nullptr));
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(list.SendMessage(LB_SETCOUNT, 5), LB_ERR) << "added lines have their own count";
  EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, Text("yes")), 0);
  EXPECT_EQ(m_dlg->m_nSingleChanges, 0);
  CListBox unattached;
  EXPECT_FALSE(unattached.SetLineSource(&m_source));
}

struct GestureStep {
  const char* what;
  bool bKey;
  std::int32_t nLineOrKey;  // the line clicked, or the Qt key
  Qt::KeyboardModifiers modifiers;
  std::vector<ListLineRange> expected;
  std::int32_t nAnchor, nCaret;
  int nChanges;  // LBN_SELCHANGE so far
};

TEST_F(CListsTest, ExtendedSelectionFollowsShiftAndCtrlFromTheAnchor) {
  CListBox& list = m_dlg->m_extendedList;
  CListBoxWidget* view = Show(list, 20);
  ASSERT_NE(view, nullptr);
  const GestureStep steps[] = {
      {"click 3", false, 3, {}, {{3, 3}}, 3, 3, 1},
      {"Shift+click 6", false, 6, Qt::ShiftModifier, {{3, 6}}, 3, 6, 2},
      {"Shift+click 1", false, 1, Qt::ShiftModifier, {{1, 3}}, 3, 1, 3},
      {"Shift+Down", true, Qt::Key_Down, Qt::ShiftModifier, {{2, 3}}, 3, 2, 4},
      {"Shift+Down", true, Qt::Key_Down, Qt::ShiftModifier, {{3, 3}}, 3, 3, 5},
      {"Shift+Down", true, Qt::Key_Down, Qt::ShiftModifier, {{3, 4}}, 3, 4, 6},
      {"Ctrl+click 9", false, 9, Qt::ControlModifier, {{3, 4}, {9, 9}}, 9, 9, 7},
      {"Ctrl+click 10", false, 10, Qt::ControlModifier, {{3, 4}, {9, 10}}, 10, 10, 8},
      {"Ctrl+click 9", false, 9, Qt::ControlModifier, {{3, 4}, {10, 10}}, 9, 9, 9},
      {"Ctrl+Down moves only the caret", true, Qt::Key_Down, Qt::ControlModifier, {{3, 4}, {10, 10}}, 9, 10, 9},
      {"Ctrl+Shift+click 12", false, 12, Qt::ControlModifier | Qt::ShiftModifier, {{3, 4}, {9, 12}}, 9, 12, 10},
      {"Shift+End", true, Qt::Key_End, Qt::ShiftModifier, {{9, 19}}, 9, 19, 11},
      {"Up", true, Qt::Key_Up, {}, {{18, 18}}, 18, 18, 12},
      {"Ctrl+Space", true, Qt::Key_Space, Qt::ControlModifier, {}, 18, 18, 13},
      {"Shift+Home", true, Qt::Key_Home, Qt::ShiftModifier, {{0, 18}}, 18, 0, 14},
      {"click 5", false, 5, {}, {{5, 5}}, 5, 5, 15},
      {"click 5 again", false, 5, {}, {{5, 5}}, 5, 5, 15},
  };
  for (const GestureStep& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.bKey) {
      QTest::keyClick(view, static_cast<Qt::Key>(step.nLineOrKey), step.modifiers);
    } else {
      Click(list, step.nLineOrKey, step.modifiers);
    }
    EXPECT_EQ(list.GetSelectedRanges(), step.expected);
    EXPECT_EQ(list.SendMessage(LB_GETANCHORINDEX), step.nAnchor);
    EXPECT_EQ(view->Selection().GetCaret(), step.nCaret);
    EXPECT_EQ(m_dlg->m_nExtendedChanges, step.nChanges);
  }
  EXPECT_EQ(m_dlg->m_nSingleChanges, 0);
}

TEST_F(CListsTest, DraggingExtendsFromTheLinePressedOn) {
  CListBox& list = m_dlg->m_extendedList;
  CListBoxWidget* view = Show(list, 20);
  ASSERT_NE(view, nullptr);
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->LineRect(2).center());
  QMouseEvent move(QEvent::MouseMove, QPointF(view->LineRect(5).center()), view->viewport()->mapToGlobal(view->LineRect(5).center()),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->LineRect(5).center());
  EXPECT_EQ(list.GetSelectedRanges(), (std::vector<ListLineRange>{{2, 5}}));
  EXPECT_EQ(list.SendMessage(LB_GETANCHORINDEX), 2);
  EXPECT_EQ(m_dlg->m_nExtendedChanges, 2);
}

TEST_F(CListsTest, TheProgramReadsAndSetsAnExtendedSelectionWithoutNotifications) {
  CListBox& list = m_dlg->m_extendedList;
  CListBoxWidget* view = Show(list, MAX_LIST_LINES);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  EXPECT_TRUE(list.GetSelectedRanges().empty());
  EXPECT_EQ(list.SendMessage(LB_SELITEMRANGEEX, 4, 7), 0);
  EXPECT_EQ(list.SendMessage(LB_SELITEMRANGEEX, 10, MAX_LIST_LINES - 1), 0);
  EXPECT_EQ(list.SendMessage(LB_GETANCHORINDEX), 10);
  EXPECT_EQ(view->Selection().GetCaret(), MAX_LIST_LINES - 1);
  EXPECT_EQ(list.SendMessage(LB_SELITEMRANGEEX, 6, 5), 0);  // backwards: deselects 5 and 6
  EXPECT_EQ(list.GetSelectedRanges(), (std::vector<ListLineRange>{{4, 4}, {7, 7}, {10, MAX_LIST_LINES - 1}}));
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), MAX_LIST_LINES - 1) << "the caret line";

  EXPECT_EQ(list.SendMessage(LB_SETCURSEL, 3), 3);
  EXPECT_EQ(list.GetSelectedRanges(), (std::vector<ListLineRange>{{3, 3}}));
  EXPECT_EQ(list.SendMessage(LB_SETANCHORINDEX, 1), 0);
  EXPECT_EQ(list.SendMessage(LB_SETCARETINDEX, 3), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 3);
  QTest::keyClick(WidgetOf(list), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(list.GetSelectedRanges(), (std::vector<ListLineRange>{{1, 4}})) << "Shift extends from the anchor set";
  EXPECT_EQ(m_dlg->m_nExtendedChanges, 1);

  EXPECT_EQ(list.SendMessage(LB_SETCURSEL, 8), 8);
  EXPECT_EQ(list.GetSelectedRanges(), (std::vector<ListLineRange>{{8, 8}}));
  EXPECT_EQ(list.SendMessage(LB_SELITEMRANGEEX, 0, MAX_LIST_LINES), LB_ERR) << "past the end";
  EXPECT_EQ(m_dlg->m_singleList.SendMessage(LB_SELITEMRANGEEX, 0, 1), LB_ERR) << "one line at a time";
  EXPECT_EQ(m_dlg->m_nExtendedChanges, 1);
}

}  // namespace
