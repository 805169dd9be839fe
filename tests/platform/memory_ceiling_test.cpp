#include <gtest/gtest.h>

#include <cstdint>

#include "platform/memory_ceiling.h"

namespace {

constexpr std::uint64_t GIB = 1024ull * 1024 * 1024;
constexpr std::uint64_t UNLIMITED = UINT64_MAX;

TEST(ChooseDataCeiling, TakesThreeQuartersOfPhysicalMemoryAndNeverRaisesALimit) {
  const struct {
    std::uint64_t nPhysical, nSoft, nHard, nExpected;
  } cases[] = {
      {24 * GIB, UNLIMITED, UNLIMITED, 18 * GIB},
      {24 * GIB, 4 * GIB, UNLIMITED, 4 * GIB},   // a lower limit of the user's stays
      {24 * GIB, UNLIMITED, 8 * GIB, 8 * GIB},   // the hard limit caps it
      {0, UNLIMITED, UNLIMITED, UNLIMITED},      // memory size unknown: leave it alone
      {3, UNLIMITED, UNLIMITED, UNLIMITED},      // too small to take a quarter of
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseDataCeiling(c.nPhysical, c.nSoft, c.nHard), c.nExpected)
        << "physical " << c.nPhysical << " soft " << c.nSoft << " hard " << c.nHard;
  }
}

}  // namespace
