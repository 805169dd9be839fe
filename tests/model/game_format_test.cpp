// The byte formats of a game: directory entries, VOL record headers, and the
// packing of version 3 pictures. The cases come from the formats as
// interpreters read them.
#include <gtest/gtest.h>

#include <optional>

#include "model/picture_packing.h"
#include "model/resource_directory.h"
#include "model/vol_record.h"
#include "tests/support/reference_game.h"

namespace {

// A 24-bit entry holds the VOL number in its top four bits and the offset in the other twenty: 12
// 34 56 is VOL 1, offset 0x23456. Only a full FF FF FF means no resource, so the neighbouring
// values FF FF FE and 0F FF FF must still decode as locations.
TEST(ResourceDirectoryTest, EntriesDecodeIntoVolAndTwentyBitOffset) {
  const CResourceDirectory directory(Bytes{0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFE,
                                           0x0F, 0xFF, 0xFF, 0xF0, 0x00, 0x01, 0x99});
  const struct {
    int nNumber;
    std::optional<ResourceLocation> expected;
  } cases[] = {
      {0, ResourceLocation{0, 0}},
      {1, std::nullopt},  // FF FF FF: no resource
      {2, ResourceLocation{1, 0x23456}},
      {3, ResourceLocation{15, 0xFFFFE}},
      {4, ResourceLocation{0, 0xFFFFF}},
      {5, ResourceLocation{15, 1}},
      {6, std::nullopt},  // only one byte of it is there
      {-1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(directory.GetEntry(c.nNumber), c.expected) << c.nNumber;
  // Nineteen bytes make six whole entries and one stray byte. Entry 1 is counted as an entry but
  // not as a resource, hence 6 here and 5 below.
  EXPECT_EQ(directory.GetEntryCount(), 6);
  EXPECT_EQ(directory.GetStrayByteCount(), 1);
  EXPECT_EQ(directory.CountResources(), 5);
}

// The round trip covers the edges of both fields. {7, 0x80000} sets the highest offset bit, right
// beside the VOL nibble, and {0, 0xFFFFF} differs from the empty mark only in its VOL number.
TEST(ResourceDirectoryTest, EncodingGivesBackTheLocation) {
  const ResourceLocation locations[] = {{0, 0}, {1, 0x23456}, {15, 0xFFFFE}, {7, 0x80000}, {0, 0xFFFFF}};
  for (const ResourceLocation& location : locations) {
    // The assertion ends the test here, so EncodeEntry is never handed a location that CanEncode
    // refused.
    ASSERT_TRUE(CResourceDirectory::CanEncode(location)) << location.nVol << " " << location.nOffset;
    const auto entry = CResourceDirectory::EncodeEntry(location);
    EXPECT_EQ(CResourceDirectory(entry).GetEntry(0), location) << location.nVol << " " << location.nOffset;
  }
}

// The cases lie just outside each range. The last has both fields in range and is refused for the
// pair alone, while {15, 0xFFFFE} one offset lower is accepted above.
TEST(ResourceDirectoryTest, LocationsAnEntryCannotHoldAreRefused) {
  const ResourceLocation cases[] = {
      {16, 0},          // VOL numbers run to 15
      {-1, 0},
      {0, 1 << 20},     // offsets lie below 2^20
      {0, -1},
      {15, 0xFFFFF},    // its entry would read FF FF FF, no resource
  };
  for (const ResourceLocation& location : cases) {
    EXPECT_FALSE(CResourceDirectory::CanEncode(location)) << location.nVol << " " << location.nOffset;
  }
}

// After the signature 12 34 and the VOL byte come the lengths, low byte first. Version 2 has one
// length that serves as both, so 34 12 gives 0x1234 twice; version 3 has the expanded length and
// then the stored one, seven header bytes in all.
TEST(VolRecordTest, HeadersDecodeByVersion) {
  const struct {
    const char* name;
    int nVersion;
    Bytes bytes;
    bool bDecoded;
    VolRecordHeader expected;
    // In version 3, bit 7 of the VOL byte marks a packed picture. Without that bit, lengths that
    // differ, such as 512 and 256, mean LZW; the packed case has differing lengths too but does
    // not count as compressed.
    bool bPacked, bCompressed;
  } cases[] = {
      {"version 2", 2, {0x12, 0x34, 0x01, 0x34, 0x12}, true, {0x01, 0x1234, 0x1234}, false, false},
      {"version 3 as it is", 3, {0x12, 0x34, 0x00, 0x10, 0x00, 0x10, 0x00}, true, {0x00, 16, 16}, false, false},
      {"version 3 packed", 3, {0x12, 0x34, 0x81, 0xF2, 0x05, 0xAB, 0x04}, true, {0x81, 0x05F2, 0x04AB}, true, false},
      {"version 3 LZW", 3, {0x12, 0x34, 0x02, 0x00, 0x02, 0x00, 0x01}, true, {0x02, 512, 256}, false, true},
      {"version 2 ignores bit 7", 2, {0x12, 0x34, 0x80, 0x01, 0x00}, true, {0x80, 1, 1}, false, false},
      {"bad signature", 2, {0x12, 0x35, 0x00, 0x01, 0x00}, false, {}, false, false},
      {"swapped signature", 3, {0x34, 0x12, 0x00, 0x01, 0x00, 0x01, 0x00}, false, {}, false, false},
      {"too short", 3, {0x12, 0x34, 0x00, 0x01, 0x00}, false, {}, false, false},
  };
  for (const auto& c : cases) {
    VolRecordHeader header;
    ASSERT_EQ(CVolRecord::DecodeHeader(c.bytes, c.nVersion, header), c.bDecoded) << c.name;
    // A refused header has no fields to compare, so the expected header of those rows is left
    // empty.
    if (!c.bDecoded) continue;
    EXPECT_EQ(header.nVolByte, c.expected.nVolByte) << c.name;
    EXPECT_EQ(header.nExpandedLength, c.expected.nExpandedLength) << c.name;
    EXPECT_EQ(header.nStoredLength, c.expected.nStoredLength) << c.name;
    EXPECT_EQ(CVolRecord::IsPacked(c.nVersion, header), c.bPacked) << c.name;
    EXPECT_EQ(CVolRecord::IsCompressed(c.nVersion, header), c.bCompressed) << c.name;
  }
}

// The arguments of MakeHeader are version, VOL number, packed, expanded length and stored length.
// The data goes behind the header exactly as given, whatever the lengths say.
TEST(VolRecordTest, EncodedRecordsCarryHeaderAndData) {
  const Bytes data = {0xF0, 0x01, 0xFF};
  // Version 2 has no place for the packed flag or a second length: the VOL byte stays 03 and the
  // expanded length 3 is written, not the stored 2.
  EXPECT_EQ(CVolRecord::Encode(2, CVolRecord::MakeHeader(2, 3, true, 3, 2), data),
            (Bytes{0x12, 0x34, 0x03, 0x03, 0x00, 0xF0, 0x01, 0xFF}));
  // VOL 1 with the packed bit gives 0x81, and the expanded length 0x1234 is written as 34 12.
  EXPECT_EQ(CVolRecord::Encode(3, CVolRecord::MakeHeader(3, 1, true, 0x1234, 3), data),
            (Bytes{0x12, 0x34, 0x81, 0x34, 0x12, 0x03, 0x00, 0xF0, 0x01, 0xFF}));
  EXPECT_EQ(CVolRecord::Encode(3, CVolRecord::MakeHeader(3, 15, false, 3, 3), data),
            (Bytes{0x12, 0x34, 0x0F, 0x03, 0x00, 0x03, 0x00, 0xF0, 0x01, 0xFF}));
}

// Worked out by hand from the packing: two nibbles a byte, one for the colour
// after F0 and F2, an odd count padded with a zero nibble.
TEST(PicturePackingTest, PacksAndExpandsByNibbles) {
  // For F0 04 FF the nibbles are F 0, 4, F F and a zero as padding, which gives F0 4F F0. A second
  // colour brings the stream back to whole bytes, so F0 01 F2 02 FF packs to F0 1F 22 FF with no
  // padding.
  const struct {
    const char* name;
    Bytes expanded;
    Bytes packed;
  } cases[] = {
      {"no colour", {0xF8, 0x10, 0x20, 0xFF}, {0xF8, 0x10, 0x20, 0xFF}},
      {"visual colour", {0xF0, 0x04, 0xFF}, {0xF0, 0x4F, 0xF0}},
      {"priority colour", {0xF2, 0x0C, 0xF8, 0x01, 0x02, 0xFF}, {0xF2, 0xCF, 0x80, 0x10, 0x2F, 0xF0}},
      {"both, back to nibble order", {0xF0, 0x01, 0xF2, 0x02, 0xFF}, {0xF0, 0x1F, 0x22, 0xFF}},
      {"colour 0 and 15", {0xF0, 0x00, 0xF0, 0x0F}, {0xF0, 0x0F, 0x0F}},
      {"nothing", {}, {}},
      {"small arguments elsewhere", {0xF6, 0x10, 0x05, 0xFF}, {0xF6, 0x10, 0x05, 0xFF}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CPicturePacking::Pack(c.expanded), c.packed) << c.name;
    // Expand is told the expanded length because the stream does not mark its own end.
    EXPECT_EQ(CPicturePacking::Expand(c.packed, static_cast<std::int32_t>(c.expanded.size())), c.expanded) << c.name;
    // The packer of the test support has to agree, since the save tests check stored records
    // against it.
    EXPECT_EQ(PackReferencePicture(c.expanded), c.packed) << c.name;
  }
}

// The byte after F0 or F2 is taken as its colour whatever it is, so in F0 F8 01 02 the F8 counts
// as a colour above 15. Pack then returns nothing rather than cut the value to a nibble.
TEST(PicturePackingTest, BytesThatPackingWouldNotGiveBackAreRefused) {
  const Bytes cases[] = {
      {0xF0, 0x10, 0xFF},        // a colour above 15
      {0xF2, 0x20, 0xFF},
      {0xF0, 0xF8, 0x01, 0x02},  // F0 without its colour argument
      {0xF2, 0xFF},
      {0xF8, 0x01, 0x02, 0xF0},  // F0 at the very end
      {0xF2},
  };
  for (const Bytes& bytes : cases) {
    EXPECT_EQ(CPicturePacking::Pack(bytes), std::nullopt) << testing::PrintToString(bytes);
    EXPECT_EQ(PackReferencePicture(bytes), std::nullopt) << testing::PrintToString(bytes);
  }
}

TEST(PicturePackingTest, ExpandingStopsAtTheExpandedLengthOrFailsWhenTheStreamEndsFirst) {
  // These six nibbles are F 0, 4, F F and 0. Two expanded bytes use three of them and three use
  // five, so a fourth byte would find only one nibble left.
  const Bytes packed = {0xF0, 0x4F, 0xF0};
  EXPECT_EQ(CPicturePacking::Expand(packed, 2), (Bytes{0xF0, 0x04}));
  EXPECT_EQ(CPicturePacking::Expand(packed, 3), (Bytes{0xF0, 0x04, 0xFF}));
  // The padding nibble is no whole byte.
  EXPECT_EQ(CPicturePacking::Expand(packed, 4), std::nullopt);
  // An empty stream is a failure only because a byte is asked for; the case "nothing" above
  // expands it to length 0.
  EXPECT_EQ(CPicturePacking::Expand({}, 1), std::nullopt);
  // A colour takes one nibble, so the last nibble of a stream can be one.
  EXPECT_EQ(CPicturePacking::Expand(Bytes{0xF0, 0x1F, 0x02}, 4), (Bytes{0xF0, 0x01, 0xF0, 0x02}));
}

}  // namespace
