#include "platform/win32/dialog_template_image.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/styles.h"

namespace {

// Reads the image back as Windows reads it.
class ImageReader {
public:
  explicit ImageReader(const std::vector<std::uint16_t>& words) : m_words(words) {}
  std::uint16_t Word() { return m_words.at(m_at++); }
  std::uint32_t Dword() {
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  std::u16string Text() {
    std::u16string text;
    for (std::uint16_t unit = Word(); unit != 0; unit = Word()) text.push_back(static_cast<char16_t>(unit));
    return text;
  }
  void AlignToDword() {
    if (m_at % 2 != 0) {
      EXPECT_EQ(Word(), 0);
    }
  }
  bool AtEnd() const { return m_at == m_words.size(); }

private:
  const std::vector<std::uint16_t>& m_words;
  std::size_t m_at = 0;
};

constexpr std::array<DialogItemTemplate, 3> ITEMS = {{
    {-1, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, 11, 17, 20, 20, 128},
    {1000, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_SORT | LBS_HASSTRINGS,
     WS_EX_STATICEDGE, 7, 51, 142, 178, 0, 77},
    {1, ControlClass::Button, "&Quit", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 241, 7, 50, 14},
}};

constexpr DialogTemplate DIALOG = {
    .extended = true,
    .caption = "Quorvel \xE2\x80\x94 \xC3\xA9",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 298,
    .cy = 236,
    .typeface = "MS Sans Serif",
    .pointSize = 8,
    .weight = 400,
    .italic = 0,
    .charset = 1,
    .helpId = 5,
    .items = ITEMS,
};

TEST(DialogTemplateImageTest, HeaderIsTheExtendedFormShownByTheLayerWithItsFont) {
  const std::vector<std::uint16_t> image = MakeDialogTemplateImage(DIALOG);
  ImageReader read(image);
  EXPECT_EQ(read.Word(), 1);
  EXPECT_EQ(read.Word(), 0xFFFF);
  EXPECT_EQ(read.Dword(), 5u);
  EXPECT_EQ(read.Dword(), WS_EX_APPWINDOW);
  EXPECT_EQ(read.Dword(), DIALOG.style & ~WS_VISIBLE);
  EXPECT_EQ(read.Word(), 3);
  EXPECT_EQ(read.Short(), 0);
  EXPECT_EQ(read.Short(), 0);
  EXPECT_EQ(read.Short(), 298);
  EXPECT_EQ(read.Short(), 236);
  EXPECT_EQ(read.Word(), 0);  // menu
  EXPECT_EQ(read.Word(), 0);  // class
  EXPECT_EQ(read.Text(), u"Quorvel \u2014 \u00E9");
  EXPECT_EQ(read.Word(), 8);
  EXPECT_EQ(read.Word(), 400);
  EXPECT_EQ(read.Word(), 0x0100);  // italic 0, character set 1
  EXPECT_EQ(read.Text(), u"MS Sans Serif");
}

TEST(DialogTemplateImageTest, ItemsStandAlignedInTemplateOrderWithTheSystemsClassesAndOwnerDataLists) {
  const std::vector<std::uint16_t> image = MakeDialogTemplateImage(DIALOG);
  ImageReader read(image);
  read.Word();
  read.Word();
  for (int i = 0; i < 3; ++i) read.Dword();
  read.Word();
  for (int i = 0; i < 4; ++i) read.Short();
  read.Word();
  read.Word();
  read.Text();
  for (int i = 0; i < 3; ++i) read.Word();
  read.Text();
  struct Expected {
    std::uint32_t style;
    std::uint16_t classOrdinal;
    std::u16string text;
  };
  const std::array<Expected, 3> expected = {{
      {ITEMS[0].style, 0x0082, u""},  // the icon comes from the layer
      {(ITEMS[1].style & ~(LBS_SORT | LBS_HASSTRINGS)) | LBS_NODATA | LBS_OWNERDRAWFIXED, 0x0083, u""},
      {ITEMS[2].style, 0x0080, u"&Quit"},
  }};
  for (std::size_t i = 0; i < ITEMS.size(); ++i) {
    SCOPED_TRACE(i);
    read.AlignToDword();
    EXPECT_EQ(read.Dword(), ITEMS[i].helpId);
    EXPECT_EQ(read.Dword(), ITEMS[i].exStyle);
    EXPECT_EQ(read.Dword(), expected[i].style);
    EXPECT_EQ(read.Short(), ITEMS[i].x);
    EXPECT_EQ(read.Short(), ITEMS[i].y);
    EXPECT_EQ(read.Short(), ITEMS[i].cx);
    EXPECT_EQ(read.Short(), ITEMS[i].cy);
    EXPECT_EQ(read.Dword(), static_cast<std::uint32_t>(ITEMS[i].id));
    EXPECT_EQ(read.Word(), 0xFFFF);
    EXPECT_EQ(read.Word(), expected[i].classOrdinal);
    EXPECT_EQ(read.Text(), expected[i].text);
    EXPECT_EQ(read.Word(), 0);  // no creation data
  }
  EXPECT_TRUE(read.AtEnd());
}

TEST(DialogTemplateImageTest, TextTurnsIntoUtf16WithAReplacementForMalformedBytes) {
  const struct {
    const char* utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"Open...", u"Open..."},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"a\xC3", u"a\uFFFD"},
      {"\xFF" "b", u"\uFFFD" "b"},
      {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf16OfText(c.utf8), c.utf16);
  }
}

}  // namespace
