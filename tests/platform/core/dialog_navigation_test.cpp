// The dialog manager's keyboard rules: tab stops, mnemonics, what Enter
// presses and the arrow keys in a group.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/dialog_navigation.h"

namespace {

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

}  // namespace
