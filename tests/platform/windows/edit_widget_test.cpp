// The edit widget's rules without a window: the field's own shortcuts, what
// the edit styles do with typed characters, and EM_GETSEL's answer.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/windows/edit_widget.h"

namespace {

TEST(EditShortcutOf, CtrlASelectsAllCtrlZUndoesAndCtrlYOrCtrlShiftZRedoes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    EditShortcut expected;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::ControlModifier, EditShortcut::SelectAll},
      {Qt::Key_Z, Qt::ControlModifier, EditShortcut::Undo},
      {Qt::Key_Y, Qt::ControlModifier, EditShortcut::Redo},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, EditShortcut::Redo},
      {Qt::Key_Z, Qt::ControlModifier | Qt::KeypadModifier, EditShortcut::Undo},
      {Qt::Key_A, Qt::NoModifier, EditShortcut::None},                          // a typed letter
      {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, EditShortcut::None},
      {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, EditShortcut::None},
      {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, EditShortcut::None},
      {Qt::Key_V, Qt::ControlModifier, EditShortcut::None},                     // paste goes to the class
  };
  for (const Case& test : cases) {
    EXPECT_EQ(EditShortcutOf(test.key, test.modifiers), test.expected) << test.key << " " << test.modifiers.toInt();
  }
}

TEST(IsDroppedByEditStyle, DigitsOnlyDropsTypedNonDigitsAndLetsControlCodesThrough) {
  struct Case {
    DWORD style;
    UINT code;
    bool dropped;
  };
  const Case cases[] = {
      {ES_NUMBER, '0', false}, {ES_NUMBER, '9', false}, {ES_NUMBER, 'a', true},  {ES_NUMBER, '-', true},
      {ES_NUMBER, ' ', true},  {ES_NUMBER, 0xE9, true}, {ES_NUMBER, 8, false},   // backspace
      {ES_NUMBER, 22, false},  // Ctrl+V: pasting is not filtered
      {ES_LEFT, 'a', false},   {ES_LEFT | ES_AUTOHSCROLL, '-', false},
  };
  for (const Case& test : cases) EXPECT_EQ(IsDroppedByEditStyle(test.style, test.code), test.dropped) << test.code;
}

TEST(AnswerGetSel, PacksStartAndEndAndStoresThemWhenAsked) {
  DWORD start = 0, end = 0;
  const LRESULT packed = AnswerGetSel(3, 7, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(end, 7u);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(packed)), 3);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(packed)), 7);
  EXPECT_EQ(AnswerGetSel(0, 0, 0, 0), 0);  // no pointers: only the result
}

}  // namespace
