// The test reader of indexed PNGs, on a reference render and on files that are none.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/picture_renderer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/indexed_png_reader.h"

namespace {

TEST(IndexedPngReaderTest, ReadsAReferenceRenderWithTheAgiPalette) {
  const std::filesystem::path path =
      std::filesystem::path(QUORVEL_CORPUS_ROOT) / "renders" / "countryoforigin" / "picture.000.visual.png";
  // The sample in tests/data holds this render too.
  ASSERT_TRUE(std::filesystem::exists(path)) << "no reference render at " << path;
  IndexedPng image;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(path.string(), image, error)) << error;
  EXPECT_EQ(image.nWidth, SCREEN_WIDTH);
  EXPECT_EQ(image.nHeight, SCREEN_HEIGHT);
  ASSERT_EQ(image.indices.size(), static_cast<std::size_t>(SCREEN_PIXELS));
  ASSERT_GE(image.palette.size(), AGI_PALETTE.size());
  for (std::size_t i = 0; i < AGI_PALETTE.size(); ++i) EXPECT_EQ(image.palette[i], AGI_PALETTE[i]) << i;
  for (std::uint8_t index : image.indices) ASSERT_LT(index, 16);
}

TEST(IndexedPngReaderTest, RefusesMissingFilesAndFilesThatAreNoPng) {
  CTempFolder folder;
  const std::string notPng = folder.Write("picture.png", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  const Bytes signatureOnly{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const std::string truncated = folder.Write("truncated.png", signatureOnly);
  for (const std::string& path : {folder.PathOf("missing.png"), notPng, truncated}) {
    IndexedPng image;
    std::string error;
    EXPECT_FALSE(ReadIndexedPng(path, image, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

}  // namespace
