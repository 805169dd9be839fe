// Which characters a key press gives an edit's class.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/windows/char_keys.h"
#include "platform/core/messages.h"

namespace {

using Codes = std::vector<UINT>;

TEST(CharCodesOfKey, GivesTheCharactersTheOriginalPlatformSends) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    Codes expected;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", {'a'}},
      {Qt::Key_A, Qt::ShiftModifier, "A", {'A'}},
      {Qt::Key_Minus, Qt::NoModifier, "-", {'-'}},
      {Qt::Key_5, Qt::KeypadModifier, "5", {'5'}},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", {8}},
      {Qt::Key_C, Qt::ControlModifier, "\x03", {3}},   // copy
      {Qt::Key_V, Qt::ControlModifier, "", {22}},      // paste, whatever text the platform gives
      {Qt::Key_X, Qt::ControlModifier, "x", {24}},     // cut
      {Qt::Key_Z, Qt::ControlModifier, "\x1a", {26}},  // undo
      {Qt::Key_A, Qt::ControlModifier, "", {1}},
      {Qt::Key_X, Qt::AltModifier, "x", {}},           // a mnemonic, not a character
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", {}},    // no character on the original platform
      {Qt::Key_Left, Qt::NoModifier, "", {}},
      {Qt::Key_F1, Qt::NoModifier, "", {}},
      {Qt::Key_Home, Qt::ShiftModifier, "", {}},
      {Qt::Key_Insert, Qt::ShiftModifier, "", {}},    // Shift+Insert pastes without a character
      {Qt::Key_Return, Qt::NoModifier, "\r", {13}},
      {Qt::Key_unknown, Qt::NoModifier, "\xc3\xa9", {0xE9}},  // é
      {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\xe2\x82\xac", {0x20AC}},  // AltGr+E: €
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CharCodesOfKey(test.key, test.modifiers, QString::fromUtf8(test.text)), test.expected)
        << "key " << test.key << " modifiers " << test.modifiers.toInt();
  }
}

TEST(MakeKeyEventForChar, MakesAKeyPressThatGivesTheSameCharacterBack) {
  for (const UINT code : {UINT{'a'}, UINT{'7'}, UINT{'-'}, UINT{8}, UINT{3}, UINT{22}, UINT{26}, UINT{0xE9}}) {
    QKeyEvent event = MakeKeyEventForChar(code);
    EXPECT_EQ(CharCodesOfKey(event.key(), event.modifiers(), event.text()), Codes{code}) << code;
  }
}

}  // namespace
