// The eight-at-a-time row searches against the obvious loops, on rows built
// to put matches at every position of a word, next to values one apart.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "model/picture_renderer.h"
#include "model/row_scan.h"

namespace {

using Row = std::array<std::uint8_t, SCREEN_WIDTH>;

int PlainFindFirst(const Row& row, int nFrom, int nTo, std::uint8_t value, bool bWanted) {
  for (int x = nFrom; x <= nTo; ++x) {
    if ((row[x] == value) == bWanted) return x;
  }
  return nTo + 1;
}

int PlainFindLastDifferent(const Row& row, int nFrom, int nTo, std::uint8_t value) {
  for (int x = nTo; x >= nFrom; --x) {
    if (row[x] != value) return x;
  }
  return nFrom - 1;
}

TEST(RowScanTest, AgreesWithPlainLoopsOnEveryRange) {
  std::mt19937 random(7);
  // Values next to the one searched for catch a borrow between bytes.
  const std::uint8_t values[] = {0, 1, 3, 4, 5, 14, 15, 16, 0x80, 0xFF};
  for (std::uint8_t searched : {std::uint8_t{15}, std::uint8_t{4}, std::uint8_t{0}}) {
    for (int nRow = 0; nRow < 12; ++nRow) {
      Row row;
      // From almost all matching to almost none.
      const int nMatchPercent = nRow * 9;
      for (auto& pixel : row) {
        pixel = static_cast<int>(random() % 100) < nMatchPercent ? searched : values[random() % std::size(values)];
      }
      for (int nFrom = 0; nFrom <= SCREEN_WIDTH; ++nFrom) {
        ASSERT_EQ(row_scan::FindFirstDifferent(row.data(), nFrom, searched),
                  PlainFindFirst(row, nFrom, SCREEN_WIDTH - 1, searched, false))
            << nFrom << "..";
      }
      for (int nFrom = 0; nFrom < SCREEN_WIDTH; nFrom += 3) {
        for (int nTo = nFrom - 1; nTo < SCREEN_WIDTH; nTo += 2) {
          ASSERT_EQ(row_scan::FindFirst<true>(row.data(), nFrom, nTo, searched),
                    PlainFindFirst(row, nFrom, nTo, searched, true))
              << nFrom << ".." << nTo;
          ASSERT_EQ(row_scan::FindFirst<false>(row.data(), nFrom, nTo, searched),
                    PlainFindFirst(row, nFrom, nTo, searched, false))
              << nFrom << ".." << nTo;
          ASSERT_EQ(row_scan::FindLastDifferent(row.data(), nFrom, nTo, searched),
                    PlainFindLastDifferent(row, nFrom, nTo, searched))
              << nFrom << ".." << nTo;
        }
      }
    }
  }
}

}  // namespace
