// The page of --all: complete, every picture under its number with both
// screens shown twice as wide as high, the unreadable ones with their reason,
// and every text escaped.

#include "render_tool/picture_index_page.h"

#include <gtest/gtest.h>

namespace {

// The cases cover the five characters with a meaning in HTML text or quoted attributes, and the
// empty string. "<script>" also shows that nothing is escaped twice: replacing "&" after "<" would
// give "&amp;lt;script".
TEST(PictureIndexPageTest, EscapesWhatHtmlWouldRead) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"plain", "plain"},
      {"a & b", "a &amp; b"},
      {"<script>", "&lt;script&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"it's", "it&#39;s"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeHtml(c.text), c.escaped) << c.text;
}

// Entry 1 has two image files and no reason, so it gets both images; entry 7 has only a reason, so
// its figure is a caption without any img element.
TEST(PictureIndexPageTest, APageShowsEveryPictureWithItsNumber) {
  const std::vector<PictureIndexEntry> entries = {
      {1, "picture.001.visual.png", "picture.001.priority.png", ""},
      {7, "", "", "VOL.2 is missing"},
  };
  // The last argument scales the images: 2 gives 320 * 2 = 640 by 168 * 2 = 336.
  const std::string page = MakePictureIndexPage("my <game>", entries, 2);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
  EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
  const char* const parts[] = {
      "<title>Pictures of my &lt;game&gt;</title>",
      "<h1>Pictures of my &lt;game&gt;</h1>",
      "<figure id=\"picture-1\">\n"
      "<img src=\"picture.001.visual.png\" alt=\"picture 1, visual screen\" width=\"640\" height=\"336\">\n"
      "<img src=\"picture.001.priority.png\" alt=\"picture 1, priority screen\" width=\"640\" height=\"336\">\n"
      "<figcaption>Picture 1</figcaption>\n</figure>\n",
      "<figure id=\"picture-7\">\n<figcaption>Picture 7 cannot be read: VOL.2 is missing</figcaption>\n</figure>\n",
      "image-rendering: pixelated",
  };
  // Each fragment is searched for separately, so their order in the array does not matter.
  for (const char* part : parts) EXPECT_NE(page.find(part), std::string::npos) << part;
  // A scale of 0 is expected to give the base size, 320 by 168.
  EXPECT_NE(MakePictureIndexPage("g", entries, 0).find("width=\"320\" height=\"168\""), std::string::npos)
      << "unscaled images are shown as wide as a PC screen shows them";
}

}  // namespace
