#pragma once
// A copied run with the drawing state it was drawn with: what Copy puts on
// the clipboard and Paste takes from it, in a form of Quorvel's own.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/draw_state.h"
#include "model/edit_command.h"

struct CommandClip {
  PictureDrawState state;  // in effect at the run's first command
  CommandSequence commands;

  bool operator==(const CommandClip&) const = default;
};

// The clipboard form: CLIP_MAGIC, the state in four bytes (flags with bit 0
// visual on and bit 1 priority on, visual colour, priority colour, pen), a
// zero byte kept for later forms, then the run's picture stream.
constexpr std::uint8_t CLIP_MAGIC[] = {'Q', 'V', 'R', 'U', 'N', '1'};

// Raises CMemoryException.
std::vector<std::uint8_t> EncodeClip(const CommandClip& clip);
// None when the bytes are no clip: another form, a state out of range, no
// command, a stream that begins with an argument, or the end of a picture in it.
std::optional<CommandClip> DecodeClip(std::span<const std::uint8_t> bytes);
