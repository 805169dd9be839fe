// What the layer shows of the window system: the system menu, icons and
// painting, the real message box, the file chooser and the dialog's size in
// dialog units.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/windows/dialog_font.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/icon.h"
#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/windows/paint.h"
#include "platform/core/resources.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CSystemMenuTest = CFormTest;

// Tests, on real windows, the parts that depend on Qt and the window system: system menu, icons,
// painting, message box, file chooser and dialog metrics. Menus, message boxes and choosers hold
// up the calling code until they close, so these tests queue a zero timer first; its code runs
// inside the waiting loop, looks at the window, stores what it saw in locals and closes it. The
// checks follow once the blocking call has returned. Tests that replace a global, such as a
// presenter or the main window, put it back at the end.
std::vector<std::string> MenuTexts(const CMenu& menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) texts.push_back(menu.GetMenuItemText(i));
  return texts;
}

void AppendTestItem(CDialog& dialog) {
  CMenu* menu = dialog.GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  CString text;
  ASSERT_TRUE(AfxLoadString(IDS_TEST_STRING, text));
  // The order gives the separator index 2 and the item index 3, behind the two standard commands.
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, IDM_TEST_ITEM, text.c_str());
}

TEST_F(CSystemMenuTest, StartsWithTheWindowCommandsAndTakesAppendedItems) {
  CMenu* menu = m_dlg->GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  // The form is a fixed dialog: no minimize box, no maximize box.
  EXPECT_EQ(menu->GetMenuItemID(0), SC_MOVE);
  EXPECT_EQ(menu->GetMenuItemID(1), SC_CLOSE);
  AppendTestItem(*m_dlg);
  const std::vector<std::string> texts = {"&Move", "&Close\tAlt+F4", "", "&Test item"};
  EXPECT_EQ(MenuTexts(*menu), texts);
  EXPECT_EQ(menu->GetMenuState(2), MF_SEPARATOR);
  EXPECT_EQ(menu->GetMenuItemID(3), IDM_TEST_ITEM);
  EXPECT_EQ(m_dlg->GetSystemMenu(FALSE), menu) << "the same menu each time";
  // Reverting hands back no menu; the one obtained earlier is still valid and has lost its
  // appended items.
  EXPECT_EQ(m_dlg->GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(menu->GetMenuItemCount(), 2) << "reverting drops the appended items";
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_NAME)->GetSystemMenu(FALSE), nullptr) << "a control has none";
}

// Shows the system menu with show(), then picks the item whose text is given.
void ChooseFromPopupMenu(const QString& text, QStringList* shownTexts) {
  // Copies the text and the pointer, since both parameters are gone when the timer fires. The
  // caller's list has to outlive the popup.
  QTimer::singleShot(0, [=] {
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; })) {
      // No popup came up within the wait; the empty list makes the caller's check fail.
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      shownTexts->append(action->isSeparator() ? QString() : action->text());
      if (action->text() == text) chosen = action;
    }
    if (chosen != nullptr) {
      menu->setActiveAction(chosen);
      // Return triggers the active action, and that closes the popup as well.
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      // The text was not found. Closing lets the blocked call that showed the menu return, so the
      // test fails instead of hanging.
      menu->close();
    }
  });
}

struct ShowCase {
  const char* how;
  std::function<void()> show;
};

TEST_F(CSystemMenuTest, AltSpaceTheMenuKeyAndARightClickShowItAndAChoiceIsAWmSysCommand) {
  const ShowCase cases[] = {
      {"Alt+Space", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier); }},
      {"menu key", [this] { QTest::keyClick(Focus(IDC_APPLY), Qt::Key_Menu); }},
      {"right click", [this] {
         // Beside the icon at the right edge, where no control stands.
         const QPoint free(m_window->width() - 3, m_window->height() - 3);
         QContextMenuEvent event(QContextMenuEvent::Mouse, free, m_window->mapToGlobal(free));
         QApplication::sendEvent(m_window, &event);
       }},
  };
  for (const ShowCase& test : cases) {
    SCOPED_TRACE(test.how);
    // Gives each way of opening the menu a new dialog, without commands recorded earlier or items
    // appended earlier.
    ReopenForm();
    AppendTestItem(*m_dlg);
    QStringList shown;
    // Has to come before show(), which does not return while the popup is open.
    ChooseFromPopupMenu("&Test item", &shown);
    test.show();
    const QStringList expected = {"&Move", "&Close\tAlt+F4", "", "&Test item"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(m_dlg->m_sysCommands, std::vector<UINT>{IDM_TEST_ITEM});
  }
  QStringList shown;
  ChooseFromPopupMenu("&Close\tAlt+F4", &shown);
  QTest::keyClick(m_window, Qt::Key_Space, Qt::AltModifier);
  // The item is not one the test appended: choosing it ends the dialog the way Cancel does.
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDCANCEL) << "Close is carried out by default processing";
}

using CIconTest = CFormTest;

TEST_F(CIconTest, LoadIconBuildsBothImagesOnceAndWmSetIconShowsIt) {
  HICON icon = AfxGetApp()->LoadIcon(IDR_TEST_ICON);
  ASSERT_NE(icon, nullptr);
  // A second load returns the same handle, so the icon is built once and then shared.
  EXPECT_EQ(AfxGetApp()->LoadIcon(IDR_TEST_ICON), icon);
  EXPECT_EQ(AfxGetApp()->LoadIcon(12345), nullptr);
  const QList<QSize> sizes = icon->icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  // The small image is blue here and the large one red below, which shows that each size has its
  // own picture and is not scaled from the other.
  EXPECT_EQ(icon->icon.pixmap(QSize(16, 16)).toImage().pixel(3, 3), 0xFF0000FFu);
  const QImage big = icon->icon.pixmap(QSize(32, 32)).toImage();
  EXPECT_EQ(big.pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(qAlpha(big.pixel(5, 0)), 0) << "'.' is transparent";

  EXPECT_TRUE(m_window->windowIcon().isNull());
  // The reply is the icon held before. Big and small are kept apart, so the first call for each
  // answers 0, while the repeated ICON_BIG answers the handle set here.
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_FALSE(m_window->windowIcon().isNull());
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), reinterpret_cast<LRESULT>(icon));
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
  EXPECT_FALSE(m_dlg->IsIconic());
  EXPECT_TRUE(AfxGetApp()->Enable3dControlsStatic());
}

TEST_F(CIconTest, APaintHandlerErasesAndDrawsTheIconThroughThePaintContext) {
  HICON icon = AfxGetApp()->LoadIcon(IDR_TEST_ICON);
  BOOL bDrawn = FALSE;
  // At the right edge below the icon static, where no control stands.
  const QPoint at(m_window->width() - 34, m_window->height() / 2);
  // The handler captures locals by reference, so it is taken off again further down, before they
  // go out of scope.
  m_dlg->m_onPaint = [&](CFormDlg& dlg) {
    CPaintDC dc(&dlg);
    // The handler clears the background itself, through the same device context it then draws on,
    // so the icon's transparent pixels have something to show.
    dlg.SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
    bDrawn = dc.DrawIcon(at.x(), at.y(), icon);
  };
  // Rendering the window into an image sends it a paint event, and that runs the handler above.
  const QImage painted = m_window->grab().toImage();
  EXPECT_TRUE(bDrawn);
  EXPECT_EQ(painted.pixel(at + QPoint(5, 5)), 0xFFFF0000u);
  // Row 0 of the icon is transparent, so this pixel must equal one at the window's corner, which
  // the icon does not touch.
  EXPECT_EQ(painted.pixel(at + QPoint(5, 0)), painted.pixel(2, 2)) << "the icon's transparent row shows the background";
  EXPECT_GT(m_dlg->m_nPaints, 0);

  m_dlg->m_onPaint = nullptr;
  CPaintDC outside(m_dlg.get());  // outside a paint event there is nothing to paint on
  EXPECT_FALSE(outside.DrawIcon(0, 0, icon));
}

TEST_F(CIconTest, AnIconStaticShowsItsIconAtTheSystemSize) {
  QWidget* iconStatic = ControlWidget(*m_dlg, IDC_ICON);
  ASSERT_NE(iconStatic, nullptr);
  EXPECT_EQ(iconStatic->size(), QSize(32, 32));
  // Red is the colour of the icon's 32 by 32 image, the one that fits this size without scaling.
  EXPECT_EQ(iconStatic->grab().toImage().pixel(10, 10), 0xFFFF0000u);
}

// A style that puts icons on dialog buttons, as desktop themes do, in place of
// the application's style while it lives.
class CButtonIconStyleScope {
public:
  // The style is remembered by name, not by pointer: QApplication owns its style and deletes the
  // old one when a new one is set. The destructor has a new one made from the name.
  CButtonIconStyleScope() : m_previousStyle(QApplication::style()->name()) {
    QApplication::setStyle(new CButtonIconStyle);
  }
  ~CButtonIconStyleScope() { QApplication::setStyle(m_previousStyle); }

private:
  class CButtonIconStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
      // Overrides this single hint; the other hints asked for go on to the base style.
      if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
      return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  };
  QString m_previousStyle;
};

// The real box, found while it is up, checked and closed with its OK button;
// then its owner has the keyboard again.
TEST(WindowMessageBox, IsModalOverTheActiveWindowWithTheExclamationIconAndOneOkButton) {
  // In place before the box is built, so that a box following the style would put an icon on its
  // OK button and fail the check below.
  const CButtonIconStyleScope buttonIcons;
  // Taking the current presenter out first keeps it for the end of the test; after the next call
  // AfxMessageBox shows a real window.
  const MessageBoxPresenter previous = AfxSetMessageBoxPresenter(nullptr);
  AfxInstallWindowMessageBox();
  CFormDlg owner;
  ASSERT_TRUE(owner.Create(IDD_FORM));
  // The box takes the active window as its owner, so the form has to be active before it is shown.
  QWidget* ownerWindow = WaitForActiveWindow("Form Test");
  ASSERT_NE(ownerWindow, nullptr);

  // The starting values are ones the checks reject, such as no buttons and a button with an icon.
  // If the box never appears, the test fails instead of passing on defaults.
  struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int nButtons = 0;
    QString buttonText;
    bool bButtonHasIcon = true;
    QWidget* parent = nullptr;
    bool modal = false;
  } seen;
  // Queued before AfxMessageBox, which waits in its own event loop; the timer fires inside that
  // loop.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; })) {
      return;
    }
    // Everything is copied now, because the box is gone when the checks run. The button list is
    // tested for being empty before its first entry is read.
    seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
            box->buttons().isEmpty() ? QString() : box->buttons().first()->text(),
            box->buttons().isEmpty() || !box->buttons().first()->icon().isNull(), box->parentWidget(),
            box->isModal()};
    // Ends the box's loop, so that AfxMessageBox returns IDOK.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  EXPECT_EQ(AfxMessageBox("Unable to open file for writing"), IDOK);
  EXPECT_EQ(seen.title, QApplication::applicationName());
  EXPECT_EQ(seen.text, "Unable to open file for writing");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.nButtons, 1);
  EXPECT_EQ(seen.buttonText, "OK");
  EXPECT_FALSE(seen.bButtonHasIcon) << "the OK button shows only its text";
  EXPECT_EQ(seen.parent, ownerWindow);
  EXPECT_TRUE(seen.modal);
  // Activation comes back through events, so the test waits for it instead of looking once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == ownerWindow; }))
      << "the owner did not get the keyboard back";
  AfxSetMessageBoxPresenter(previous);
}

TEST(FileChooser, TheTestAnswerGetsTheFilterEntriesAndTheFlags) {
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> answer = "relative/picture.001";
  // Stands in for the chooser window. The variable answer is captured by reference, so emptying it
  // later turns the same function into a user who cancels.
  const FileDialogAnswer previous = AfxSetFileDialogAnswer([&](const FileDialogRequest& request) {
    requests.push_back(request);
    return answer;
  });
  // The filter string alternates entry names and patterns, split by '|' and ended by "||"; two
  // pairs come out of it.
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*||");
  EXPECT_EQ(chooser.DoModal(), IDOK);
  // The answer was relative; the path handed out is completed with the current folder.
  EXPECT_EQ(chooser.GetPathName(), QDir::current().absoluteFilePath("relative/picture.001").toStdString());
  ASSERT_EQ(requests.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> filters = {
      {"AGI Picture Resources (picture*.*)", "picture*.*"}, {"All Files (*.*)", "*.*"}};
  EXPECT_EQ(requests[0].filters, filters);
  // The two flags passed above: OFN_FILEMUSTEXIST is 0x1000 and OFN_HIDEREADONLY is 0x4.
  EXPECT_EQ(requests[0].flags, 0x1004u);

  answer.reset();
  CFileDialog cancelled(TRUE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetPathName(), "");
  AfxSetFileDialogAnswer(previous);
}

// The names the chooser lists in its folder, once it has read it.
QStringList ListedNames(QFileDialog* chooser) {
  // Qt's own file dialog keeps its folder model as a child object. A dialog without one gives an
  // empty list.
  auto* model = chooser->findChild<QFileSystemModel*>();
  if (model == nullptr) return {};
  const QModelIndex folder = model->index(chooser->directory().absolutePath());
  // The model reads folders in the background, so the rows arrive some time after the folder is
  // set. After three seconds the answer is an empty list.
  if (!QTest::qWaitFor([&] { return model->rowCount(folder) > 0 && !model->canFetchMore(folder); }, 3000)) return {};
  // A little more time for rows that are still arriving or being filtered out.
  QTest::qWait(50);
  QStringList names;
  for (int row = 0; row < model->rowCount(folder); ++row) names << model->index(row, 0, folder).data().toString();
  // Sorting makes the result independent of the chooser's order. Upper case sorts before lower
  // case, hence "Picture.7" before "notes" in the expected lists.
  names.sort();
  return names;
}

TEST(FileChooser, ShowsTheFiltersInOrderMatchesWithoutLetterCaseAndOpensATypedPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Three names match the first filter in different letter case, one of them without a dot; the
  // other two must appear only under All Files.
  for (const char* name : {"PICTURE.001", "picture", "Picture.7", "view.001", "notes"}) {
    std::ofstream(QDir(folder.path()).filePath(name).toStdString()) << "x";
  }
  const QString typed = QDir(folder.path()).filePath("PICTURE.001");
  struct Seen {
    QStringList filters, firstListed, allListed;
    QString selected, title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
  } seen;
  QTimer::singleShot(0, [&] {
    QFileDialog* chooser = nullptr;
    if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
      return;
    }
    seen.filters = chooser->nameFilters();
    seen.selected = chooser->selectedNameFilter();
    seen.title = chooser->windowTitle();
    seen.mode = chooser->fileMode();
    chooser->setDirectory(folder.path());
    seen.firstListed = ListedNames(chooser);
    // value(1) yields an empty string when there are fewer than two filters, where indexing would
    // go out of range.
    chooser->selectNameFilter(seen.filters.value(1));
    seen.allListed = ListedNames(chooser);
    // As the user does it: the whole path typed into the file name field, then Enter.
    auto* nameField = chooser->findChild<QLineEdit*>("fileNameEdit");
    if (nameField == nullptr) {
      // Lets DoModal return with a cancel, so the test ends with a failure and not in a wait.
      chooser->reject();
      return;
    }
    nameField->setFocus();
    QTest::keyClicks(nameField, typed);
    QTest::keyClick(nameField, Qt::Key_Return);
    // Still open means that the typed path was not accepted; rejecting it makes DoModal return
    // something other than IDOK.
    if (chooser->isVisible()) chooser->reject();
  });
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*||");
  ASSERT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.GetPathName(), typed.toStdString());
  // Each entry shows its own name; the patterns Qt matches follow it, hidden.
  ASSERT_EQ(seen.filters.size(), 2);
  // To Qt, "picture*.*" requires a dot and would miss the file named "picture", so a second
  // pattern "picture*" is added. For the same reason "*.*" becomes "*" in the next entry.
  EXPECT_EQ(seen.filters[0].toStdString(), "AGI Picture Resources (picture*.*) (picture*.* picture*)");
  EXPECT_EQ(seen.filters[1].toStdString(), "All Files (*.*) (*)");
  EXPECT_EQ(seen.selected.toStdString(), "AGI Picture Resources (picture*.*)");
  EXPECT_EQ(seen.title, "Open");
  EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
  EXPECT_EQ(seen.firstListed, (QStringList{"PICTURE.001", "Picture.7", "picture"}));
  EXPECT_EQ(seen.allListed, (QStringList{"PICTURE.001", "Picture.7", "notes", "picture", "view.001"}));
}

struct ChooserCloseCase {
  const char* how;
  bool bOpen;  // accepted with a file, else closed with Escape
  INT_PTR nResult;
};

// Where no window manager hands the keyboard back, the chooser must do it.
using CFileChooserOwnerTest = CFormTest;

TEST_F(CFileChooserOwnerTest, HandsTheKeyboardBackToItsOwnerWhenItCloses) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString typed = QDir(folder.path()).filePath("picture.001");
  std::ofstream(typed.toStdString()) << "x";
  const ChooserCloseCase cases[] = {{"Open", true, IDOK}, {"Cancel", false, IDCANCEL}};
  for (const ChooserCloseCase& test : cases) {
    SCOPED_TRACE(test.how);
    // Keeps the focused control, to compare it with the one that has the focus after the chooser
    // closes.
    QWidget* focusBefore = Focus(IDC_APPLY);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
      QFileDialog* chooser = nullptr;
      if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
        return;
      }
      // Unless the chooser really becomes active, there is nothing to hand back, and the checks at
      // the end would pass without meaning.
      bSeen = QTest::qWaitForWindowActive(chooser);
      if (test.bOpen) {
        chooser->selectFile(typed);
        // QFileDialog makes accept() protected while QDialog has it public, so the call goes
        // through the base class; being virtual, it still runs the chooser's version.
        static_cast<QDialog*>(chooser)->accept();  // the Open button's slot
      } else {
        QTest::keyClick(chooser, Qt::Key_Escape);
      }
      // Reached with an open chooser when the file was refused or Escape had no effect; it keeps
      // DoModal from waiting forever.
      if (chooser->isVisible()) chooser->reject();
    });
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "All Files (*.*)|*.*||",
                        m_dlg.get());
    EXPECT_EQ(chooser.DoModal(), test.nResult);
    EXPECT_TRUE(bSeen) << "the chooser never took the keyboard";
    // Activation reaches the application through the window system's queue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_window; })) << "the owner is not active";
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
  }
}

TEST(DialogUnits, TheDialogAndItsControlsStandWhereTheirUnitsSay) {
  CFormDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FORM));
  QWidget* window = AfxGetWidget(&dlg);
  ASSERT_NE(window, nullptr);
  const DialogBaseUnits base = DialogBaseUnitsOf(window->font());
  // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height,
  // and MulDiv rounds to the nearest pixel. With a base of 6 by 13, 211 by 137 units would be 317
  // by 223 pixels (316.5 and 222.6).
  EXPECT_EQ(window->size(), QSize(MulDiv(211, base.baseX, 4), MulDiv(137, base.baseY, 8)));
  QWidget* apply = ControlWidget(dlg, IDC_APPLY);  // 120, 5, 50, 14
  EXPECT_EQ(apply->geometry(), QRect(MulDiv(120, base.baseX, 4), MulDiv(5, base.baseY, 8), MulDiv(50, base.baseX, 4),
                                     MulDiv(14, base.baseY, 8)));
  // Equal limits pin the size, so the user has nothing to drag.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a dialog is not resizable";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // The letters' average and the font height, read off the font the dialog uses.
  const QFontMetrics metrics(window->font());
  EXPECT_EQ(base.baseY, metrics.height());
  // The width of all 52 letters divided by 52. The base is a rounded value, so it may differ from
  // the exact average by up to half a pixel.
  EXPECT_NEAR(base.baseX, metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") / 52.0,
              0.5);
}

TEST(DialogUnits, AMissingTypefaceBecomesTheDesktopSansAtTheSamePointSize) {
  const DialogTemplate* form = AfxFindDialogTemplate(IDD_FORM);
  const DialogTemplate* iconOnly = AfxFindDialogTemplate(IDD_ICON_ONLY);
  ASSERT_NE(form, nullptr);
  ASSERT_NE(iconOnly, nullptr);
  const QFont eight = DialogFont(*form);        // "MS Sans Serif" 8
  const QFont ten = DialogFont(*iconOnly);      // "No Such Typeface" 10, bold
  EXPECT_EQ(eight.pointSize(), 8);
  // The size and the bold weight come from the template even though its typeface was not found;
  // just the family is replaced.
  EXPECT_EQ(ten.pointSize(), 10);
  EXPECT_TRUE(ten.bold());
  EXPECT_FALSE(eight.bold());
  EXPECT_EQ(ten.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(DialogOwner, ADialogWithoutAParentIsOwnedByTheMainWindowAndStandsInIt) {
  CFormDlg main;
  ASSERT_TRUE(main.Create(IDD_FORM));
  ASSERT_NE(WaitForActiveWindow("Form Test"), nullptr);
  // This makes the form the owner for dialogs created without a parent, as the next one is.
  AfxGetApp()->m_pMainWnd = &main;
  CDialog iconOnly(IDD_ICON_ONLY);
  ASSERT_TRUE(iconOnly.Create(IDD_ICON_ONLY));
  QWidget* window = AfxGetWidget(&iconOnly);
  EXPECT_EQ(window->parentWidget(), AfxGetWidget(&main));
  // In Qt a window can have a parent and still be a window of its own; the parent then acts as its
  // owner.
  EXPECT_TRUE(window->isWindow());
  const DialogBaseUnits base = DialogBaseUnitsOf(window->font());
  // Ten units right and down from the corner of the main window's contents: geometry() leaves out
  // the window frame.
  EXPECT_EQ(window->pos(), AfxGetWidget(&main)->geometry().topLeft() +
                               QPoint(MulDiv(10, base.baseX, 4), MulDiv(10, base.baseY, 8)));
  // The application object outlives this test, while the form it points to ends with this scope.
  AfxGetApp()->m_pMainWnd = nullptr;
}

}  // namespace
