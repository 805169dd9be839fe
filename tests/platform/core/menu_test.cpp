// Menus: the window commands a system menu offers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

struct MenuItem {
  UINT nID;  // 0 for a separator
  std::string text;
  bool operator==(const MenuItem&) const = default;
};

std::vector<MenuItem> ItemsOf(const CMenu& menu) {
  std::vector<MenuItem> items;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    EXPECT_EQ(menu.GetMenuState(i), menu.GetMenuItemID(i) == 0 ? MF_SEPARATOR : MF_STRING) << i;
    items.push_back({menu.GetMenuItemID(i), menu.GetMenuItemText(i)});
  }
  return items;
}

TEST(SystemMenu, AFixedDialogOffersMoveAndCloseOnlyAndAMinimizeBoxAddsMinimize) {
  struct Case {
    const char* what;
    DWORD dwStyle;
    std::vector<MenuItem> expected;
  };
  constexpr DWORD DIALOG = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const Case cases[] = {
      {"fixed dialog", DIALOG, {{SC_MOVE, "&Move"}, {SC_CLOSE, "&Close\tAlt+F4"}}},
      {"visible fixed dialog", DIALOG | WS_VISIBLE | DS_SETFONT, {{SC_MOVE, "&Move"}, {SC_CLOSE, "&Close\tAlt+F4"}}},
      {"minimize box",
       DIALOG | WS_MINIMIZEBOX,
       {{SC_MOVE, "&Move"}, {SC_MINIMIZE, "Mi&nimize"}, {0, ""}, {SC_CLOSE, "&Close\tAlt+F4"}}},
  };
  for (const Case& test : cases) {
    CMenu menu;
    menu.AppendMenu(MF_STRING, 0x0010, "dropped by the reset");
    menu.ResetToWindowCommands(test.dwStyle);
    EXPECT_EQ(ItemsOf(menu), test.expected) << test.what;
  }
}

}  // namespace
