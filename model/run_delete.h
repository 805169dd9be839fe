#pragma once
// Deleting a run: it is taken out whole, unless it holds the end of the
// picture, which every picture keeps.

#include <optional>

#include "model/edit_refusal.h"
#include "model/opcodes.h"

// Why the run may not be deleted, or copied to stand elsewhere: the end of
// the picture in it, at its first one.
inline std::optional<EditRefusal> FindEndInRun(const CommandSequence& run) {
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (run[i].opcode == OP_END_PICTURE) return EditRefusal{EditRefusalKind::HoldsEnd, static_cast<std::int32_t>(i)};
  }
  return std::nullopt;
}
