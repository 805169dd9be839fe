// The resources the window layer builds the dialogs from: both templates item
// by item, the string table, the icon and the version. The style numbers are
// the ones a resource compiler writes for the tabled styles, worked out by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/core/resources.h"
#include "ui/resources/application_resources.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/version.h"

namespace {

// One row of a hand-written table, with the fields in the order the rows list them. Several rows
// share the id -1, so an id cannot identify an item and rows are matched by position. There is no
// help id here because ExpectItems demands zero for every item.
struct ExpectedItem {
  int id;
  ControlClass windowClass;
  const char* text;
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
};

// Compares position by position, so a swapped pair fails even when both items are otherwise right.
// The count is asserted first because the loop indexes both lists with one counter. ASSERT_EQ
// returns from the enclosing function on failure, which is why this helper returns void.
void ExpectItems(const DialogTemplate& dialog, std::span<const ExpectedItem> expected) {
  ASSERT_EQ(dialog.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DialogItemTemplate& got = dialog.items[i];
    const ExpectedItem& want = expected[i];
    // The number counts from 1 and is needed beside the text, since edit fields and the list box
    // have empty text and would look alike in a failure message.
    SCOPED_TRACE("item " + std::to_string(i + 1) + " \"" + want.text + "\"");
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.windowClass, want.windowClass);
    EXPECT_STREQ(got.text, want.text);
    // Hexadecimal output lets a mismatch be read bit by bit against the constants in the tables.
    EXPECT_EQ(got.style, want.style) << std::hex << got.style << " != " << want.style;
    EXPECT_EQ(got.exStyle, want.exStyle);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_EQ(got.helpId, 0u);
  }
}

TEST(MainDialogTemplate, HeaderIsTheExtendedFormWithItsCaptionSizeAndFont) {
  // The lookup below takes only an id, so the resource table has to be installed before it. Each
  // test that looks something up installs it again and so does not depend on the order of the
  // tests.
  AfxSetResources(&QUORVEL_RESOURCES);
  const DialogTemplate* dialog = AfxFindDialogTemplate(IDD_MAIN_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->extended);
  EXPECT_STREQ(dialog->caption, "Quorvel");
  EXPECT_EQ(dialog->x, 0);
  EXPECT_EQ(dialog->y, 0);
  EXPECT_EQ(dialog->cx, 298);
  EXPECT_EQ(dialog->cy, 236);
  EXPECT_STREQ(dialog->typeface, "MS Sans Serif");
  EXPECT_EQ(dialog->pointSize, 8);
  EXPECT_EQ(dialog->weight, 0);
  EXPECT_EQ(dialog->italic, 0);
  EXPECT_EQ(dialog->charset, 1);
  EXPECT_EQ(dialog->helpId, 0u);
}

TEST(MainDialogTemplate, ControlsStandInTabOrderWithTheirIdsTextsStylesAndRectangles) {
  using enum ControlClass;
  // 0x40000000 child + 0x10000000 visible + 0x00020000 group; left alignment is zero and adds no
  // bit.
  constexpr DWORD LABEL = 0x50020000;   // child, visible, group, left
  // 0x50000000 + 0x00800000 border + 0x00010000 tab stop + 0x80 scroll = 0x50810080. The offset
  // fields use this style and not DIGITS, because a digits-only edit would refuse the minus of a
  // negative offset.
  constexpr DWORD ENTRY = 0x50810080;   // + border, tab stop, auto h-scroll
  constexpr DWORD DIGITS = 0x50812080;  // + digits only
  // Row order is behaviour, not layout: "Quit" is drawn at the top yet comes last. A label's & key
  // moves the focus to the next control that can take it, so each such label must stand directly
  // before its field; Alt+X on item 1011 reaches edit 1004.
  constexpr ExpectedItem expected[] = {
      {1001, Button, "&Open...", 0x50010000, 0, 241, 23, 50, 14},
      {-1, Static, "Command list:", LABEL, 0, 7, 38, 44, 8},
      {1000, ListBox, "", 0x50A10901, 0, 7, 51, 142, 178},  // extended selection (0x0800)
      {-1, Static, "Hex code for current selection:", LABEL, 0, 160, 50, 98, 8},
      {1003, Edit, "", 0x50010880, 0x00020000, 160, 63, 131, 14},
      {1011, Static, "&X offset of each repetition:", LABEL, 0, 159, 85, 84, 8},
      {1004, Edit, "", ENTRY, 0, 251, 82, 40, 14},
      {1012, Static, "&Y offset of each repetition:", LABEL, 0, 159, 104, 84, 8},
      {1005, Edit, "", ENTRY, 0, 251, 101, 40, 14},
      {1013, Static, "Don't draw le&ft of x:", LABEL, 0, 181, 123, 62, 8},
      {1006, Edit, "", DIGITS, 0, 251, 120, 40, 14},
      {1014, Static, "Don't draw &right of x:", LABEL, 0, 177, 142, 66, 8},
      {1007, Edit, "", DIGITS, 0, 251, 139, 40, 14},
      {1015, Static, "Don't draw &above y:", LABEL, 0, 179, 161, 64, 8},
      {1008, Edit, "", DIGITS, 0, 252, 158, 40, 14},
      {1016, Static, "Don't draw &below y:", LABEL, 0, 180, 180, 63, 8},
      {1009, Edit, "", DIGITS, 0, 251, 177, 40, 14},
      {1018, Static, "&Maximum repetitions:", LABEL, 0, 177, 199, 66, 8},
      {1019, Edit, "", ENTRY, 0, 251, 196, 40, 14},
      {1002, Button, "Re&peat", 0x50010000, 0, 241, 215, 50, 14},
      {-1, Static, "Information:", LABEL, 0, 7, 7, 44, 8},
      {1010, Edit, "", 0x50000804, 0x00020000, 56, 7, 177, 29},
      {1, Button, "&Quit", 0x50010001, 0, 241, 7, 50, 14},
  };
  AfxSetResources(&QUORVEL_RESOURCES);
  ExpectItems(*AfxFindDialogTemplate(IDD_MAIN_DIALOG), expected);
}

TEST(AboutBoxTemplate, IsThePlainFormWithTheIconTheVersionLineAndOk) {
  using enum ControlClass;
  // Low style bits depend on the control class: 0x80 on the version line turns off & prefixes in a
  // static, whereas in an edit it means automatic scrolling. The 3 in the first row makes that
  // static show an icon, and the 1 in the button's style makes OK the default button.
  constexpr ExpectedItem expected[] = {
      {-1, Static, "", 0x50000003, 0, 11, 17, 20, 20},
      {-1, Static, "Quorvel Version 1.01 Beta", 0x50020080, 0, 40, 10, 119, 8},
      {1, Button, "OK", 0x50030001, 0, 163, 7, 50, 14},
      {-1, Static, "", 0x50020000, 0, 7, 54, 206, 27},
  };
  AfxSetResources(&QUORVEL_RESOURCES);
  const DialogTemplate* dialog = AfxFindDialogTemplate(IDD_ABOUTBOX);
  ASSERT_NE(dialog, nullptr);
  // The plain template format has no weight, italic or character set fields, so only the typeface
  // and point size of the font are checked here.
  EXPECT_FALSE(dialog->extended);
  EXPECT_STREQ(dialog->caption, "About Quorvel");
  EXPECT_EQ(dialog->exStyle, 0u);
  EXPECT_EQ(dialog->cx, 220);
  EXPECT_EQ(dialog->cy, 94);
  EXPECT_STREQ(dialog->typeface, "MS Sans Serif");
  EXPECT_EQ(dialog->pointSize, 8);
  ExpectItems(*dialog, expected);
  // The icon item has empty text and its table row cannot say which icon it shows, so the link to
  // the main icon is checked separately.
  EXPECT_EQ(dialog->items[0].iconId, IDR_MAINFRAME);
}

TEST(StringTable, HoldsTheAboutItemAndNoApplicationTitle) {
  AfxSetResources(&QUORVEL_RESOURCES);
  CString text;
  EXPECT_TRUE(AfxLoadString(IDS_ABOUTBOX, text));
  EXPECT_EQ(text, "&About Quorvel...");
  // Exactly one string, together with the successful lookup above, shows that no title entry
  // exists without needing an id for it.
  EXPECT_EQ(QUORVEL_RESOURCES.strings.size(), 1u);
}

TEST(MainIcon, HasA32And16PixelImageInSixteenColoursAndNoStrayCharacters) {
  AfxSetResources(&QUORVEL_RESOURCES);
  const IconResource* icon = AfxFindIconResource(IDR_MAINFRAME);
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->images.size(), 2u);
  // Collecting the widths in a set leaves the order of the images free. Two images of the same
  // size would pass the count of 2 but leave one entry here, and the last check would fail.
  std::set<int> sizes;
  for (const IconImage& image : icon->images) {
    SCOPED_TRACE(image.width);
    EXPECT_EQ(image.width, image.height);
    sizes.insert(image.width);
    // Pixels form one string without row separators, so 16 by 16 needs 256 characters and 32 by 32
    // needs 1024. One character too few or too many would shift every later row.
    ASSERT_EQ(std::strlen(image.pixels), static_cast<std::size_t>(image.width * image.height));
    for (const char* p = image.pixels; *p != '\0'; ++p) {
      // strchr would also find the terminating zero of the allowed set, but the loop ends before
      // passing it one.
      EXPECT_TRUE(std::strchr(".0123456789abcdef", *p) != nullptr) << "pixel '" << *p << "'";
    }
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 32}));
}

TEST(VersionResource, IsVersionOneZeroZeroOneOfTheQuorvelApplication) {
  constexpr WORD version[4] = {1, 0, 0, 1};
  // The numeric versions and their texts are separate fields, so a version change has to update
  // both.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(QUORVEL_VERSION.fileVersion[i], version[i]);
    EXPECT_EQ(QUORVEL_VERSION.productVersion[i], version[i]);
  }
  EXPECT_STREQ(QUORVEL_VERSION.fileVersionText, "1, 0, 0, 1");
  EXPECT_STREQ(QUORVEL_VERSION.productVersionText, "1, 0, 0, 1");
  EXPECT_STREQ(QUORVEL_VERSION.stringBlock, "040904b0");
  EXPECT_STREQ(QUORVEL_VERSION.fileDescription, "Quorvel MFC Application");
  EXPECT_STREQ(QUORVEL_VERSION.internalName, "Quorvel");
  EXPECT_STREQ(QUORVEL_VERSION.originalFilename, "Quorvel.EXE");
  EXPECT_STREQ(QUORVEL_VERSION.productName, "Quorvel Application");
  // EXPECT_STREQ tells a null pointer from an empty string, so these fields must be present and
  // empty.
  for (const char* empty : {QUORVEL_VERSION.comments, QUORVEL_VERSION.companyName, QUORVEL_VERSION.legalTrademarks,
                            QUORVEL_VERSION.privateBuild, QUORVEL_VERSION.specialBuild}) {
    EXPECT_STREQ(empty, "");
  }
}

}  // namespace
