#include "model/command_clip.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "model/opcodes.h"
#include "system/exceptions.h"

namespace {

constexpr std::size_t STATE_SIZE = 5;
constexpr std::size_t HEADER_SIZE = std::size(CLIP_MAGIC) + STATE_SIZE;

std::optional<PictureDrawState> DecodeState(std::span<const std::uint8_t> bytes) {
  if (bytes[0] > 3 || bytes[1] > 15 || bytes[2] > 15 || bytes[3] >= OP_FIRST) return std::nullopt;
  return PictureDrawState{(bytes[0] & 1) != 0, (bytes[0] & 2) != 0, bytes[1], bytes[2], bytes[3]};
}

}  // namespace

std::vector<std::uint8_t> EncodeClip(const CommandClip& clip) {
  try {
    std::vector<std::uint8_t> bytes(std::begin(CLIP_MAGIC), std::end(CLIP_MAGIC));
    const PictureDrawState& s = clip.state;
    bytes.push_back(static_cast<std::uint8_t>((s.bVisualOn ? 1 : 0) | (s.bPriorityOn ? 2 : 0)));
    bytes.insert(bytes.end(), {s.visualColour, s.priorityColour, s.pen, 0});
    const std::vector<std::uint8_t> stream = StreamOfCommands(clip.commands);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return bytes;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

std::optional<CommandClip> DecodeClip(std::span<const std::uint8_t> bytes) {
  if (bytes.size() <= HEADER_SIZE || !std::equal(std::begin(CLIP_MAGIC), std::end(CLIP_MAGIC), bytes.begin())) {
    return std::nullopt;
  }
  const auto state = DecodeState(bytes.subspan(std::size(CLIP_MAGIC), STATE_SIZE));
  if (!state || bytes[HEADER_SIZE - 1] != 0) return std::nullopt;
  const auto stream = bytes.subspan(HEADER_SIZE);
  if (std::find(stream.begin(), stream.end(), OP_END_PICTURE) != stream.end()) return std::nullopt;
  auto commands = FrameCommands(stream);
  if (!commands) return std::nullopt;
  return CommandClip{*state, std::move(*commands)};
}
