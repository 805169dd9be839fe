#include "model/picture_fill.h"

#include "model/picture_renderer.h"
#include "model/row_scan.h"
#include "model/screen_plotter.h"

namespace {

// Filling writes a value other than the one tested for, so a filled pixel
// never passes again and every region ends.
struct FillTest {
  const std::uint8_t* pScreen = nullptr;
  std::uint8_t colour = 0;  // that screen's drawing colour
  std::uint8_t blank = 0;
  FillResult colourBlank = FillResult::Filled;
  FillResult startNotBlank = FillResult::Filled;
};

// The visual screen decides whenever visual drawing is on.
FillTest ChooseFillTest(const CScreenPlotter& plotter) {
  if (plotter.IsVisualOn()) {
    return {plotter.GetVisual(), plotter.GetVisualColour(), VISUAL_BLANK, FillResult::VisualColourBlank,
            FillResult::VisualStartNotBlank};
  }
  return {plotter.GetPriority(), plotter.GetPriorityColour(), PRIORITY_BLANK, FillResult::PriorityColourBlank,
          FillResult::PriorityStartNotBlank};
}

// A piece of work: the columns nLeft..nRight of row nRow are filled, and the
// pixels of row nRow + nStep next to them are still to be looked at. Packed into one int, as every value fits in a byte.
struct Segment {
  int nRow, nLeft, nRight, nStep;
};

std::int32_t Pack(const Segment& s) {
  return s.nRow | s.nLeft << 8 | s.nRight << 16 | (s.nStep > 0 ? 1 << 24 : 0);
}

Segment Unpack(std::int32_t n) {
  return {n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, (n >> 24) ? 1 : -1};
}

// Room for the segments of a usual fill; the scratch vector grows past it
// only for a region of very many spans.
constexpr std::size_t FIRST_ROOM = 256;

// Fills the region around (x, y), which passes, row span by row span. All
// the state is kept in locals so that the writes to the screens, which may
// alias anything, do not make it be read again from memory; the last span
// found is followed at once instead of being pushed and popped.
template <bool bNotesOwners>
void FillRegion(CScreenPlotter plotter, const FillTest& test, int x, int y, std::vector<std::int32_t>& room) {
  const std::uint8_t* const pScreen = test.pScreen;
  const std::uint8_t blank = test.blank;
  if (room.size() < FIRST_ROOM) room.resize(FIRST_ROOM);
  std::int32_t* pBase = room.data();
  std::int32_t* pTop = pBase;
  std::int32_t* pEnd = pBase + room.size();
  // Queues the row nRow + nStep, below the filled columns of nRow.
  const auto push = [&](int nRow, int nLeft, int nRight, int nStep) {
    const int nNext = nRow + nStep;
    if (nNext < 0 || nNext >= SCREEN_HEIGHT) return;
    if (pTop == pEnd) [[unlikely]] {
      const auto nUsed = pTop - pBase;
      room.resize(room.size() * 2);
      pBase = room.data();
      pTop = pBase + nUsed;
      pEnd = pBase + room.size();
    }
    *pTop++ = Pack({nRow, nLeft, nRight, nStep});
  };
  // Looks at (x, y) itself first: the row "before" it is y + 1.
  Segment segment{y + 1, x, x, -1};
  push(y, x, x, 1);
  for (;;) {
    // Fills each run of passing pixels of the row that touches the segment's
    // columns; where a run reaches past them, the row it came from is looked
    // at again there.
    const int nY = segment.nRow + segment.nStep;
    const std::uint8_t* pRow = pScreen + nY * SCREEN_WIDTH;
    Segment next{};
    bool bFollows = false;
    int nX = segment.nLeft;
    if (pRow[nX] != blank) nX = row_scan::FindFirst<true>(pRow, nX + 1, segment.nRight, blank);
    while (nX <= segment.nRight) {
      const int nLeft = nX == segment.nLeft ? row_scan::FindLastDifferent(pRow, 0, nX - 1, blank) + 1 : nX;
      const int nRight = row_scan::FindFirstDifferent(pRow, nX + 1, blank) - 1;
      plotter.PlotSpanOf<bNotesOwners>(nY * SCREEN_WIDTH + nLeft, nY * SCREEN_WIDTH + nRight);
      if (nLeft < segment.nLeft) push(nY, nLeft, segment.nLeft - 1, -segment.nStep);
      if (nRight > segment.nRight) push(nY, segment.nRight + 1, nRight, -segment.nStep);
      if (bFollows) push(next.nRow, next.nLeft, next.nRight, next.nStep);
      next = {nY, nLeft, nRight, segment.nStep};
      const int nNext = nY + segment.nStep;
      bFollows = nNext >= 0 && nNext < SCREEN_HEIGHT;
      nX = row_scan::FindFirst<true>(pRow, nRight + 2, segment.nRight, blank);
    }
    if (bFollows) {
      segment = next;
    } else if (pTop != pBase) {
      segment = Unpack(*--pTop);
    } else {
      return;
    }
  }
}

}  // namespace

FillOutcome FillAt(CScreenPlotter& plotter, int x, int y, std::vector<std::int32_t>& segments) {
  if (!plotter.DrawsAnything()) return {FillResult::DrawingOff};
  if (static_cast<unsigned>(x) >= SCREEN_WIDTH || static_cast<unsigned>(y) >= SCREEN_HEIGHT) {
    return {FillResult::OutsidePicture};
  }
  const FillTest test = ChooseFillTest(plotter);
  // Filling with the blank value itself would leave every pixel passing, and never end.
  if (test.colour == test.blank) return {test.colourBlank};
  const std::uint8_t start = test.pScreen[y * SCREEN_WIDTH + x];
  if (start != test.blank) return {test.startNotBlank, start};
  if (plotter.NotesOwners()) {
    FillRegion<true>(plotter, test, x, y, segments);
  } else {
    FillRegion<false>(plotter, test, x, y, segments);
  }
  return {FillResult::Filled};
}
