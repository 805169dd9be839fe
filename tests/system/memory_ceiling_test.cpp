#include <gtest/gtest.h>

#include <cstdint>

#include "system/memory_ceiling.h"

namespace {

constexpr std::uint64_t GIB = 1024ull * 1024 * 1024;
constexpr std::uint64_t MIB = 1024ull * 1024;
constexpr std::uint64_t UNLIMITED = UINT64_MAX;

TEST(ChooseDataCeiling, TakesWhatIsUsedPlusThreeQuartersOfWhatIsAvailableAndNeverRaisesALimit) {
  const struct {
    MemoryFigures figures;
    std::uint64_t nSoft, nHard, nExpected;
  } cases[] = {
      {{24 * GIB, 0, 0}, UNLIMITED, UNLIMITED, 18 * GIB},              // nothing known but physical memory
      {{24 * GIB, 8 * GIB, 100 * MIB}, UNLIMITED, UNLIMITED, 6 * GIB + 100 * MIB},  // other programs use 16 GiB
      {{24 * GIB, 24 * GIB, 0}, UNLIMITED, UNLIMITED, 18 * GIB},
      {{24 * GIB, 24 * GIB, 10 * GIB}, UNLIMITED, UNLIMITED, 18 * GIB},  // never beyond physical memory's share
      {{0, 8 * GIB, 0}, UNLIMITED, UNLIMITED, 6 * GIB},                 // physical size unknown
      {{24 * GIB, 8 * GIB, 0}, 4 * GIB, UNLIMITED, 4 * GIB},            // a lower limit of the user's stays
      {{24 * GIB, 0, 0}, UNLIMITED, 8 * GIB, 8 * GIB},                  // the hard limit caps it
      {{0, 0, 0}, UNLIMITED, UNLIMITED, UNLIMITED},                     // memory size unknown: leave it alone
      {{3, 0, 0}, UNLIMITED, UNLIMITED, UNLIMITED},                     // too small to take a quarter of
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseDataCeiling(c.figures, c.nSoft, c.nHard), c.nExpected)
        << "physical " << c.figures.nPhysicalBytes << " available " << c.figures.nAvailableBytes << " used "
        << c.figures.nUsedBytes << " soft " << c.nSoft << " hard " << c.nHard;
  }
}

TEST(ParseKilobyteField, FindsTheFieldInBytes) {
  constexpr const char* MEMINFO =
      "MemTotal:       24680652 kB\nMemFree:        21362100 kB\nMemAvailable:   23647680 kB\nBuffers: 1 kB\n";
  constexpr const char* STATUS = "Name:\tquorvel\nVmPeak:\t  5000 kB\nVmData:\t     424 kB\nVmStk:\t 132 kB";
  EXPECT_EQ(ParseKilobyteField(MEMINFO, "MemAvailable"), 23647680ull * 1024);
  EXPECT_EQ(ParseKilobyteField(MEMINFO, "MemTotal"), 24680652ull * 1024);
  EXPECT_EQ(ParseKilobyteField(STATUS, "VmData"), 424ull * 1024);
  EXPECT_EQ(ParseKilobyteField(STATUS, "VmStk"), 132ull * 1024);  // the last line, without a line end
  EXPECT_EQ(ParseKilobyteField(MEMINFO, "Mem"), std::nullopt);    // a prefix of a name is no field
  EXPECT_EQ(ParseKilobyteField(MEMINFO, "SwapFree"), std::nullopt);
  EXPECT_EQ(ParseKilobyteField("MemAvailable: kB\n", "MemAvailable"), std::nullopt);  // no number
  EXPECT_EQ(ParseKilobyteField("", "VmData"), std::nullopt);
}

}  // namespace
