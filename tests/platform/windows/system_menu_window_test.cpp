// The system menu on a real window: the window commands, appended items, the
// keys and clicks that show it, and a choice sent as WM_SYSCOMMAND.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CSystemMenuTest = CFormTest;

// Checks the system menu first as data, through GetSystemMenu, then as a popup. The call that
// shows the popup comes back only when the popup has closed, so a zero timer is queued beforehand;
// it runs while the popup is up, notes the entries and picks one. The choice is read back from the
// dialog's list of system commands, or from the dialog's result for Close.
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
  // After Move and Close the separator takes position 2 and the new item position 3, the indexes
  // checked below.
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
  // TRUE reverts the menu and returns null, yet the pointer from before stays usable and now
  // counts two items.
  EXPECT_EQ(m_dlg->GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(menu->GetMenuItemCount(), 2) << "reverting drops the appended items";
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_NAME)->GetSystemMenu(FALSE), nullptr) << "a control has none";
}

// Shows the system menu with show(), then picks the item whose text is given.
void ChooseFromPopupMenu(const QString& text, QStringList* shownTexts) {
  // Captured by value because this function has returned by the time the timer fires. The list
  // behind shownTexts belongs to the caller and must live until the popup is closed.
  QTimer::singleShot(0, [=] {
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; })) {
      // Leaves the list of texts empty, so the caller's comparison fails.
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      shownTexts->append(action->isSeparator() ? QString() : action->text());
      if (action->text() == text) chosen = action;
    }
    if (chosen != nullptr) {
      menu->setActiveAction(chosen);
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      // Without this the popup would stay open and the caller would not get past the call that
      // showed it.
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
    // A fresh dialog for each case starts with no recorded commands and an unextended menu, so one
    // item and one command are expected every time.
    ReopenForm();
    AppendTestItem(*m_dlg);
    QStringList shown;
    ChooseFromPopupMenu("&Test item", &shown);
    test.show();
    const QStringList expected = {"&Move", "&Close\tAlt+F4", "", "&Test item"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(m_dlg->m_sysCommands, std::vector<UINT>{IDM_TEST_ITEM});
  }
  QStringList shown;
  ChooseFromPopupMenu("&Close\tAlt+F4", &shown);
  // Uses the form left by the last case, whose menu is opened once more.
  QTest::keyClick(m_window, Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDCANCEL) << "Close is carried out by default processing";
}

}  // namespace
