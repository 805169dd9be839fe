#pragma once
// Plots pixels onto the two screens with one command's colours, and notes the
// command as the pixel's owner of each screen it plots (one array may take
// both). Lines and pens are built from single plots;
// the fill writes whole spans of a row.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/picture_renderer.h"

class CScreenPlotter {
public:
  CScreenPlotter(PictureScreens& screens, PlotOwners* pVisualOwners, PlotOwners* pPriorityOwners,
                 const CPictureRenderer::DrawState& state, std::int32_t nOwner)
      : m_pVisual(screens.visual.data()),
        m_pPriority(screens.priority.data()),
        m_pVisualOwners(pVisualOwners ? pVisualOwners->data() : nullptr),
        m_pPriorityOwners(pPriorityOwners ? pPriorityOwners->data() : nullptr),
        m_nOwner(nOwner),
        m_bVisualOn(state.bVisualOn),
        m_bPriorityOn(state.bPriorityOn),
        m_visualColour(state.visualColour),
        m_priorityColour(state.priorityColour) {}

  // With both screens off, a command writes nothing and owns nothing.
  bool DrawsAnything() const { return m_bVisualOn || m_bPriorityOn; }

  // Coordinates off the screen plot nothing.
  void Plot(int x, int y) const {
    if (static_cast<unsigned>(x) < SCREEN_WIDTH && static_cast<unsigned>(y) < SCREEN_HEIGHT) {
      PlotAt(y * SCREEN_WIDTH + x);
    }
  }
  void PlotAt(int nIndex) const {
    if (m_bVisualOn) {
      m_pVisual[nIndex] = m_visualColour;
      if (m_pVisualOwners) m_pVisualOwners[nIndex] = m_nOwner;
    }
    if (m_bPriorityOn) {
      m_pPriority[nIndex] = m_priorityColour;
      if (m_pPriorityOwners) m_pPriorityOwners[nIndex] = m_nOwner;
    }
  }
  // Pixels nFirst through nLast of the screen, all on the screen.
  void PlotSpan(int nFirst, int nLast) const {
    if (NotesOwners()) {
      PlotSpanOf<true>(nFirst, nLast);
    } else {
      PlotSpanOf<false>(nFirst, nLast);
    }
  }
  bool NotesOwners() const { return m_pVisualOwners != nullptr || m_pPriorityOwners != nullptr; }
  // PlotSpan for a caller that has asked NotesOwners once for many spans.
  template <bool bNotesOwners>
  void PlotSpanOf(int nFirst, int nLast) const {
    const auto nCount = static_cast<std::size_t>(nLast - nFirst + 1);
    if (m_bVisualOn) {
      FillBytes(m_pVisual + nFirst, m_visualColour, nCount);
      if (bNotesOwners && m_pVisualOwners) FillOwners(m_pVisualOwners + nFirst, nCount);
    }
    if (m_bPriorityOn) {
      FillBytes(m_pPriority + nFirst, m_priorityColour, nCount);
      // One array for both screens has its owners already.
      if (bNotesOwners && m_pPriorityOwners && !(m_bVisualOn && m_pPriorityOwners == m_pVisualOwners)) {
        FillOwners(m_pPriorityOwners + nFirst, nCount);
      }
    }
  }

  // Both ends are clamped to the screen first.
  void DrawLine(int x1, int y1, int x2, int y2);
  // The pen's box kept on the screen around (x, y); pattern seeds a splatter pen.
  void DrawPen(std::uint8_t pen, std::uint8_t pattern, int x, int y);

  const std::uint8_t* GetVisual() const { return m_pVisual; }
  const std::uint8_t* GetPriority() const { return m_pPriority; }
  bool IsVisualOn() const { return m_bVisualOn; }
  bool IsPriorityOn() const { return m_bPriorityOn; }
  std::uint8_t GetVisualColour() const { return m_visualColour; }
  std::uint8_t GetPriorityColour() const { return m_priorityColour; }

private:
  // A span is mostly a few pixels, at most a few dozen, which words written
  // in place fill quicker than a call of memset: the last word may overlap
  // the one before, and a span shorter than a word is two overlapping
  // writes of half or a quarter of one.
  static void FillBytes(std::uint8_t* pBytes, std::uint8_t value, std::size_t nCount) {
    const std::uint64_t word = 0x0101010101010101ull * value;
    if (nCount >= 8) {
      for (std::size_t i = 0; i + 8 < nCount; i += 8) std::memcpy(pBytes + i, &word, 8);
      std::memcpy(pBytes + nCount - 8, &word, 8);
    } else if (nCount >= 4) {
      std::memcpy(pBytes, &word, 4);
      std::memcpy(pBytes + nCount - 4, &word, 4);
    } else {
      // One to three bytes: the first, the middle and the last cover them.
      pBytes[0] = value;
      pBytes[nCount / 2] = value;
      pBytes[nCount - 1] = value;
    }
  }
  // Four owners per copy: a plain loop over them is not vectorised at -O2.
  void FillOwners(std::int32_t* pOwners, std::size_t nCount) const {
    const std::int32_t quad[4] = {m_nOwner, m_nOwner, m_nOwner, m_nOwner};
    std::size_t i = 0;
    for (; i + 4 <= nCount; i += 4) std::memcpy(pOwners + i, quad, sizeof quad);
    for (; i < nCount; ++i) pOwners[i] = m_nOwner;
  }
  // Calls draw with a function plotAt(nIndex) that plots as PlotAt does,
  // chosen once for the screens drawn on and whether owners are noted, and
  // holding in itself what it writes with: a write to a screen may alias the
  // plotter's own fields, which would then be read again for every pixel.
  template <class Draw>
  void WithPixelPlot(Draw draw) const {
    std::uint8_t* const pVisual = m_pVisual;
    std::uint8_t* const pPriority = m_pPriority;
    const std::uint8_t visualColour = m_visualColour;
    const std::uint8_t priorityColour = m_priorityColour;
    if (NotesOwners()) {
      // The picture window's usual case, both screens and both owner arrays,
      // writes without a test; one array for both screens is written twice.
      std::int32_t* const pVisualOwners = m_pVisualOwners;
      std::int32_t* const pPriorityOwners = m_pPriorityOwners;
      const std::int32_t nOwner = m_nOwner;
      if (m_bVisualOn && m_bPriorityOn && pVisualOwners != nullptr && pPriorityOwners != nullptr) {
        return draw([=](int nIndex) {
          pVisual[nIndex] = visualColour;
          pPriority[nIndex] = priorityColour;
          pVisualOwners[nIndex] = nOwner;
          pPriorityOwners[nIndex] = nOwner;
        });
      }
      const CScreenPlotter plot = *this;
      return draw([plot](int nIndex) { plot.PlotAt(nIndex); });
    }
    if (m_bVisualOn && m_bPriorityOn) {
      return draw([=](int nIndex) {
        pVisual[nIndex] = visualColour;
        pPriority[nIndex] = priorityColour;
      });
    }
    if (m_bVisualOn) return draw([=](int nIndex) { pVisual[nIndex] = visualColour; });
    // With neither screen on there is nothing to draw.
    if (m_bPriorityOn) draw([=](int nIndex) { pPriority[nIndex] = priorityColour; });
  }
  void DrawHorizontalLine(int y, int x1, int x2);

  std::uint8_t* m_pVisual;
  std::uint8_t* m_pPriority;
  std::int32_t* m_pVisualOwners;
  std::int32_t* m_pPriorityOwners;
  std::int32_t m_nOwner;
  bool m_bVisualOn;
  bool m_bPriorityOn;
  std::uint8_t m_visualColour;
  std::uint8_t m_priorityColour;
};
