#include "system/indexed_png.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/indexed_png_reader.h"

namespace {

constexpr std::array<std::uint32_t, 4> FOUR_COLOURS = {0x000000, 0xFF0000, 0x00FF00, 0x123456};

IndexedImage MakeImage(int nWidth, int nHeight, int nColours) {
  IndexedImage image{nWidth, nHeight, {}};
  for (int i = 0; i < nWidth * nHeight; ++i) image.indices.push_back(static_cast<std::uint8_t>((i * 7 + i / 3) % nColours));
  return image;
}

void ExpectReadsBackAs(const std::string& path, const IndexedImage& image, std::span<const std::uint32_t> palette) {
  IndexedPng png;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(path, png, error)) << error;
  EXPECT_EQ(png.nWidth, image.nWidth);
  EXPECT_EQ(png.nHeight, image.nHeight);
  EXPECT_EQ(png.indices, image.indices);
  EXPECT_EQ(png.palette, std::vector<std::uint32_t>(palette.begin(), palette.end()));
}

class IndexedPngTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
};

TEST_F(IndexedPngTest, WrittenImagesReadBackIndexForIndex) {
  std::vector<std::uint32_t> fullPalette;
  for (std::uint32_t i = 0; i < 256; ++i) fullPalette.push_back(i * 0x010203u & 0xFFFFFF);
  const struct {
    const char* name;
    IndexedImage image;
    std::vector<std::uint32_t> palette;
  } cases[] = {
      {"one pixel", MakeImage(1, 1, 1), {0xABCDEF}},
      {"odd sides", MakeImage(7, 5, 4), {FOUR_COLOURS.begin(), FOUR_COLOURS.end()}},
      {"every index of a full palette", MakeImage(16, 16, 256), fullPalette},
      {"a tall strip", MakeImage(1, 300, 4), {FOUR_COLOURS.begin(), FOUR_COLOURS.end()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = m_folder.PathOf("image.png");
    std::string error;
    ASSERT_TRUE(WriteIndexedPng(path, c.image, c.palette, &error)) << error;
    ExpectReadsBackAs(path, c.image, c.palette);
  }
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"image.png"});
}

TEST_F(IndexedPngTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
  const std::string path = m_folder.Write("image.png", {'o', 'l', 'd'});
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  const IndexedImage image = MakeImage(3, 2, 4);
  ASSERT_TRUE(WriteIndexedPng(path, image, FOUR_COLOURS));
  ExpectReadsBackAs(path, image, FOUR_COLOURS);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"image.png"});
}

TEST_F(IndexedPngTest, ImagesThatCannotBeEncodedLeaveTheTargetAsItWas) {
  IndexedImage beyondPalette = MakeImage(2, 2, 4);
  beyondPalette.indices[3] = 4;
  const std::vector<std::uint32_t> four(FOUR_COLOURS.begin(), FOUR_COLOURS.end());
  const struct {
    const char* name;
    IndexedImage image;
    std::vector<std::uint32_t> palette;
    const char* reasonPart;
  } cases[] = {
      {"no width", {0, 3, {}}, four, "no pixels"},
      {"negative height", {3, -1, {}}, four, "no pixels"},
      {"too few indices", {3, 3, {0, 1}}, four, "2 indices for 3 x 3"},
      {"too many indices", {1, 1, {0, 1}}, four, "2 indices for 1 x 1"},
      {"too wide", {MAX_PNG_SIDE + 1, 1, {}}, four, "too large"},
      {"empty palette", MakeImage(2, 2, 1), {}, "palette of 0 colours"},
      {"257 colours", MakeImage(2, 2, 1), std::vector<std::uint32_t>(257), "palette of 257 colours"},
      {"not a colour", MakeImage(2, 2, 1), {0x1000000}, "entry 0"},
      {"index beyond the palette", beyondPalette, four, "pixel 3 has index 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = m_folder.Write("image.png", {'o', 'l', 'd'});
    std::string error;
    EXPECT_FALSE(WriteIndexedPng(path, c.image, c.palette, &error));
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"image.png"});
    std::vector<std::uint8_t> png = {1, 2, 3};
    EXPECT_FALSE(EncodeIndexedPng(c.image, c.palette, png));
    EXPECT_TRUE(png.empty());
  }
}

TEST_F(IndexedPngTest, TargetsThatCannotBeWrittenStayAsTheyWere) {
  const std::string readOnly = m_folder.Write("read-only.png", {'o', 'l', 'd'});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  std::filesystem::create_directory(m_folder.PathOf("folder.png"));
  const struct {
    const char* name;
    std::string path;
    const char* reasonPart;
  } cases[] = {
      {"missing folder", m_folder.PathOf("missing/image.png"), "does not exist"},
      {"a folder in the way", m_folder.PathOf("folder.png"), "is a folder"},
      {"read-only file", readOnly, "read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WriteIndexedPng(c.path, MakeImage(2, 2, 4), FOUR_COLOURS, &error));
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
  }
  EXPECT_EQ(ReadFileBytes(readOnly), (Bytes{'o', 'l', 'd'}));
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.PathOf("folder.png")));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"folder.png", "read-only.png"}));
}

TEST(ScaleIndexedImageTest, EachPixelBecomesABlock) {
  const IndexedImage image{2, 2, {1, 2, 3, 4}};
  const struct {
    int nScaleX;
    int nScaleY;
    IndexedImage expected;
  } cases[] = {
      {1, 1, image},
      {2, 1, {4, 2, {1, 1, 2, 2, 3, 3, 4, 4}}},
      {1, 2, {2, 4, {1, 2, 1, 2, 3, 4, 3, 4}}},
      {3, 2, {6, 4, {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 3, 3, 3, 4, 4, 4}}},
  };
  for (const auto& c : cases) {
    const IndexedImage scaled = ScaleIndexedImage(image, c.nScaleX, c.nScaleY);
    EXPECT_EQ(scaled.nWidth, c.expected.nWidth) << c.nScaleX << " x " << c.nScaleY;
    EXPECT_EQ(scaled.nHeight, c.expected.nHeight) << c.nScaleX << " x " << c.nScaleY;
    EXPECT_EQ(scaled.indices, c.expected.indices) << c.nScaleX << " x " << c.nScaleY;
  }
}

TEST(ScaleIndexedImageTest, ImpossibleScalesGiveAnEmptyImage) {
  const IndexedImage image{2, 2, {1, 2, 3, 4}};
  const struct {
    IndexedImage image;
    int nScaleX;
    int nScaleY;
    const char* why;
  } cases[] = {
      {image, 0, 1, "no width"},
      {image, 1, -2, "negative height"},
      {image, MAX_PNG_SIDE / 2 + 1, 1, "wider than a PNG may be"},
      {{2, 2, {1, 2, 3}}, 2, 2, "indices do not match the size"},
      {{0, 0, {}}, 2, 2, "nothing to scale"},
  };
  for (const auto& c : cases) {
    const IndexedImage scaled = ScaleIndexedImage(c.image, c.nScaleX, c.nScaleY);
    EXPECT_EQ(scaled.nWidth, 0) << c.why;
    EXPECT_EQ(scaled.nHeight, 0) << c.why;
    EXPECT_TRUE(scaled.indices.empty()) << c.why;
  }
}

}  // namespace
