// The dialog manager's window-free rules: dialog units, tab stops, mnemonics,
// what Enter presses, the arrow keys in a group, the message map lookup and the
// window commands of a system menu.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/dialog_navigation.h"
#include "platform/core/dialog_units.h"
#include "platform/core/menu.h"
#include "platform/core/cmd_target.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // Worked by hand: a·b/c with the exact quotient's half-way cases rounded outwards.
  const Case cases[] = {
      {7, 6, 4, 11},    // 10.5
      {5, 6, 4, 8},     // 7.5
      {3, 6, 4, 5},     // 4.5
      {1, 6, 4, 2},     // 1.5
      {1, 5, 4, 1},     // 1.25
      {3, 13, 8, 5},    // 4.875
      {-7, 6, 4, -11},  // -10.5
      {7, -6, 4, -11},  // -10.5
      {7, 6, -4, -11},  // -10.5
      {0, 6, 4, 0},
      {2000000000, 3, 6, 1000000000},  // the product does not fit in 32 bits
  };
  for (const Case& test : cases) {
    EXPECT_EQ(MulDiv(test.a, test.b, test.c), test.expected) << test.a << "*" << test.b << "/" << test.c;
  }
  EXPECT_EQ(MulDiv(5, 5, 0), -1);  // no divisor
}

TEST(DialogBaseUnits, AverageOfTheFiftyTwoLettersRoundedAndTheFontHeight) {
  struct Case {
    int totalWidth, height;
    DialogBaseUnits expected;
  };
  // "MS Sans Serif" 8 pt on the original platform: the 52 letters are 312 pixels wide.
  const Case cases[] = {
      {312, 13, {6, 13}},
      {337, 15, {6, 15}},  // 6.48
      {338, 15, {7, 15}},  // 6.5 rounds up
      {363, 16, {7, 16}},  // 6.98
      {0, 0, {0, 0}},
  };
  for (const Case& test : cases) {
    const DialogBaseUnits base = BaseUnitsFromFontMetrics(test.totalWidth, test.height);
    EXPECT_EQ(base.baseX, test.expected.baseX) << test.totalWidth;
    EXPECT_EQ(base.baseY, test.expected.baseY) << test.height;
  }
}

TEST(DialogUnitsToPixels, ConvertsPositionAndSizeEachOnItsOwn) {
  struct Case {
    int x, y, cx, cy;
    DialogBaseUnits base;
    PixelRect expected;
  };
  // x·baseX/4 and y·baseY/8, rounded; odd values show that the width is
  // converted by itself, not as the difference of converted edges.
  const Case cases[] = {
      {0, 0, 298, 236, {6, 13}, {0, 0, 447, 384}},       // 1788/4; 3068/8 = 383.5
      {241, 7, 50, 14, {6, 13}, {362, 11, 75, 23}},      // 361.5, 11.375, 75, 22.75
      {1, 1, 1, 1, {6, 13}, {2, 2, 2, 2}},               // 1.5 and 1.625 round up
      {251, 82, 40, 14, {7, 15}, {439, 154, 70, 26}},    // 439.25, 153.75, 70, 26.25
      {3, 3, 3, 3, {7, 16}, {5, 6, 5, 6}},               // 5.25, 6
      {-2, -3, 5, 5, {6, 13}, {-3, -5, 8, 8}},           // negative positions round outwards
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.x << "," << test.y << "," << test.cx << "," << test.cy);
    const PixelRect got = DialogRectToPixels(test.x, test.y, test.cx, test.cy, test.base);
    EXPECT_EQ(got.x, test.expected.x);
    EXPECT_EQ(got.y, test.expected.y);
    EXPECT_EQ(got.width, test.expected.width);
    EXPECT_EQ(got.height, test.expected.height);
  }
  // A control at x 1 with width 1: converting its right edge (2 units, 3 pixels)
  // would give a width of 1 pixel; the width conversion gives 2.
  const PixelRect odd = DialogRectToPixels(1, 0, 1, 0, {6, 13});
  EXPECT_EQ(odd.width, 2);
  EXPECT_NE(HorizontalUnitsToPixels(2, {6, 13}) - HorizontalUnitsToPixels(1, {6, 13}), odd.width);
}

using R = ControlRole;

// A dialog like a small form: label, edit, label, edit, list, three buttons.
DialogControlState Control(int id, R role, bool tabStop, bool group = false, char mnemonic = 0, bool enabled = true,
                           bool visible = true) {
  return {id, role, tabStop, group, enabled, visible, mnemonic};
}

std::vector<DialogControlState> SmallForm() {
  return {
      Control(10, R::Label, false, true, 'n'),          // 0 "&Name:"
      Control(11, R::Edit, true),                       // 1
      Control(12, R::Label, false, true, 'd'),          // 2 "&Digits:"
      Control(13, R::Edit, true),                       // 3
      Control(14, R::ListBox, true, true),              // 4
      Control(15, R::PushButton, true, true, 'a'),      // 5 "&Apply"
      Control(16, R::PushButton, false, false, 'o'),    // 6 "&Other", no tab stop
      Control(IDOK, R::DefaultPushButton, true, false),  // 7 "OK"
      Control(IDCANCEL, R::PushButton, true, false),    // 8 "Cancel"
  };
}

TEST(FindNextTabStop, FollowsTemplateOrderSkippingWhatCannotTakeTheFocus) {
  std::vector<DialogControlState> form = SmallForm();
  form[3].enabled = false;  // the digits field is disabled
  struct Case {
    int current;
    bool backward;
    int expected;
  };
  const Case cases[] = {
      {1, false, 4},    // over the label and the disabled field
      {4, false, 5},
      {5, false, 7},    // the button without a tab stop is left out
      {8, false, 1},    // wraps to the first tab stop
      {1, true, 8},     // and backwards
      {7, true, 5},
      {-1, false, 1},   // no focus: the first
      {-1, true, 8},    // no focus, backwards: the last
      {0, false, 1},    // from a label, as after a click on it
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindNextTabStop(form, test.current, test.backward), test.expected)
        << "from " << test.current << (test.backward ? " backwards" : "");
  }
  EXPECT_EQ(FindFirstTabStop(form), 1);
  form[1].visible = false;
  EXPECT_EQ(FindFirstTabStop(form), 4);
}

TEST(FindNextTabStop, GivesNoneWhenNothingCanTakeTheFocus) {
  const std::vector<DialogControlState> labels = {Control(1, R::Label, true), Control(2, R::Icon, true),
                                                  Control(3, R::PushButton, true, false, 0, false)};
  EXPECT_EQ(FindNextTabStop(labels, -1, false), -1);
  EXPECT_EQ(FindFirstTabStop(labels), -1);
  EXPECT_EQ(FindFirstTabStop({}), -1);
}

TEST(MnemonicOf, TakesTheCharacterAfterTheFirstSingleAmpersand) {
  struct Case {
    const char* text;
    char expected;
  };
  const Case cases[] = {
      {"&Open...", 'o'}, {"Re&peat", 'p'},  {"Don't draw le&ft of x:", 'f'}, {"&Quit", 'q'},
      {"Fish && &Chips", 'c'},  // "&&" is a literal ampersand
      {"No mnemonic", 0},       {"Trailing&", 0}, {"&&", 0}, {"", 0}, {"&1st", '1'},
  };
  for (const Case& test : cases) EXPECT_EQ(MnemonicOf(test.text), test.expected) << test.text;
}

TEST(FindMnemonicTarget, LabelsHandTheFocusOnAndButtonsArePressed) {
  std::vector<DialogControlState> form = SmallForm();
  struct Case {
    int focused;
    char key;
    MnemonicTarget expected;
  };
  const Case cases[] = {
      {4, 'n', {MnemonicAction::Focus, 1}},   // the label's next control
      {4, 'D', {MnemonicAction::Focus, 3}},   // letter case does not matter
      {1, 'a', {MnemonicAction::Press, 5}},
      {1, 'o', {MnemonicAction::Press, 6}},   // a tab stop is not needed
      {1, 'z', {MnemonicAction::None, -1}},
      {-1, 'n', {MnemonicAction::Focus, 1}},  // no focus: from the first control
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindMnemonicTarget(form, test.focused, test.key), test.expected)
        << "key " << test.key << " from " << test.focused;
  }

  // A disabled label gives nothing; a label whose field is disabled passes to the next that can take the focus.
  form[2].enabled = false;
  EXPECT_EQ(FindMnemonicTarget(form, 1, 'd'), (MnemonicTarget{MnemonicAction::None, -1}));
  form[2].enabled = true;
  form[3].enabled = false;
  EXPECT_EQ(FindMnemonicTarget(form, 1, 'd'), (MnemonicTarget{MnemonicAction::Focus, 4}));
  form[5].enabled = false;
  EXPECT_EQ(FindMnemonicTarget(form, 1, 'a'), (MnemonicTarget{MnemonicAction::None, -1}));
}

TEST(FindMnemonicTarget, SearchesOnFromTheFocusedControlSoTwinsAlternate) {
  const std::vector<DialogControlState> twins = {
      Control(1, R::Label, false, true, 'x'), Control(2, R::Edit, true),
      Control(3, R::Label, false, true, 'x'), Control(4, R::Edit, true),
  };
  EXPECT_EQ(FindMnemonicTarget(twins, 1, 'x').index, 3);
  EXPECT_EQ(FindMnemonicTarget(twins, 3, 'x').index, 1);
}

TEST(ResolveEnterCommand, FocusedPushButtonElseTheEnabledDefaultElseIdOk) {
  std::vector<DialogControlState> form = SmallForm();
  struct Case {
    int focused;
    int expected;
  };
  const Case cases[] = {
      {1, IDOK},       // in an edit: the default push button
      {4, IDOK},       // in the list
      {5, 15},         // on another push button: that one
      {8, IDCANCEL},
      {7, IDOK},
      {-1, IDOK},      // the dialog itself
  };
  for (const Case& test : cases) EXPECT_EQ(ResolveEnterCommand(form, test.focused), test.expected) << test.focused;

  // The default button is the template's, wherever the focus has been.
  std::vector<DialogControlState> otherDefault = form;
  otherDefault[7].role = R::PushButton;
  otherDefault[8].role = R::DefaultPushButton;
  EXPECT_EQ(ResolveEnterCommand(otherDefault, 1), IDCANCEL);
  otherDefault[8].enabled = false;
  EXPECT_EQ(ResolveEnterCommand(otherDefault, 1), IDOK);  // a disabled default gives IDOK
  EXPECT_EQ(ResolveEnterCommand({}, -1), IDOK);            // no default button at all
}

TEST(FindNextGroupItem, ArrowsCycleWithinTheGroupOfTheFocusedButton) {
  std::vector<DialogControlState> form = SmallForm();  // buttons 5–8 form one group
  struct Case {
    int current;
    bool backward;
    int expected;
  };
  const Case cases[] = {
      {5, false, 6}, {6, false, 7}, {8, false, 5},  // wraps inside the group
      {5, true, 8},  {7, true, 6},
      {4, false, -1},  // the list is a group of its own
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindNextGroupItem(form, test.current, test.backward), test.expected) << test.current;
  }
  form[6].enabled = false;
  EXPECT_EQ(FindNextGroupItem(form, 5, false), 7);
  EXPECT_EQ(FindNextGroupItem(form, -1, false), -1);
}

// Two classes' maps, the derived one on top of its base's.
struct CBaseTarget : CCmdTarget {
  void OnBaseCommand() { ++nBase; }
  void OnShared() { ++nBaseShared; }
  const CMessageMap* GetMessageMap() const override {
    static const CMessageMap map(CCmdTarget::GetMessageMap(), {
                                                                  OnCommand<CBaseTarget>(7, &CBaseTarget::OnBaseCommand),
                                                                  OnCommand<CBaseTarget>(8, &CBaseTarget::OnShared),
                                                              });
    return &map;
  }
  int nBase = 0, nBaseShared = 0;
};

struct CDerivedTarget : CBaseTarget {
  void OnShared() { ++nDerivedShared; }
  void OnChange() { ++nChange; }
  const CMessageMap* GetMessageMap() const override {
    static const CMessageMap map(CBaseTarget::GetMessageMap(),
                                 {
                                     OnCommand<CDerivedTarget>(8, &CDerivedTarget::OnShared),
                                     OnNotify<CDerivedTarget>(LBN_SELCHANGE, 9, &CDerivedTarget::OnChange),
                                 });
    return &map;
  }
  int nDerivedShared = 0, nChange = 0;
};

TEST(MessageMap, OwnEntriesFirstThenTheBaseClassMaps) {
  CDerivedTarget target;
  const CMessageMap* map = target.GetMessageMap();
  struct Case {
    UINT message, code;
    int id;
    bool found;
  };
  const Case cases[] = {
      {WM_COMMAND, 0, 7, true},              // the base class's entry
      {WM_COMMAND, 0, 8, true},              // both have one: the derived one wins
      {WM_COMMAND, LBN_SELCHANGE, 9, true},
      {WM_COMMAND, 0, 9, false},             // the same id with another code
      {WM_COMMAND, BN_CLICKED + 5, 7, false},
      {WM_PAINT, 0, 0, false},
  };
  for (const Case& test : cases) {
    const MessageMapEntry* entry = map->Find(test.message, test.code, test.id);
    ASSERT_EQ(entry != nullptr, test.found) << test.id << "/" << test.code;
    if (entry != nullptr) entry->invoke(target, 0, 0);
  }
  EXPECT_EQ(target.nBase, 1);
  EXPECT_EQ(target.nDerivedShared, 1);
  EXPECT_EQ(target.nBaseShared, 0);
  EXPECT_EQ(target.nChange, 1);
}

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
