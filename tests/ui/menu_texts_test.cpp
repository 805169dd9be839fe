// The picture window's Edit menu items.

#include "ui/menu_texts.h"

#include <gtest/gtest.h>

#include "model/repetition_history.h"

namespace {

TEST(FormatUndoMenuText, SaysWhatWouldBeUndoneOrRedone) {
  const RepetitionStep three = {1, {10, 0, 0, 45, 0, 167}, 3};
  const RepetitionStep one = {1, {10, 0, 0, 45, 0, 167}, 1};
  const RepetitionStep many = {1, {128, 0, 0, 159, 0, 167}, 1234567};
  EXPECT_EQ(FormatUndoMenuText(&three), "&Undo Repetition (3 copies)\tCtrl+Z");
  EXPECT_EQ(FormatUndoMenuText(&one), "&Undo Repetition (1 copy)\tCtrl+Z");
  EXPECT_EQ(FormatRedoMenuText(&many), "&Redo Repetition (1,234,567 copies)\tCtrl+Y");
  // The items of an empty history, which the menu disables.
  EXPECT_EQ(FormatUndoMenuText(nullptr), "&Undo\tCtrl+Z");
  EXPECT_EQ(FormatRedoMenuText(nullptr), "&Redo\tCtrl+Y");
}

}  // namespace
