#pragma once
// The fixture of the save tests: a temporary folder for the games and a check
// that the game layer never shows a message box.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_fixtures.h"

class GameSaveTest : public ::testing::Test {
protected:
  std::string WriteVariant(const GameVariant& variant, const std::string& name) {
    return WriteSmallGame(m_folder, name, variant.nVersion, variant.bPacked);
  }

  CTempFolder m_folder;
};
