// Games in the windows: the picture chooser with its keys, double click,
// thumbnail and unreadable pictures; opening a game from Open and from the
// command line, which is then exactly like opening a file.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "document/game_picture_source.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "platform/core/messages.h"
#include "platform/windows/list_box_widget.h"
#include "ui/open_rules.h"
#include "ui/picture_chooser_dlg.h"
#include "ui/resources/resource_ids.h"
#include "tests/support/game_fixtures.h"
#include "window_test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const NO_SELECTION_TEXT = "To repeat a command, you must first select the command you wish to repeat.";

// The visual screen of picture nNumber as the renderer draws it.
std::vector<std::uint8_t> RenderedVisual(const std::string& folder, std::int32_t nNumber) {
  CAgiGame game;
  CPicCommandList list;
  if (!game.Open(folder) || !game.LoadPicture(nNumber, list)) return {};
  PictureScreens screens;
  RenderPicture(list, screens);
  return {screens.visual.begin(), screens.visual.end()};
}

class CGameWindowTest : public CMainDialogTest {
protected:
  void SetUp() override {
    CMainDialogTest::SetUp();
    // Pictures 1, 2 and 5, of which 2 has a bad record signature.
    m_game = WriteSmallGame(*m_pFolder, "mygame", 2);
    PatchPictureRecord(m_game, 2, 2, 0, {0x34, 0x12});
    ASSERT_TRUE(m_opened.Open(m_game));
  }

  // Runs the chooser modally; steps run once it is active, and a watchdog
  // ends it should they not. Gives the DoModal result.
  INT_PTR RunChooser(CPictureChooserDlg& chooser, const std::function<void(QWidget*)>& steps) {
    bool bRan = false;
    const INT_PTR nResult = RunModalWithWatchdog(chooser, [&] {
      QWidget* window = WaitForActiveWindow("Open Picture - mygame");
      if (window == nullptr) {
        ADD_FAILURE() << "the chooser did not become active";
        chooser.EndDialog(-1);
        return;
      }
      bRan = true;
      steps(window);
    });
    EXPECT_TRUE(bRan);
    return nResult;
  }

  // While the chooser that Open or the start shows is up, steps run on it.
  void WhileChooserShows(const std::function<void(QWidget*)>& steps) {
    QTimer::singleShot(0, [steps] {
      QWidget* window = WaitForActiveWindow("Open Picture - mygame");
      if (window == nullptr) {
        ADD_FAILURE() << "the chooser did not become active";
        return;
      }
      steps(window);
    });
  }

  static int ChooserFocusId() {
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus == nullptr ? 0 : pFocus->GetDlgCtrlID();
  }

  static std::string NoteOf(CPictureChooserDlg& chooser) {
    CString text;
    chooser.GetDlgItem(IDC_PICTURE_NOTE)->GetWindowText(text);
    return text;
  }

  std::string m_game;
  CAgiGame m_opened;
};

TEST_F(CGameWindowTest, ChooserOpensFocusedOnTheFirstPictureAndFollowsTheKeys) {
  CPictureChooserDlg chooser(m_opened, m_pDlg);
  const INT_PTR nResult = RunChooser(chooser, [&](QWidget* window) {
    CWnd* pList = chooser.GetDlgItem(IDC_PICTURE_LIST);
    EXPECT_EQ(ChooserFocusId(), IDC_PICTURE_LIST);
    EXPECT_EQ(pList->SendMessage(LB_GETCOUNT), 3);
    EXPECT_EQ(pList->SendMessage(LB_GETCURSEL), 0);
    EXPECT_EQ(ListBoxWidgetOf(pList)->LineText(0), "1: 6 bytes, VOL.0");
    EXPECT_EQ(NoteOf(chooser), "Picture 1: 6 bytes in VOL.0.");
    EXPECT_EQ(chooser.GetThumbnail().GetImage().indices, RenderedVisual(m_game, 1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(pList->SendMessage(LB_GETCURSEL), 1);
    EXPECT_TRUE(NoteOf(chooser).starts_with("Picture 2 cannot be read: the record at offset")) << NoteOf(chooser);
    EXPECT_EQ(chooser.GetThumbnail().GetImage().indices, std::vector<std::uint8_t>(SCREEN_PIXELS, 0));
    // Enter on an unreadable picture says why and leaves the chooser up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].starts_with("Picture 2 cannot be read: ")) << m_messages[0];
    EXPECT_TRUE(window->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(chooser.GetThumbnail().GetImage().indices, RenderedVisual(m_game, 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(chooser.GetChosenNumber(), 5);
}

// The thumbnail stands right of the list, above its note, at zoom 1 of the picture window.
TEST_F(CGameWindowTest, ThumbnailStandsBesideTheListAndAboveItsNote) {
  CPictureChooserDlg chooser(m_opened, m_pDlg);
  RunChooser(chooser, [&](QWidget*) {
    QWidget* thumbnail = AfxGetWidget(&chooser.GetThumbnail());
    QWidget* list = AfxGetWidget(chooser.GetDlgItem(IDC_PICTURE_LIST));
    QWidget* note = AfxGetWidget(chooser.GetDlgItem(IDC_PICTURE_NOTE));
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->size(), QSize(320, 168));
    EXPECT_GT(thumbnail->x(), list->geometry().right());
    EXPECT_LE(thumbnail->geometry().bottom(), note->y());
    EXPECT_LE(thumbnail->geometry().right(), thumbnail->parentWidget()->width());
    chooser.EndDialog(IDCANCEL);
  });
}

TEST_F(CGameWindowTest, EscapeAndCancelChooseNothing) {
  for (const bool bEscape : {true, false}) {
    CPictureChooserDlg chooser(m_opened, m_pDlg);
    const INT_PTR nResult = RunChooser(chooser, [&](QWidget*) {
      if (bEscape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(AfxGetWidget(chooser.GetDlgItem(IDCANCEL)), Qt::LeftButton);
      }
    });
    EXPECT_EQ(nResult, IDCANCEL) << bEscape;
    EXPECT_EQ(chooser.GetChosenNumber(), -1);
  }
}

TEST_F(CGameWindowTest, ADoubleClickOpensThePicture) {
  CPictureChooserDlg chooser(m_opened, m_pDlg);
  const INT_PTR nResult = RunChooser(chooser, [&](QWidget*) {
    auto* list = dynamic_cast<CListBoxWidget*>(AfxGetWidget(chooser.GetDlgItem(IDC_PICTURE_LIST)));
    ASSERT_NE(list, nullptr);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->LineRect(2).center());
  });
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(chooser.GetChosenNumber(), 5);
}

// Open with a game's directory file shows its chooser; the picture then opens
// as a file does, with the game and number in the picture window's title.
TEST_F(CGameWindowTest, OpenWithADirectoryFileChoosesAPictureAndOpensItAsAFile) {
  const auto file = WritePicture("picture.009", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(file.string());
  SelectLineByKeys(1);
  SetText(IDC_X_OFFSET, "10");
  ASSERT_NE(m_pDlg->GetDocument().GetRequest(), std::nullopt);
  m_pDlg->GetDocument().Repeat(nullptr);
  ASSERT_NE(m_pDlg->GetDocument().GetUndoStep(), nullptr);

  WhileChooserShows([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
  OpenThroughChooser(m_game + "/PICDIR");
  ASSERT_EQ(m_chooserRequests.size(), 1u);
  EXPECT_EQ(m_chooserRequests[0].filters.size(), 3u);
  EXPECT_EQ(m_chooserRequests[0].initialFolder, m_folder.string()) << "the folder of the picture open before";
  CPictureDoc& document = m_pDlg->GetDocument();
  EXPECT_EQ(document.GetDisplayName(), "mygame picture 1");
  EXPECT_EQ(document.GetLocation(), m_game + ", picture 1");
  EXPECT_EQ(GetListLines(), (std::vector<std::string>{"0. Change picture draw color", "2. Fill", "5. End picture"}));
  EXPECT_EQ(GetSelectedLine(), -1);
  EXPECT_EQ(document.GetUndoStep(), nullptr);
  EXPECT_EQ(GetText(IDC_INFORMATION), NO_SELECTION_TEXT);
  EXPECT_EQ(AfxGetWidget(&m_pDlg->GetPictureFrame())->windowTitle(), "Picture - mygame picture 1");
  EXPECT_TRUE(m_messages.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->isActiveWindow(); }));

  // A request goes into the game.
  SelectLineByKeys(1);
  SetText(IDC_X_OFFSET, "10");
  SetText(IDC_MAX_X, "40");
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(ReadGamePicture(m_game, 1), (Bytes{0xF0, 0x04, 0xF8, 0x10, 0x20, 0xF8, 0x1A, 0x20, 0xF8, 0x24, 0x20, 0xFF}));
}

// With a game's picture open, Open starts in the game's folder with the games,
// as does Export Image; a file type picked later is kept instead.
TEST_F(CGameWindowTest, OpenAndExportStartInTheGamesFolder) {
  ASSERT_EQ(m_pDlg->OpenGamePicture(m_game, 1), "");
  m_chooserAnswer.reset();
  ClickButton(IDC_OPEN);
  ASSERT_EQ(m_chooserRequests.size(), 1u);
  EXPECT_EQ(m_chooserRequests[0].initialFolder, m_game);
  EXPECT_EQ(m_chooserRequests[0].nFilterIndex, OPEN_FILTER_GAMES);

  const auto exported = m_folder / "exported.png";
  m_chooserAnswer = exported.string();
  m_pDlg->GetPictureFrame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT_IMAGE, 0));
  ASSERT_EQ(m_chooserRequests.size(), 2u);
  EXPECT_EQ(m_chooserRequests[1].initialFolder, m_game);
  EXPECT_TRUE(std::filesystem::exists(exported));

  // All Files picked for a picture file; the game's picture opened after keeps it.
  const auto file = WritePicture("picture.009", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_chooserFilterIndex = 1;
  OpenThroughChooser(file);
  m_chooserFilterIndex.reset();
  ASSERT_EQ(m_pDlg->OpenGamePicture(m_game, 1), "");
  m_chooserAnswer.reset();
  ClickButton(IDC_OPEN);
  ASSERT_EQ(m_chooserRequests.size(), 4u);
  EXPECT_EQ(m_chooserRequests[3].initialFolder, m_game);
  EXPECT_EQ(m_chooserRequests[3].nFilterIndex, 1u);
}

TEST_F(CGameWindowTest, EscapeInTheChooserLeavesTheOpenPictureAsItWas) {
  const auto file = WritePicture("picture.009", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(file.string());
  SelectLineByKeys(1);
  const std::string information = GetText(IDC_INFORMATION);
  WhileChooserShows([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
  OpenThroughChooser(m_game + "/VIEWDIR");  // any of the four
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), file.string());
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_INFORMATION), information);
  EXPECT_EQ(AfxGetWidget(&m_pDlg->GetPictureFrame())->windowTitle(), "Picture - picture.009");
  EXPECT_TRUE(m_messages.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->isActiveWindow(); }));
  EXPECT_EQ(GetFocusId(), IDC_OPEN);
}

TEST_F(CGameWindowTest, AFileThatLooksLikeADirectoryButHoldsNoGameSaysWhy) {
  const auto file = WritePicture("ZZDIR", {0x00});
  OpenThroughChooser(file);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_TRUE(m_messages[0].starts_with("The game cannot be opened: ")) << m_messages[0];
  EXPECT_FALSE(m_pDlg->GetDocument().IsOpen());
}

// The command line's request, carried out once the window is up.
class CStartWindowTest : public CGameWindowTest {
protected:
  CStartWindowTest() { m_bCreateModeless = false; }

  void Start(const StartPlan& plan, const std::string& failure = {}) {
    m_dlg = std::make_unique<CTestQuorvelDlg>();
    m_pDlg = m_dlg.get();
    m_dlg->SetStartPlan(plan, failure);
    ASSERT_TRUE(m_dlg->Create(IDD_MAIN_DIALOG));
    m_window = AfxGetWidget(m_pDlg);
  }
};

TEST_F(CStartWindowTest, APictureOfAGameOpensAtStart) {
  Start({StartAction::openGamePicture, m_game, 5});
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDlg->GetDocument().IsOpen(); }));
  EXPECT_EQ(m_pDlg->GetDocument().GetDisplayName(), "mygame picture 5");
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(CStartWindowTest, AGameAtStartShowsItsChooser) {
  // The steps wait behind the start, so that they run inside the chooser's loop.
  Start({StartAction::chooseGamePicture, m_game, -1});
  WhileChooserShows([](QWidget*) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDlg->GetDocument().IsOpen(); }));
  EXPECT_EQ(m_pDlg->GetDocument().GetDisplayName(), "mygame picture 5");
}

TEST_F(CStartWindowTest, AFailureAtStartIsToldInABoxOnceTheWindowIsUp) {
  const struct {
    const char* name;
    StartPlan plan;
    std::string failure;
    std::string message;
  } cases[] = {
      {"a command line not understood", {}, "Quorvel cannot do what its command line asks: unknown option --x.",
       "Quorvel cannot do what its command line asks: unknown option --x."},
      {"no such picture", {StartAction::openGamePicture, m_game, 9}, "", "There is no picture 9 in mygame."},
      {"an unreadable picture", {StartAction::openGamePicture, m_game, 2}, "", "Picture 2 of mygame cannot be read: "},
      {"no game", {StartAction::chooseGamePicture, m_pFolder->PathOf("nothing"), -1}, "",
       "The game cannot be opened: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_messages.clear();
    Start(c.plan, c.failure);
    EXPECT_TRUE(m_messages.empty()) << "nothing is said before the window is up";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.empty(); }));
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].starts_with(c.message)) << m_messages[0];
    EXPECT_FALSE(m_pDlg->GetDocument().IsOpen());
    m_dlg.reset();
  }
}

}  // namespace
