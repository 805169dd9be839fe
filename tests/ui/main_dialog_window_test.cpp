// The main dialog at start, opening a picture, selecting each kind of command,
// the system menu with the About box, and the icon.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/windows/list_box_widget.h"
#include "ui/dialog_rules.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

namespace {

constexpr int OTHER_CONTROLS[] = {IDC_OPEN, IDC_COMMAND_LIST, IDC_HEX_CODE, IDC_INFORMATION, IDOK};

const char* const REPEATABLE_TEXT =
    "To repeat the selected command, fill out the information to the right of the command list box and click "
    "Repeat.";
const char* const NO_SELECTION_TEXT = "To repeat a command, you must first select the command you wish to repeat.";

using CStartTest = CMainDialogTest;

TEST_F(CStartTest, FocusIsOnOpenWithAnEmptyListTheStartTextsAndTheDefaults) {
  EXPECT_EQ(GetFocusId(), IDC_OPEN);
  EXPECT_EQ(m_pDlg->GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "No command selected");
  EXPECT_EQ(GetText(IDC_INFORMATION), "Click Open to open an AGI picture file.");
  const struct {
    int nControlId;
    const char* text;
  } defaults[] = {
      {IDC_X_OFFSET, "0"}, {IDC_Y_OFFSET, "0"}, {IDC_MIN_X, "0"},           {IDC_MAX_X, "159"},
      {IDC_MIN_Y, "0"},    {IDC_MAX_Y, "167"},  {IDC_MAX_REPETITIONS, "1000"},
  };
  for (const auto& field : defaults) EXPECT_EQ(GetText(field.nControlId), field.text) << field.nControlId;
  for (int nId : REPEAT_CONTROL_IDS) EXPECT_FALSE(IsEnabled(nId)) << nId;
  for (int nId : OTHER_CONTROLS) EXPECT_TRUE(IsEnabled(nId)) << nId;
  EXPECT_TRUE(m_pDlg->GetDocument().GetLocation().empty());
}

TEST_F(CStartTest, WindowCarriesTheIconAndGivesItWhileDragged) {
  EXPECT_NE(m_pDlg->GetIcon(), nullptr);
  EXPECT_FALSE(m_window->windowIcon().isNull());
}

// While minimized, the dialog paints its 32-pixel icon centred in the client
// area: a step's brown body at the icon's centre, the sky at its corner.
TEST_F(CStartTest, MinimizedWindowPaintsItsIconCentred) {
  m_window->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDlg->IsIconic() != FALSE; }));
  CRect rect;
  m_pDlg->GetClientRect(&rect);
  const int x = (rect.Width() - 32 + 1) / 2;
  const int y = (rect.Height() - 32 + 1) / 2;
  // The dialog's own painting only: offscreen, the children stay visible.
  QImage image(m_window->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  m_window->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  EXPECT_EQ(image.pixel(x + 16, y + 16) & 0xFFFFFF, 0xAA5500u);
  EXPECT_EQ(image.pixel(x + 1, y + 1) & 0xFFFFFF, 0x55FFFFu);
  EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, 0x000000u);
  m_window->showNormal();
}

using CSystemMenuTest = CMainDialogTest;

struct SystemMenuItem {
  UINT nState;
  UINT nID;
  std::string text;
  bool operator==(const SystemMenuItem&) const = default;
};

// A fixed dialog: no minimize and no maximize box, so Move and Close only,
// then the separator and About that the dialog appends.
TEST_F(CSystemMenuTest, HoldsExactlyMoveCloseASeparatorAndAbout) {
  CMenu* pMenu = m_pDlg->GetSystemMenu(FALSE);
  ASSERT_NE(pMenu, nullptr);
  std::vector<SystemMenuItem> items;
  for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
    items.push_back({pMenu->GetMenuState(i), pMenu->GetMenuItemID(i), pMenu->GetMenuItemText(i)});
  }
  const std::vector<SystemMenuItem> expected = {
      {MF_STRING, SC_MOVE, "&Move"},
      {MF_STRING, SC_CLOSE, "&Close\tAlt+F4"},
      {MF_SEPARATOR, 0, ""},
      {MF_STRING, IDM_ABOUTBOX, "&About Quorvel..."},
  };
  EXPECT_EQ(items, expected);
}

// What Alt+Space shows is that menu, item for item; the menu is closed unused.
TEST_F(CSystemMenuTest, AltSpaceShowsMoveCloseASeparatorAndAbout) {
  QStringList shown;
  QTimer::singleShot(0, [&] {
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; })) {
      return;
    }
    for (QAction* action : menu->actions()) shown << (action->isSeparator() ? QString("-") : action->text());
    menu->close();
  });
  QTest::keyClick(FocusControl(IDC_OPEN), Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(shown, (QStringList{"&Move", "&Close\tAlt+F4", "-", "&About Quorvel..."}));
  EXPECT_NE(FindShownWindow("Quorvel"), nullptr) << "closing the menu unused leaves the dialog open";
}

TEST_F(CSystemMenuTest, TheWindowAnnouncesNeitherMinimizeNorMaximize) {
  EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(m_window->windowFlags() & Qt::CustomizeWindowHint) << "else Qt adds the buttons of its own accord";
  EXPECT_TRUE(m_window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(m_window->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) << "else openbox draws minimize";
  EXPECT_EQ(m_window->minimumSize(), m_window->maximumSize()) << "the window has no sizing border";
}

// Runs a system command; while the About box is up, checks it and closes it
// with the given key (Escape or Enter on its OK button).
struct AboutBoxCase {
  UINT nCommand;
  Qt::Key closeKey;
};

TEST_F(CSystemMenuTest, AboutCommandShowsTheAboutBoxWhichClosesBackToTheDialog) {
  const AboutBoxCase cases[] = {
      {IDM_ABOUTBOX, Qt::Key_Escape},
      {IDM_ABOUTBOX, Qt::Key_Return},
      {IDM_ABOUTBOX | 0x0003, Qt::Key_Escape},  // the low four bits are the window system's
  };
  for (const AboutBoxCase& test : cases) {
    SCOPED_TRACE(test.nCommand);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
      QWidget* about = WaitForActiveWindow("About Quorvel");
      if (about == nullptr) return;
      bSeen = true;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, test.closeKey);
    });
    m_pDlg->SendMessage(WM_SYSCOMMAND, test.nCommand, 0);
    EXPECT_TRUE(bSeen) << "no About box";
    EXPECT_EQ(FindShownWindow("About Quorvel"), nullptr);
    EXPECT_NE(FindShownWindow("Quorvel"), nullptr);
  }
}

using COpenTest = CMainDialogTest;

TEST_F(COpenTest, BeforeTheFirstOpenThePictureWindowSaysThatNoPictureIsOpen) {
  EXPECT_EQ(m_pDlg->GetPictureFrame().GetView().GetNotice(),
            "No picture is open. Click Open in the Quorvel window to open one.");
  m_pDlg->OpenPicture(WritePicture("picture.001", {0xF0, 0x04, 0xFF}).string());
  EXPECT_EQ(m_pDlg->GetPictureFrame().GetView().GetNotice(), "");
}

TEST_F(COpenTest, ChooserAskedForAnExistingFileWithThePictureFiltersAndTheGames) {
  m_chooserAnswer.reset();
  ClickButton(IDC_OPEN);
  ASSERT_EQ(m_chooserRequests.size(), 1u);
  const FileDialogRequest& request = m_chooserRequests[0];
  EXPECT_EQ(request.flags, 0x1004u);
  const std::vector<std::pair<std::string, std::string>> filters = {
      {"AGI Picture Resources (picture*.*)", "picture*.*"},
      {"All Files (*.*)", "*.*"},
      {"AGI Games (*dir)", "*dir"},
  };
  EXPECT_EQ(request.filters, filters);
}

// Each Open starts in the open picture's folder, with the file type the last
// Open that opened something was given; a cancelled one changes neither.
TEST_F(COpenTest, OpenStartsInThePicturesFolderWithTheFileTypeChosenLast) {
  std::filesystem::create_directories(m_folder / "pictures");
  const auto picture = WritePicture("pictures/picture.001", {0xF0, 0x04, 0xFF});
  const auto other = WritePicture("other.001", {0xF0, 0x04, 0xFF});
  const struct {
    std::optional<std::string> answer;  // none: cancelled
    std::optional<std::size_t> chosenType;
    std::string startFolder;
    std::size_t nStartType;
  } steps[] = {
      {picture.string(), 1, "", 0},                      // nothing open: the chooser's own folder, pictures
      {std::nullopt, 2, (m_folder / "pictures").string(), 1},
      {other.string(), std::nullopt, (m_folder / "pictures").string(), 1},
      {std::nullopt, std::nullopt, m_folder.string(), 1},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("Open " + std::to_string(i + 1));
    m_chooserAnswer = steps[i].answer;
    m_chooserFilterIndex = steps[i].chosenType;
    ClickButton(IDC_OPEN);
    ASSERT_EQ(m_chooserRequests.size(), i + 1);
    EXPECT_EQ(m_chooserRequests[i].initialFolder, steps[i].startFolder);
    EXPECT_EQ(m_chooserRequests[i].nFilterIndex, steps[i].nStartType);
  }
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), other.string());
}

TEST_F(COpenTest, AcceptedChooserListsTheCommandsWithNoLineSelected) {
  const auto path = WritePicture("picture.001", {0xF0, 0x0F, 0xF6, 0x0A, 0x10, 0x9F, 0x20, 0xFF, 0xF8, 0x01, 0xFF});
  OpenThroughChooser(path);
  const std::vector<std::string> lines = {"0. Change picture draw color", "2. Draw absolute line", "7. End picture"};
  EXPECT_EQ(GetListLines(), lines);
  EXPECT_EQ(GetSelectedLine(), -1);
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), path.string());
  EXPECT_EQ(GetText(IDC_HEX_CODE), "No command selected");
  EXPECT_EQ(GetText(IDC_INFORMATION), NO_SELECTION_TEXT);
  EXPECT_EQ(GetFocusId(), IDC_OPEN);
  for (int nId : REPEAT_CONTROL_IDS) EXPECT_FALSE(IsEnabled(nId)) << nId;
  // The commands behind the first end stay in the list, unshown.
  EXPECT_EQ(m_pDlg->GetCommandList().GetCommandCount(), 5);
}

TEST_F(COpenTest, CancelledChooserChangesNothingButTheFocus) {
  const auto path = WritePicture("picture.002", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(path.string());
  SelectLineByKeys(1);
  SetText(IDC_X_OFFSET, "-7");
  FocusControl(IDC_X_OFFSET);
  const std::string hex = GetText(IDC_HEX_CODE);
  const std::string information = GetText(IDC_INFORMATION);

  m_chooserAnswer.reset();
  ClickButton(IDC_OPEN);

  EXPECT_EQ(m_chooserRequests.size(), 1u);
  EXPECT_EQ(GetFocusId(), IDC_OPEN);
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), path.string());
  EXPECT_EQ(GetText(IDC_HEX_CODE), hex);
  EXPECT_EQ(GetText(IDC_INFORMATION), information);
  EXPECT_EQ(GetText(IDC_X_OFFSET), "-7");
  for (int nId : REPEAT_CONTROL_IDS) EXPECT_TRUE(IsEnabled(nId)) << nId;
}

TEST_F(COpenTest, SecondOpenReplacesThePictureAndKeepsTheTypedFields) {
  const auto first = WritePicture("picture.003", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(first.string());
  SelectLineByKeys(1);
  SetText(IDC_MAX_X, "45");
  OpenThroughChooser(first);  // the same file again
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_EQ(GetSelectedLine(), -1);
  for (int nId : REPEAT_CONTROL_IDS) EXPECT_FALSE(IsEnabled(nId)) << nId;

  const auto second = WritePicture("picture.004", {0xF8, 0x01, 0x02, 0xFF});
  OpenThroughChooser(second);
  const std::vector<std::string> lines = {"0. Fill", "3. End picture"};
  EXPECT_EQ(GetListLines(), lines);
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), second.string());
  EXPECT_EQ(GetText(IDC_MAX_X), "45");
}

TEST_F(COpenTest, ANewOpenShowsTheListFromItsTopLine) {
  PictureBytes bytes = {0xF0, 0x04};
  for (int i = 0; i < 500; ++i) bytes.insert(bytes.end(), {0xF8, 0x0A, 0x14});
  bytes.push_back(0xFF);
  const auto path = WritePicture("picture.009", bytes);
  m_pDlg->OpenPicture(path.string());
  QWidget* list = FocusControl(IDC_COMMAND_LIST);
  QTest::keyClick(list, Qt::Key_End);
  ASSERT_GT(ListBoxWidgetOf(m_pDlg->GetDlgItem(IDC_COMMAND_LIST))->TopLine(), 400);
  OpenThroughChooser(path);
  EXPECT_EQ(ListBoxWidgetOf(m_pDlg->GetDlgItem(IDC_COMMAND_LIST))->TopLine(), 0);
  EXPECT_EQ(GetSelectedLine(), -1);
}

TEST_F(COpenTest, UnreadableOrMalformedOrEmptyFileGivesAnEmptyListWithoutAMessage) {
  const auto good = WritePicture("picture.005", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  const struct {
    std::filesystem::path path;
    std::string information;
  } cases[] = {
      {m_folder / "picture.missing", "picture.missing could not be read as a picture: the file does not exist."},
      {WritePicture("picture.006", {0x04, 0xF0, 0xFF}),
       "picture.006 could not be read as a picture: it begins with the byte 0x04, an argument, where a picture begins "
       "with a command (0xF0 to 0xFF)."},
      {WritePicture("picture.007", {}), NO_SELECTION_TEXT},  // an empty picture draws nothing, but is one
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path.string());
    m_pDlg->OpenPicture(good.string());
    SelectLineByKeys(1);
    m_pDlg->OpenPicture(test.path.string());
    EXPECT_TRUE(GetListLines().empty());
    EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), test.path.string());
    EXPECT_EQ(GetText(IDC_INFORMATION), test.information);
    // The picture window says why it shows no picture, in the Information field's words.
    const std::string notice = m_pDlg->GetPictureFrame().GetView().GetNotice();
    EXPECT_EQ(notice, test.information == NO_SELECTION_TEXT ? "" : "No picture is shown. " + test.information);
    EXPECT_EQ(GetText(IDC_HEX_CODE), "No command selected");
    for (int nId : REPEAT_CONTROL_IDS) EXPECT_FALSE(IsEnabled(nId)) << nId;
  }
  EXPECT_TRUE(m_messages.empty());
}

// A file that opens but whose read fails: the load is abandoned by a raised
// error, which the framework reports, and no Repeat may act on what was read.
TEST_F(COpenTest, LoadAbandonedByARaisedErrorLeavesTheDisplayEmptyAndRepeatDisabled) {
  const auto good = WritePicture("picture.008", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(good.string());
  SelectLineByKeys(1);
  ASSERT_TRUE(IsEnabled(IDC_REPEAT));

  OpenThroughChooser("/proc/self/mem");

  ASSERT_EQ(m_messages.size(), 1u) << "the raised error was not reported";
  EXPECT_NE(m_messages[0].find("/proc/self/mem"), std::string::npos) << m_messages[0];
  EXPECT_TRUE(GetListLines().empty());
  EXPECT_EQ(GetText(IDC_HEX_CODE), "No command selected");
  EXPECT_EQ(m_pDlg->GetDocument().GetLocation(), "/proc/self/mem");
  for (int nId : REPEAT_CONTROL_IDS) EXPECT_FALSE(IsEnabled(nId)) << nId;
}

struct SelectionCase {
  int nLine;
  const char* hex;
  const char* information;
  bool bEnabled;
};

using CSelectionTest = CMainDialogTest;

TEST_F(CSelectionTest, EachClassOfCommandShowsItsCodeAndGuidance) {
  // One command of each class, and an unused opcode, which counts as repeatable.
  const auto path = WritePicture("picture.010", {0xF0, 0x0F, 0xF6, 0x0A, 0x10, 0x9F, 0x20, 0xF9, 0x05, 0xFA,
                                                 0x01, 0x02, 0xFB, 0x00, 0xF7, 0x01, 0x02, 0x03, 0xFF});
  m_pDlg->OpenPicture(path.string());
  const std::vector<std::string> lines = {
      "0. Change picture draw color", "2. Draw absolute line", "7. Change pen style", "9. Pen plot",
      "12. Unused op code",          "14. Draw relative line", "18. End picture",
  };
  ASSERT_EQ(GetListLines(), lines);
  const SelectionCase cases[] = {
      {0, "F0 0F", "Commands that do not have x and y coordinates cannot be repeated.", false},
      {1, "F6 0A 10 9F 20", REPEATABLE_TEXT, true},
      {2, "F9 05", "Commands that do not have x and y coordinates cannot be repeated.", false},
      {3, "FA 01 02", REPEATABLE_TEXT, true},
      {4, "FB 00", REPEATABLE_TEXT, true},
      {5, "F7 01 02 03", REPEATABLE_TEXT, true},
      {6, "FF", "The end picture command may not be repeated.", false},
      {1, "F6 0A 10 9F 20", REPEATABLE_TEXT, true},
  };
  for (const SelectionCase& test : cases) {
    SCOPED_TRACE(test.nLine);
    SelectLineByKeys(test.nLine);
    EXPECT_EQ(GetText(IDC_HEX_CODE), test.hex);
    EXPECT_EQ(GetText(IDC_INFORMATION), test.information);
    for (int nId : REPEAT_CONTROL_IDS) EXPECT_EQ(IsEnabled(nId), test.bEnabled) << nId;
    for (int nId : OTHER_CONTROLS) EXPECT_TRUE(IsEnabled(nId)) << nId;
  }
}

TEST_F(CSelectionTest, RebuildKeepsTheSelectedLineAndTheTexts) {
  const auto path = WritePicture("picture.011", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  m_pDlg->OpenPicture(path.string());
  SelectLineByKeys(1);
  m_pDlg->RefreshCommandList();
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 0A 14");
  EXPECT_EQ(GetText(IDC_INFORMATION), REPEATABLE_TEXT);
  EXPECT_TRUE(IsEnabled(IDC_REPEAT));
}

}  // namespace
