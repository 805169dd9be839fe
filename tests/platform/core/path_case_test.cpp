// Names typed in another case: the one entry that matches is found, part by
// part; none or two leave the name as typed.

#include "platform/core/path_case.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

TEST(FindPathIgnoringCase, FindsTheOneEntryOfEachPartInAnotherCase) {
  CTempFolder folder;
  std::filesystem::create_directories(folder.GetPath() / "mygame");
  std::filesystem::create_directories(folder.GetPath() / "Twins");
  std::filesystem::create_directories(folder.GetPath() / "twins");
  folder.Write("mygame/picdir", {1});
  folder.Write("mygame/PICTURE.001", {1});
  folder.Write("mygame/Picture.002", {1});
  folder.Write("mygame/picture.002", {1});
  folder.Write("Twins/picdir", {1});
  folder.Write("\xC3\xA9t\xC3\xA9.001", {1});  // "été.001"
  const struct {
    const char* typed;
    const char* found;  // nullptr: the name as typed
  } cases[] = {
      {"mygame/picdir", nullptr},                      // as it is
      {"MYGAME/PICDIR", "mygame/picdir"},              // the folder and the file in another case
      {"mygame/PicDir", "mygame/picdir"},
      {"MyGame", "mygame"},                            // a folder alone
      {"mygame/picture.001", "mygame/PICTURE.001"},
      {"mygame/PICTURE.002", nullptr},                 // two files match it
      {"mygame/picture.002", nullptr},                 // one exists as typed
      {"TWINS/picdir", nullptr},                       // two folders match it
      {"Twins/PICDIR", "Twins/picdir"},
      {"mygame/nosuch", nullptr},
      {"nosuch/picdir", nullptr},
      {"\xC3\x89T\xC3\x89.001", nullptr},              // "ÉTÉ.001": only A-Z have a case here
      {"\xC3\xA9T\xC3\xA9.001", "\xC3\xA9t\xC3\xA9.001"},
  };
  for (const auto& c : cases) {
    const std::string typed = folder.PathOf(c.typed);
    const std::string expected = c.found == nullptr ? typed : folder.PathOf(c.found);
    EXPECT_EQ(FindPathIgnoringCase(typed), expected) << c.typed;
  }
  EXPECT_EQ(FindPathIgnoringCase(""), "");
}

TEST(FindPathIgnoringCase, ARelativeNameIsFoundInTheCurrentFolder) {
  CTempFolder folder;
  folder.Write("PICTURE.001", {1});
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.GetPath());
  EXPECT_EQ(FindPathIgnoringCase("picture.001"), "PICTURE.001");
  EXPECT_EQ(FindPathIgnoringCase("./Picture.001"), "./PICTURE.001");
  std::filesystem::current_path(before);
}

}  // namespace
