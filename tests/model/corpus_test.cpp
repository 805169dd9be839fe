// Every real picture of the collection that the build names: load, save back
// byte for byte, and stay well framed after repeats of its drawing commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "tests/support/picture_lists.h"
#include "tests/model/reference_picture.h"

#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the folder of real pictures"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path PICTURES_DIR = QUORVEL_CORPUS_PICTURES_DIR;

std::vector<fs::path> FindCorpusPictures() {
  std::vector<fs::path> pictures;
  if (!fs::is_directory(PICTURES_DIR)) return pictures;
  for (const auto& entry : fs::recursive_directory_iterator(PICTURES_DIR)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The pictures that the manifest.tsv of each game folder lists: its first
// column, after a header line, is the resource number NNN of picture.NNN.
std::vector<fs::path> ListManifestPictures() {
  std::vector<fs::path> pictures;
  if (!fs::is_directory(PICTURES_DIR)) return pictures;
  for (const auto& game : fs::directory_iterator(PICTURES_DIR)) {
    std::ifstream manifest(game.path() / "manifest.tsv");
    std::string line;
    std::getline(manifest, line);
    while (std::getline(manifest, line)) {
      char name[16];
      std::snprintf(name, sizeof name, "picture.%03d", std::stoi(line));
      pictures.push_back(game.path() / name);
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

std::size_t CountGames(const std::vector<fs::path>& pictures) {
  std::set<fs::path> games;
  for (const fs::path& picture : pictures) games.insert(picture.parent_path());
  return games.size();
}

struct Shift {
  std::int32_t nX, nY, nMaxRepetitions;
};

// Small steps, wrapping steps and a no-op step, each repeated a few times.
const Shift SHIFTS[] = {{1, 1, 3}, {-3, 2, 4}, {10, -10, 2}, {128, 0, 5}, {0, 0, 2}, {-200, 77, 2}};

class CorpusTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { s_pictures = FindCorpusPictures(); }
  static std::vector<fs::path> s_pictures;
};
std::vector<fs::path> CorpusTest::s_pictures;

// Says which collection the run used, so that a run on the small sample is
// never mistaken for one on the full collection.
TEST_F(CorpusTest, CollectionIsThere) {
  std::printf("picture collection: %s, %zu pictures of %zu games\n", PICTURES_DIR.string().c_str(), s_pictures.size(),
              CountGames(s_pictures));
  RecordProperty("pictures", static_cast<int>(s_pictures.size()));
  ASSERT_FALSE(s_pictures.empty()) << "no real pictures under " << PICTURES_DIR;
  // A picture the manifests name but the folder lacks would go untested unnoticed.
  EXPECT_EQ(s_pictures, ListManifestPictures()) << "the files under " << PICTURES_DIR << " and their manifests differ";
}

TEST_F(CorpusTest, EveryPictureSavesBackByteForByte) {
  ASSERT_FALSE(s_pictures.empty()) << PICTURES_DIR;
  CTempFolder folder;
  CPicCommandList list;
  for (const fs::path& picture : s_pictures) {
    const Bytes bytes = ReadFileBytes(picture.string());
    const std::string copy = folder.Write("picture", bytes);
    ASSERT_TRUE(list.LoadFromFile(copy)) << picture;
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << picture;
    ASSERT_TRUE(list.SaveToFile(copy)) << picture;
    ASSERT_EQ(ReadFileBytes(copy), bytes) << picture;
  }
}

// The expected picture is built command by command: each drawing command is
// followed by the copies that the plain model makes of it on its own.
TEST_F(CorpusTest, RepeatsKeepEveryPictureWellFramed) {
  ASSERT_FALSE(s_pictures.empty()) << PICTURES_DIR;
  CTempFolder folder;
  CPicCommandList list;
  long nCopies = 0;
  for (std::size_t nPicture = 0; nPicture < s_pictures.size(); ++nPicture) {
    const fs::path& picture = s_pictures[nPicture];
    const Bytes bytes = ReadFileBytes(picture.string());
    const std::string copy = folder.Write("picture", bytes);
    ASSERT_TRUE(list.LoadFromFile(copy)) << picture;
    const Shift& shift = SHIFTS[nPicture % std::size(SHIFTS)];
    ReferencePicture expected;
    // The walk follows the links so that it reads no offsets in between.
    std::int32_t nIndex = 0;
    for (const CPicCommand* pCommand = list.GetCommandAt(0); pCommand; pCommand = pCommand->GetNext(), ++nIndex) {
      const auto arguments = pCommand->GetArguments();
      ReferencePicture alone{{{pCommand->GetOpcode(), Bytes(arguments.begin(), arguments.end())}}};
      expected.commands.push_back(alone.commands.front());
      if (pCommand->GetOpcode() < OP_DRAW_Y_CORNER || pCommand->GetOpcode() > OP_FILL) continue;
      std::int32_t nMade = 0;
      while (nMade < shift.nMaxRepetitions) {
        const std::int32_t nSource = nIndex + nMade;
        const bool bMade = list.RepeatCommand(nSource, nSource + 1, shift.nX, shift.nY, 0, 159, 0, 167);
        ASSERT_EQ(bMade, alone.Repeat(nMade, nMade + 1, shift.nX, shift.nY, 0, 159, 0, 167)) << picture;
        if (!bMade) break;
        expected.commands.push_back(alone.commands.back());
        ++nMade;
      }
      nCopies += nMade;
      for (std::int32_t i = 0; i < nMade; ++i, ++nIndex) pCommand = pCommand->GetNext();
    }
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << picture;
    ASSERT_EQ(StreamOf(list), expected.Stream()) << picture;
    ASSERT_TRUE(list.SaveToFile(copy)) << picture;
    ASSERT_EQ(ReadFileBytes(copy), expected.Stream()) << picture;
  }
  EXPECT_GT(nCopies, 1000);
}

}  // namespace
