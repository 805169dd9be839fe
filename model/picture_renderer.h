#pragma once
// Draws a picture's commands onto its two screens, the visual and the priority
// screen, by the interpreter's rules. Drawing is a pure function of the
// commands: no window, no globals. On request the renderer also notes, for
// each pixel, the last command that plotted it, which is what the picture
// window needs to mark a command's stroke and to find the command under the
// pointer.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/draw_state.h"
#include "model/picture_fill.h"

class CPicCommand;
class CPicCommandList;
class CWalkProgress;

constexpr int SCREEN_WIDTH = 160;
constexpr int SCREEN_HEIGHT = 168;
constexpr int SCREEN_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;

// Row-major, y * SCREEN_WIDTH + x; every value 0–15.
struct PictureScreens {
  std::array<std::uint8_t, SCREEN_PIXELS> visual;
  std::array<std::uint8_t, SCREEN_PIXELS> priority;
};

// For each pixel the index of the last command that plotted it on either
// screen (also where the pixel kept its colour), or NO_COMMAND.
constexpr std::int32_t NO_COMMAND = -1;
using PlotOwners = std::array<std::int32_t, SCREEN_PIXELS>;

// What the screens hold before anything is drawn: white on the visual
// screen, band 4 on the priority screen. Fills spread over these values only.
constexpr std::uint8_t VISUAL_BLANK = 15;
constexpr std::uint8_t PRIORITY_BLANK = 4;

// The 16 AGI colours as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> AGI_PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Draws from the first command through nLastCommand (all of them for -1 or
// any other negative value), stopping at the first end-of-picture command.
// The screens start blank.
void RenderPicture(const CPicCommandList& list, PictureScreens& screens, int nLastCommand = -1);
// The same, and fills owners with the index of the last command that plotted each pixel.
void RenderPicture(const CPicCommandList& list, PictureScreens& screens, PlotOwners& owners,
                   int nLastCommand = -1);

// Command by command, for pictures that are no list (a preview with copies
// that are not made yet). Starts from blank screens and the start state.
class CPictureRenderer {
public:
  // pOwners, when given, is filled as RenderPicture fills it; the index noted
  // is the count of commands drawn before (the position in the stream).
  // pProgress, when given, hears every CWalkProgress::REPORT_INTERVAL
  // commands how many DrawChain has drawn. With pPriorityOwners too, each
  // screen has owners of its own: pOwners those of the visual screen.
  explicit CPictureRenderer(PictureScreens& screens, PlotOwners* pOwners = nullptr,
                            CWalkProgress* pProgress = nullptr, PlotOwners* pPriorityOwners = nullptr);

  // Draws one command; false, drawing nothing, once an end-of-picture command
  // was drawn. arguments are the bytes below 0xF0 that follow the opcode.
  bool DrawCommand(std::uint8_t opcode, std::span<const std::uint8_t> arguments);
  bool HasEnded() const { return m_bEnded; }
  // How many commands were passed to DrawCommand, the end-of-picture included;
  // those refused after it do not count.
  std::int32_t GetCommandIndex() const { return m_nCommandIndex; }

  // What the next command draws with: the colours, whether each screen is
  // drawn on, the pen. A fill's outcome can be told from it and the screens.
  using DrawState = PictureDrawState;
  const DrawState& GetState() const { return m_state; }
  // How the last command drawn filled at its first point, when it was a fill with one.
  const std::optional<FillOutcome>& GetFirstFillOutcome() const { return m_firstFillOutcome; }

  // Draws the commands of a chain from pFirst on, at most nCount of them (all
  // for a negative nCount), up to an end-of-picture command; gives the
  // command after the last one drawn.
  const CPicCommand* DrawChain(const CPicCommand* pFirst, std::int64_t nCount = -1);

private:
  PictureScreens& m_screens;
  PlotOwners* m_pOwners;
  PlotOwners* m_pPriorityOwners;
  CWalkProgress* m_pProgress;
  DrawState m_state;
  std::int32_t m_nCommandIndex = 0;
  bool m_bEnded = false;
  std::optional<FillOutcome> m_firstFillOutcome;
  // Scratch room of the fill, kept from one fill to the next.
  std::vector<std::int32_t> m_fillSegments;
};
