// Where a save puts a new record: the smallest free stretch that takes it,
// else the free end of the last VOL file that can take one, below 2^20.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/vol_room_finder.h"

namespace {

constexpr std::int64_t LIMIT = 1 << 20;
constexpr std::int64_t UNKNOWN = CVolRoomFinder::UNKNOWN_END;

struct Used {
  std::int32_t nVol;
  std::int64_t nStart, nEnd;
};

struct Vol {
  std::int32_t nVol;
  std::int64_t nLength;
};

struct RoomCase {
  const char* name;
  std::vector<Vol> vols;
  std::vector<Used> used;
  std::int64_t nSize;
  std::optional<VolPlace> expected;
};

template <std::size_t N>
void ExpectPlaces(const RoomCase (&cases)[N]) {
  for (const RoomCase& c : cases) {
    CVolRoomFinder finder;
    for (const Vol& vol : c.vols) finder.AddVol(vol.nVol, vol.nLength);
    for (const Used& used : c.used) finder.MarkUsed(used.nVol, used.nStart, used.nEnd);
    EXPECT_EQ(finder.FindRoom(c.nSize), c.expected) << c.name;
  }
}

TEST(VolRoomFinderTest, ChoosesTheSmallestFreeStretchElseTheLastFreeEnd) {
  const RoomCase cases[] = {
      {"empty file", {{0, 0}}, {}, 10, VolPlace{0, 0, true}},
      {"full file: its end", {{0, 100}}, {{0, 0, 100}}, 10, VolPlace{0, 100, true}},
      {"a stretch that fits", {{0, 100}}, {{0, 0, 20}, {0, 40, 100}}, 20, VolPlace{0, 20, false}},
      {"too small a stretch", {{0, 100}}, {{0, 0, 20}, {0, 40, 100}}, 21, VolPlace{0, 100, true}},
      {"the smaller of two", {{0, 200}}, {{0, 0, 10}, {0, 60, 100}, {0, 130, 200}}, 30, VolPlace{0, 100, false}},
      {"the first of equals", {{0, 200}, {1, 50}}, {{0, 0, 10}, {0, 40, 200}, {1, 30, 50}}, 30, VolPlace{0, 10, false}},
      {"room at the start", {{0, 100}}, {{0, 30, 100}}, 30, VolPlace{0, 0, false}},
      {"free tail inside the file", {{0, 100}}, {{0, 0, 60}}, 40, VolPlace{0, 60, false}},
      {"free tail too short: the record runs past the end", {{0, 100}}, {{0, 0, 60}}, 41, VolPlace{0, 60, true}},
      {"overlapping and shared records", {{0, 100}}, {{0, 0, 50}, {0, 20, 60}, {0, 20, 60}, {0, 70, 100}}, 10,
       VolPlace{0, 60, false}},
      {"touching records leave no room", {{0, 100}}, {{0, 0, 50}, {0, 50, 100}}, 1, VolPlace{0, 100, true}},
      {"the end of the last VOL file", {{0, 100}, {1, 100}, {3, 50}}, {{0, 0, 100}, {1, 0, 100}, {3, 0, 50}}, 10,
       VolPlace{3, 50, true}},
      {"a record of unknown length keeps everything behind it", {{0, 100}}, {{0, 0, 10}, {0, 50, UNKNOWN}}, 30,
       VolPlace{0, 10, false}},
      {"unknown length in the last VOL: the end of the one before", {{0, 100}, {1, 100}},
       {{0, 0, 100}, {1, 50, UNKNOWN}}, 60, VolPlace{0, 100, true}},
      {"an entry past the end keeps that end", {{0, 100}}, {{0, 0, 100}, {0, 150, UNKNOWN}}, 10, std::nullopt},
      {"stretches of files not added are ignored", {{0, 100}}, {{0, 0, 100}, {2, 0, 10}}, 10, VolPlace{0, 100, true}},
      {"no VOL file at all", {}, {}, 10, std::nullopt},
  };
  ExpectPlaces(cases);
}

// A record must start below 2^20, where an entry's offset reaches; it may run past it.
TEST(VolRoomFinderTest, RecordsStartBelowTheReachOfAnOffset) {
  const RoomCase cases[] = {
      {"end just below", {{0, LIMIT - 1}}, {{0, 0, LIMIT - 1}}, 100, VolPlace{0, LIMIT - 1, true}},
      {"end at the reach", {{0, LIMIT}}, {{0, 0, LIMIT}}, 100, std::nullopt},
      {"a stretch starting past it is no room", {{0, LIMIT + 500}}, {{0, 0, LIMIT + 10}}, 100, std::nullopt},
      {"a stretch starting below it may run past it", {{0, LIMIT + 500}}, {{0, 0, LIMIT - 10}, {0, LIMIT + 200, LIMIT + 500}},
       100, VolPlace{0, LIMIT - 10, false}},
      {"a full VOL file, then an earlier one's end", {{0, 1000}, {1, LIMIT + 5}}, {{0, 0, 1000}, {1, 0, LIMIT + 5}}, 100,
       VolPlace{0, 1000, true}},
      // Its entry would be FF FF FF, which says that there is no such resource.
      {"never the last offset of VOL 15", {{14, 1000}, {15, LIMIT - 1}}, {{14, 0, 1000}, {15, 0, LIMIT - 1}}, 100,
       VolPlace{14, 1000, true}},
      {"a stretch there is no room either", {{15, LIMIT + 500}}, {{15, 0, LIMIT - 1}, {15, LIMIT + 200, LIMIT + 500}},
       100, std::nullopt},
  };
  ExpectPlaces(cases);
}

}  // namespace
