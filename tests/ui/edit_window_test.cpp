// The edits in the windows through real keys and the picture window's Edit
// menu: each offered only where it applies, one step of undo, saved at once;
// Copy and Paste through the clipboard with its plain text; a highlighted Move
// or Mirror item previewing its edit; and quorvel-edit given the same requests
// writing the same bytes.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "platform/core/menu.h"
#include "platform/windows/clipboard.h"
#include "tests/support/program_run.h"
#include "ui/edit_actions.h"
#include "ui/picture_frame.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

#ifndef QUORVEL_EDIT_PROGRAM
#error "QUORVEL_EDIT_PROGRAM must name the built quorvel-edit"
#endif

namespace {

const std::string SAVED = " Modified picture resource was saved to disk.";
// Offsets: 0 colour, 2 line (10, 20)-(30, 40), 7 fill (12, 22), 10 fill (155, 20), 13 end.
const PictureBytes PICTURE = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x14, 0xFF};
const PictureBytes OTHER = {0xF0, 0x04, 0xFF};

class CEditWindowTest : public CMainDialogTest {
protected:
  void OpenAndSelectRun(int nFirst, int nCount, const PictureBytes& bytes = PICTURE) {
    m_path = WritePicture("picture.001", bytes);
    m_pDlg->OpenPicture(m_path.string());
    SelectLineByKeys(nFirst);
    for (int i = 1; i < nCount; ++i) QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_Down, Qt::ShiftModifier);
  }
  QWidget* FrameWidget() { return AfxGetWidget(&m_pDlg->GetPictureFrame()); }
  QAction* FindAction(const char* textStart) {
    for (QAction* action : FrameWidget()->findChildren<QAction*>()) {
      if (action->text().startsWith(textStart)) return action;
    }
    return nullptr;
  }
  bool IsItemGrey(UINT nID) {
    CMenu* pEdit = m_pDlg->GetPictureFrame().GetMenu()->GetSubMenu(1);
    for (int i = 0; i < pEdit->GetMenuItemCount(); ++i) {
      if (pEdit->GetMenuItemID(i) == nID) return (pEdit->GetMenuState(i) & MF_GRAYED) != 0;
    }
    return true;
  }

  std::filesystem::path m_path;
};

TEST_F(CEditWindowTest, TheListsKeysDeleteCopyAndPasteAndUndoGivesTheBytesBack) {
  OpenAndSelectRun(1, 2);
  QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_Delete);
  EXPECT_EQ(ReadPicture(m_path), (PictureBytes{0xF0, 0x01, 0xF8, 0x9B, 0x14, 0xFF}));
  EXPECT_EQ(GetText(IDC_INFORMATION), "Deleted 2 commands." + SAVED);
  EXPECT_EQ(GetSelectedLine(), 1);
  QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ReadPicture(m_path), PICTURE);
  EXPECT_EQ(GetText(IDC_INFORMATION), "The last deletion (2 commands) was undone." + SAVED);

  // Ctrl+C on the fill, Ctrl+V behind the colour: the fill keeps its colour 1.
  SelectLineByKeys(2);
  QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(GetText(IDC_INFORMATION), "Copied 1 command.");
  EXPECT_EQ(CClipboard::GetText(), "7. Fill\tF8 0C 16\n");
  SelectLineByKeys(3);
  QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ReadPicture(m_path), (PictureBytes{0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8,
                                              0x9B, 0x14, 0xF8, 0x0C, 0x16, 0xFF}));
  // In an entry field the keys are the field's own.
  SelectLineByKeys(1);
  QTest::keyClick(FocusControl(IDC_X_OFFSET), Qt::Key_Delete);
  EXPECT_EQ(GetListLines().size(), 6u);
}

TEST_F(CEditWindowTest, TheEditMenuOffersEachEditWhereItAppliesAndUndoNamesIt) {
  QApplication::clipboard()->clear();
  OpenAndSelectRun(0, 1);
  const struct {
    UINT nID;
    bool bGrey;
  } onColour[] = {{ID_EDIT_DELETE, false},  {ID_EDIT_MOVE, true}, {ID_EDIT_MIRROR_HORIZONTALLY, true},
                  {ID_EDIT_MIRROR_VERTICALLY, true}, {ID_EDIT_COPY, false}, {ID_EDIT_PASTE, true}};
  for (const auto& c : onColour) EXPECT_EQ(IsItemGrey(c.nID), c.bGrey) << std::hex << c.nID;
  SelectLineByKeys(4);  // the end
  EXPECT_TRUE(IsItemGrey(ID_EDIT_DELETE));
  EXPECT_TRUE(IsItemGrey(ID_EDIT_COPY));
  SelectLineByKeys(1);
  SetFields({"5", "-3", "0", "159", "0", "167", "1000"});
  EXPECT_FALSE(IsItemGrey(ID_EDIT_MOVE));
  FindAction("&Move")->trigger();
  EXPECT_EQ(ReadPicture(m_path), (PictureBytes{0xF0, 0x01, 0xF6, 0x0F, 0x11, 0x23, 0x25, 0xF8, 0x0C, 0x16, 0xF8,
                                              0x9B, 0x14, 0xFF}));
  EXPECT_EQ(FindAction("&Undo")->text().toStdString(), "&Undo Move (1 command)\tCtrl+Z");
  QTest::keyClick(FrameWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ReadPicture(m_path), PICTURE);
  EXPECT_EQ(FindAction("&Redo")->text().toStdString(), "&Redo Move (1 command)\tCtrl+Y");
  // Copy in the picture window offers Paste; commands copied elsewhere show when the menu opens.
  QTest::keyClick(FrameWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(IsItemGrey(ID_EDIT_PASTE));
  QApplication::clipboard()->clear();
  QMenu* pEditMenu = FindAction("&Undo")->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(FindAction("&Undo")->associatedObjects().first());
  ASSERT_NE(pEditMenu, nullptr);
  emit pEditMenu->aboutToShow();
  EXPECT_TRUE(IsItemGrey(ID_EDIT_PASTE));
  EXPECT_FALSE(FindAction("&Paste")->isEnabled());
}

TEST_F(CEditWindowTest, AHighlightedMoveOrMirrorItemPreviewsItsEditAndNothingIsWritten) {
  // A line with no fill over it.
  const PictureBytes line = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xFF};
  OpenAndSelectRun(1, 1, line);
  SetFields({"20", "0", "0", "159", "0", "167", "1000"});
  const PictureScene plain = m_pDlg->GetPictureFrame().GetScene();
  for (const char* item : {"&Move", "Mirror &Horizontally", "Mirror &Vertically"}) {
    SCOPED_TRACE(item);
    FindAction(item)->hover();
    const PictureScene& previewed = m_pDlg->GetPictureFrame().GetScene();
    EXPECT_NE(previewed.screens.visual, plain.screens.visual);
    EXPECT_NE(previewed.marked, plain.marked);
    m_pDlg->GetPictureFrame().SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MENU_CLOSED_FLAGS), 0);
    EXPECT_EQ(m_pDlg->GetPictureFrame().GetScene().screens.visual, plain.screens.visual);
  }
  EXPECT_EQ(ReadPicture(m_path), line);
}

// Once Move was highlighted, the offsets typed in the dialog bring its preview
// back and it follows them, as Repeat's copies follow the fields; another
// field or another line ends it; a refused preview says why in the status bar.
TEST_F(CEditWindowTest, TypedOffsetsMoveThePreviewOfAMoveHighlightedBeforeAndARefusalIsNoted) {
  const PictureBytes line = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xFF};
  OpenAndSelectRun(1, 1, line);
  // No maximum number of copies: Repeat previews none, and the view shows Move's preview alone.
  SetFields({"20", "0", "0", "159", "0", "167", ""});
  CPictureFrame& frame = m_pDlg->GetPictureFrame();
  const auto visual = [&frame] { return frame.GetScene().screens.visual; };
  const auto closeMenu = [&frame] { frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MENU_CLOSED_FLAGS), 0); };
  const auto plain = visual();
  // Typed before Move was ever highlighted, the offsets move nothing in the view.
  QWidget* pXOffset = FocusControl(IDC_X_OFFSET);
  QTest::keyClick(pXOffset, Qt::Key_End);
  QTest::keyClick(pXOffset, Qt::Key_Backspace);  // "2"
  EXPECT_EQ(visual(), plain);
  FindAction("&Move")->hover();
  const auto byTwo = visual();
  EXPECT_NE(byTwo, plain);
  closeMenu();
  EXPECT_EQ(visual(), plain);

  QTest::keyClick(pXOffset, Qt::Key_0);  // "20"
  const auto byTwenty = visual();
  EXPECT_NE(byTwenty, plain);
  EXPECT_NE(byTwenty, byTwo);
  QTest::keyClick(pXOffset, Qt::Key_Backspace);  // "2"
  EXPECT_EQ(visual(), byTwo);

  // By 140 the line's end (30, 40) would leave the picture.
  QTest::keyClick(pXOffset, Qt::Key_Backspace);
  QTest::keyClicks(pXOffset, "140");
  EXPECT_EQ(visual(), plain);
  EXPECT_NE(frame.GetStatusText(STATUS_NOTE).find("cannot be moved: its point (30, 40) would be at (170, 40)"),
            std::string::npos)
      << frame.GetStatusText(STATUS_NOTE);
  QTest::keyClick(pXOffset, Qt::Key_Backspace);
  QTest::keyClick(pXOffset, Qt::Key_Backspace);
  QTest::keyClick(pXOffset, Qt::Key_0);  // "10"
  EXPECT_NE(visual(), plain);
  EXPECT_EQ(frame.GetStatusText(STATUS_NOTE), "");

  // Another field typed ends the Move preview; the offsets typed then move nothing.
  QWidget* pMaxX = FocusControl(IDC_MAX_X);
  QTest::keyClick(pMaxX, Qt::Key_End);
  QTest::keyClick(pMaxX, Qt::Key_Backspace);
  EXPECT_EQ(visual(), plain);
  QTest::keyClick(FocusControl(IDC_X_OFFSET), Qt::Key_End);
  QTest::keyClick(pXOffset, Qt::Key_5);
  EXPECT_EQ(visual(), plain);
  // So does another line selected.
  FindAction("&Move")->hover();
  closeMenu();
  SelectLineByKeys(0);
  SelectLineByKeys(1);
  QTest::keyClick(FocusControl(IDC_X_OFFSET), Qt::Key_End);
  QTest::keyClick(pXOffset, Qt::Key_Backspace);
  EXPECT_EQ(visual(), plain);
  EXPECT_EQ(ReadPicture(m_path), line);
}

// Each request through the window's keys and menu, and through quorvel-edit on
// a copy of the same picture: the two files hold the same bytes.
TEST_F(CEditWindowTest, QuorvelEditGivenTheSameRequestsWritesTheSameBytes) {
  const struct {
    const char* name;
    int nFirst, nCount;
    const char* item;  // the Edit menu's item, or the Delete key for none
    std::vector<std::string> arguments;  // behind the picture's path
  } cases[] = {
      {"delete", 1, 2, nullptr, {"--commands", "1-2", "--delete"}},
      {"move", 1, 2, "&Move", {"--commands", "1-2", "--move", "5", "-3"}},
      {"mirror", 1, 3, "Mirror &Vertically", {"--commands", "1-3", "--mirror", "vertical"}},
  };
  CTempFolder capture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAndSelectRun(c.nFirst, c.nCount);
    SetFields({"5", "-3", "0", "159", "0", "167", "1000"});
    c.item ? FindAction(c.item)->trigger() : QTest::keyClick(FrameWidget(), Qt::Key_Delete);
    const std::filesystem::path byTool = WritePicture("picture.002", PICTURE);
    std::vector<std::string> arguments = {byTool.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramResult result = RunProgram(QUORVEL_EDIT_PROGRAM, arguments, capture.GetPath());
    EXPECT_EQ(result.nExitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput, GetText(IDC_INFORMATION) + "\n");
    EXPECT_NE(ReadPicture(m_path), PICTURE);
    EXPECT_EQ(ReadPicture(byTool), ReadPicture(m_path));
  }
  // Copied in the window and pasted into another picture, against --copy-to.
  OpenAndSelectRun(2, 1);
  QTest::keyClick(FrameWidget(), Qt::Key_C, Qt::ControlModifier);
  const std::filesystem::path other = WritePicture("picture.003", OTHER);
  m_pDlg->OpenPicture(other.string());
  SelectLineByKeys(0);
  QTest::keyClick(FrameWidget(), Qt::Key_V, Qt::ControlModifier);
  const std::filesystem::path byTool = WritePicture("picture.004", OTHER);
  const ProgramResult result = RunProgram(
      QUORVEL_EDIT_PROGRAM, {m_path.string(), "--commands", "2", "--copy-to", byTool.string(), "--after", "0"},
      capture.GetPath());
  EXPECT_EQ(result.nExitStatus, 0) << result.standardError;
  EXPECT_EQ(ReadPicture(byTool), ReadPicture(other));
  EXPECT_EQ(ReadPicture(other), (PictureBytes{0xF0, 0x04, 0xF0, 0x01, 0xF8, 0x0C, 0x16, 0xF0, 0x04, 0xFF}));
}

}  // namespace
