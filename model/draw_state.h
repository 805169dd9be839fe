#pragma once
// What a picture's next command draws with: the two colours, whether each
// screen is drawn on, and the pen. The renderer follows it command by
// command; a pasted run carries it so that it draws as where it came from.

#include <cstdint>
#include <span>

#include "model/opcodes.h"

class CPicCommandList;

struct PictureDrawState {
  bool bVisualOn = false;
  bool bPriorityOn = false;
  std::uint8_t visualColour = 15;
  std::uint8_t priorityColour = 4;
  std::uint8_t pen = SOLID_PEN;

  bool operator==(const PictureDrawState&) const = default;
};

// The state behind a command, from the one in effect at it. A colour is its
// argument's low four bits; a colour or pen change without argument changes nothing.
constexpr void AdvanceDrawState(PictureDrawState& state, std::uint8_t opcode, std::span<const std::uint8_t> arguments) {
  const bool bHasArgument = !arguments.empty();
  switch (opcode) {
    case OP_CHANGE_PICTURE_COLOR:
      if (!bHasArgument) return;
      state.visualColour = arguments[0] & 0x0F;
      state.bVisualOn = true;
      return;
    case OP_DISABLE_PICTURE:
      state.bVisualOn = false;
      return;
    case OP_CHANGE_PRIORITY_COLOR:
      if (!bHasArgument) return;
      state.priorityColour = arguments[0] & 0x0F;
      state.bPriorityOn = true;
      return;
    case OP_DISABLE_PRIORITY:
      state.bPriorityOn = false;
      return;
    case OP_CHANGE_PEN_STYLE:
      if (bHasArgument) state.pen = arguments[0];
      return;
    default:
      return;
  }
}

// The state in effect at the command at nIndex of the list, from the start
// state; at the end of the list for an index at or past the count.
PictureDrawState DrawStateAt(const CPicCommandList& list, std::int32_t nIndex);
