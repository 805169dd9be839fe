#include "model/picture_renderer.h"

#include <algorithm>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_fill.h"
#include "model/screen_plotter.h"
#include "model/walk_progress.h"

namespace {

using Arguments = std::span<const std::uint8_t>;

// Arguments come in groups; a group cut short by the end of the command is
// dropped, so each drawing function sees whole groups only.
std::size_t WholeGroups(Arguments arguments, std::size_t nGroupSize) {
  return arguments.size() / nGroupSize;
}

// After the first point, the arguments alternate between a new y (a vertical
// line) and a new x (a horizontal line), or the other way round.
void DrawCorner(CScreenPlotter& plotter, Arguments arguments, bool bXFirst) {
  if (arguments.size() < 2) return;
  int x = arguments[0];
  int y = arguments[1];
  plotter.Plot(x, y);
  bool bX = bXFirst;
  for (std::size_t i = 2; i < arguments.size(); ++i, bX = !bX) {
    const int nNext = arguments[i];
    if (bX) {
      plotter.DrawLine(x, y, nNext, y);
      x = nNext;
    } else {
      plotter.DrawLine(x, y, x, nNext);
      y = nNext;
    }
  }
}

void DrawAbsoluteLines(CScreenPlotter& plotter, Arguments arguments) {
  const std::size_t nPoints = WholeGroups(arguments, 2);
  if (nPoints == 0) return;
  int x = arguments[0];
  int y = arguments[1];
  plotter.Plot(x, y);
  for (std::size_t i = 1; i < nPoints; ++i) {
    const int nX = arguments[2 * i];
    const int nY = arguments[2 * i + 1];
    plotter.DrawLine(x, y, nX, nY);
    x = nX;
    y = nY;
  }
}

// Each step byte: bit 7 left, bits 6-4 the distance in x; bit 3 up, bits 2-0
// the distance in y. The running point may leave the screen; only the ends
// of each line are clamped. It is kept in 64 bits, as a long enough command
// walks it past any int.
void DrawRelativeLines(CScreenPlotter& plotter, Arguments arguments) {
  if (arguments.size() < 2) return;
  std::int64_t x = arguments[0];
  std::int64_t y = arguments[1];
  plotter.Plot(static_cast<int>(x), static_cast<int>(y));
  // Any value off the screen clamps to its edge like this one.
  const auto clampFar = [](std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, -1, 256)); };
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::uint8_t step = arguments[i];
    const int nDX = (step >> 4) & 0x07;
    const int nDY = step & 0x07;
    const std::int64_t nX = x + ((step & 0x80) ? -nDX : nDX);
    const std::int64_t nY = y + ((step & 0x08) ? -nDY : nDY);
    plotter.DrawLine(clampFar(x), clampFar(y), clampFar(nX), clampFar(nY));
    x = nX;
    y = nY;
  }
}

std::optional<FillOutcome> FillAtPoints(CScreenPlotter& plotter, Arguments arguments,
                                        std::vector<std::int32_t>& segments) {
  const std::size_t nPoints = WholeGroups(arguments, 2);
  if (nPoints == 0) return std::nullopt;
  const FillOutcome first = FillAt(plotter, arguments[0], arguments[1], segments);
  for (std::size_t i = 1; i < nPoints; ++i) FillAt(plotter, arguments[2 * i], arguments[2 * i + 1], segments);
  return first;
}

// A splatter pen takes a pattern number before each point.
void PlotPenAtPoints(CScreenPlotter& plotter, Arguments arguments, std::uint8_t pen) {
  if (pen & PEN_SPLATTER) {
    const std::size_t nPoints = WholeGroups(arguments, 3);
    for (std::size_t i = 0; i < nPoints; ++i) {
      plotter.DrawPen(pen, arguments[3 * i], arguments[3 * i + 1], arguments[3 * i + 2]);
    }
    return;
  }
  const std::size_t nPoints = WholeGroups(arguments, 2);
  for (std::size_t i = 0; i < nPoints; ++i) plotter.DrawPen(pen, 0, arguments[2 * i], arguments[2 * i + 1]);
}

// FB-FE, and bytes that are no opcode, draw nothing.
void DrawShapes(CScreenPlotter& plotter, std::uint8_t opcode, Arguments arguments, std::uint8_t pen) {
  if (!plotter.DrawsAnything()) return;
  switch (opcode) {
    case OP_DRAW_Y_CORNER:
      return DrawCorner(plotter, arguments, false);
    case OP_DRAW_X_CORNER:
      return DrawCorner(plotter, arguments, true);
    case OP_DRAW_ABSOLUTE_LINE:
      return DrawAbsoluteLines(plotter, arguments);
    case OP_DRAW_RELATIVE_LINE:
      return DrawRelativeLines(plotter, arguments);
    case OP_PEN_PLOT:
      return PlotPenAtPoints(plotter, arguments, pen);
    default:
      return;
  }
}

void ClearScreens(PictureScreens& screens, PlotOwners* pOwners, PlotOwners* pPriorityOwners) {
  screens.visual.fill(VISUAL_BLANK);
  screens.priority.fill(PRIORITY_BLANK);
  if (pOwners) pOwners->fill(NO_COMMAND);
  if (pPriorityOwners) pPriorityOwners->fill(NO_COMMAND);
}

std::int64_t CommandsThrough(int nLastCommand) { return nLastCommand < 0 ? -1 : std::int64_t{nLastCommand} + 1; }

}  // namespace

void RenderPicture(const CPicCommandList& list, PictureScreens& screens, int nLastCommand) {
  CPictureRenderer(screens).DrawChain(list.GetFirstCommand(), CommandsThrough(nLastCommand));
}

void RenderPicture(const CPicCommandList& list, PictureScreens& screens, PlotOwners& owners, int nLastCommand) {
  CPictureRenderer(screens, &owners).DrawChain(list.GetFirstCommand(), CommandsThrough(nLastCommand));
}

CPictureRenderer::CPictureRenderer(PictureScreens& screens, PlotOwners* pOwners, CWalkProgress* pProgress,
                                   PlotOwners* pPriorityOwners)
    : m_screens(screens),
      m_pOwners(pOwners),
      m_pPriorityOwners(pPriorityOwners ? pPriorityOwners : pOwners),
      m_pProgress(pProgress) {
  ClearScreens(m_screens, m_pOwners, pPriorityOwners);
}

const CPicCommand* CPictureRenderer::DrawChain(const CPicCommand* pFirst, std::int64_t nCount) {
  const CPicCommand* pCommand = pFirst;
  for (; pCommand != nullptr && nCount != 0 && !m_bEnded; pCommand = pCommand->GetNext(), --nCount) {
    DrawCommand(pCommand->GetOpcode(), pCommand->GetArguments());
    if (m_pProgress && m_nCommandIndex % CWalkProgress::REPORT_INTERVAL == 0) m_pProgress->OnWalked(m_nCommandIndex);
  }
  return pCommand;
}

bool CPictureRenderer::DrawCommand(std::uint8_t opcode, std::span<const std::uint8_t> arguments) {
  if (m_bEnded) return false;
  CScreenPlotter plotter(m_screens, m_pOwners, m_pPriorityOwners, m_state, m_nCommandIndex++);
  m_firstFillOutcome.reset();
  switch (opcode) {
    case OP_CHANGE_PICTURE_COLOR:
    case OP_DISABLE_PICTURE:
    case OP_CHANGE_PRIORITY_COLOR:
    case OP_DISABLE_PRIORITY:
    case OP_CHANGE_PEN_STYLE:
      AdvanceDrawState(m_state, opcode, arguments);
      break;
    case OP_END_PICTURE:
      m_bEnded = true;
      break;
    case OP_FILL:
      m_firstFillOutcome = FillAtPoints(plotter, arguments, m_fillSegments);
      break;
    default:
      DrawShapes(plotter, opcode, arguments, m_state.pen);
      break;
  }
  return true;
}
