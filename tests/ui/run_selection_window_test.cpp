// A run of lines selected in the command list with real keys and clicks:
// Shift+Up/Down and Shift+click extend it from the anchor, Ctrl+click picks
// lines apart, a plain key or click selects one line; the dialog shows the
// run's bytes, guidance and controls, Repeat keeps the run selected, and a
// Shift+click in the picture window selects the run in the list.

#include <QTest>
#include <string>
#include <vector>

#include "document/repeat_guidance.h"
#include "platform/core/messages.h"
#include "platform/windows/list_box.h"
#include "platform/windows/list_box_widget.h"
#include "ui/dialog_rules.h"
#include "ui/picture_frame.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

namespace {

// 0 colour, 1 line, 2 box of corners, 3 colour, 4 fill, 5 pen plot, 6 splatter pen, 7 end.
const PictureBytes PICTURE = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF4, 0x10, 0x20, 0x40, 0x40, 0x20,
                              0x10, 0xF0, 0x02, 0xF8, 0x20, 0x30, 0xFA, 0x50, 0x50, 0xF9, 0x20, 0xFF};

const std::string ONE_COMMAND =
    "To repeat the selected command, fill out the information to the right of the command list box and click "
    "Repeat.";
const std::string NO_COORDINATES = "Commands that do not have x and y coordinates cannot be repeated.";
const std::string END_PICTURE = "The end picture command may not be repeated.";

std::string GroupText(int nCommands) {
  return "To repeat the " + std::to_string(nCommands) +
         " selected commands as one group, fill out the information to the right of the command list box and click "
         "Repeat.";
}

// What the dialog shows after a key or a click in the list.
struct Shown {
  std::vector<ListLineRange> ranges;
  std::string information;
  bool bEnabled;
};

class CRunSelectionTest : public CMainDialogTest {
protected:
  void SetUp() override {
    CMainDialogTest::SetUp();
    m_pDlg->OpenPicture(WritePicture("picture.015", PICTURE).string());
  }
  CListBox& List() { return *dynamic_cast<CListBox*>(m_pDlg->GetDlgItem(IDC_COMMAND_LIST)); }
  CListBoxWidget* ListWidget() { return dynamic_cast<CListBoxWidget*>(GetWidget(IDC_COMMAND_LIST)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(GetWidget(IDC_COMMAND_LIST), key, modifiers);
  }
  void Click(int nLine, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, modifiers, ListWidget()->LineRect(nLine).center());
  }
  void ExpectShown(const Shown& expected) {
    EXPECT_EQ(List().GetSelectedRanges(), expected.ranges);
    EXPECT_EQ(GetText(IDC_INFORMATION), expected.information);
    for (const int nId : REPEAT_CONTROL_IDS) EXPECT_EQ(IsEnabled(nId), expected.bEnabled) << nId;
  }
};

TEST_F(CRunSelectionTest, ShiftUpAndDownExtendTheRunFromItsAnchorAndAPlainKeySelectsOneLine) {
  SelectLineByKeys(1);
  const struct {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int nTimes;
    Shown shown;
  } steps[] = {
      {"Shift+Down twice", Qt::Key_Down, Qt::ShiftModifier, 2, {{{1, 3}}, GroupText(3), true}},
      {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, 1, {{{1, 2}}, GroupText(2), true}},
      {"Down", Qt::Key_Down, {}, 1, {{{3, 3}}, NO_COORDINATES, false}},
      {"Shift+Down to the end", Qt::Key_Down, Qt::ShiftModifier, 4, {{{3, 7}}, END_PICTURE, false}},
      {"Shift+Up twice", Qt::Key_Up, Qt::ShiftModifier, 2, {{{3, 5}}, GroupText(3), true}},
      {"Down", Qt::Key_Down, {}, 1, {{{6, 6}}, NO_COORDINATES, false}},
      // The solid plot at 5 would follow the splatter pen in every copy.
      {"Shift+Up onto the plot", Qt::Key_Up, Qt::ShiftModifier, 1,
       {{{5, 6}}, GetCommandGuidance(RunVerdict::PenLayoutChanges).text, false}},
      {"Up", Qt::Key_Up, {}, 1, {{{4, 4}}, ONE_COMMAND, true}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    for (int i = 0; i < step.nTimes; ++i) Key(step.key, step.modifiers);
    ExpectShown(step.shown);
  }
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 20 30 | FA 50 50");
}

TEST_F(CRunSelectionTest, ShiftClickExtendsCtrlClickPicksApartAndAPlainClickSelectsOneLine) {
  const struct {
    const char* clicks;
    int nLine;
    Qt::KeyboardModifiers modifiers;
    Shown shown;
    const char* hex;
  } steps[] = {
      {"click 1", 1, {}, {{{1, 1}}, ONE_COMMAND, true}, "F6 00 05 9F 05"},
      {"Shift+click 4", 4, Qt::ShiftModifier, {{{1, 4}}, GroupText(4), true},
       "F6 00 05 9F 05 | F4 10 20 40 40 20 10 | F0 02 | F8 20 30"},
      {"Ctrl+click 2 out", 2, Qt::ControlModifier, {{{1, 1}, {3, 4}}, NOT_CONSECUTIVE_GUIDANCE.text, false}, ""},
      {"Ctrl+click 2 in", 2, Qt::ControlModifier, {{{1, 4}}, GroupText(4), true},
       "F6 00 05 9F 05 | F4 10 20 40 40 20 10 | F0 02 | F8 20 30"},
      {"Shift+click 0", 0, Qt::ShiftModifier, {{{0, 2}}, GroupText(3), true}, "F0 01 | F6 00 05 9F 05 | F4 10 20 40 40 20 10"},
      {"click 4", 4, {}, {{{4, 4}}, ONE_COMMAND, true}, "F8 20 30"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.clicks);
    Click(step.nLine, step.modifiers);
    ExpectShown(step.shown);
    EXPECT_EQ(GetText(IDC_HEX_CODE), step.hex);
  }
}

TEST_F(CRunSelectionTest, RepeatCopiesTheRunAndLeavesItSelectedInTheList) {
  SelectLineByKeys(1);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  SetFields({"0", "1", "0", "159", "0", "167", "3"});
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(GetText(IDC_INFORMATION).substr(0, 45), "3 repetitions of the operation were created. ");
  EXPECT_EQ(GetListLines().size(), 8u + 6u);
  EXPECT_EQ(List().GetSelectedRanges(), (std::vector<ListLineRange>{{1, 2}}));
  EXPECT_EQ(ReadPicture(m_folder / "picture.015").size(), PICTURE.size() + 3 * 12);
  // Shift+Down goes on from the run's anchor.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(List().GetSelectedRanges(), (std::vector<ListLineRange>{{1, 3}}));
}

TEST_F(CRunSelectionTest, AShiftClickInThePictureSelectsTheRunInTheList) {
  Click(1);
  CPictureFrame& frame = m_pDlg->GetPictureFrame();
  QWidget* view = AfxGetWidget(&frame.GetView());
  // The fill's pixel at (0x20, 0x30), each pixel 4 by 2 at the default zoom.
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(0x20 * 4 + 1, 0x30 * 2 + 1));
  ExpectShown({{{1, 4}}, GroupText(4), true});
  FocusControl(IDC_COMMAND_LIST);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  ExpectShown({{{1, 5}}, GroupText(5), true});
}

}  // namespace
