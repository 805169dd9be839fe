#pragma once
// The copies a repeat request would make, made on scratch storage: the same
// rules and the same stopping points as inserting them into the list, but
// the list and the file stay as they are.

#include <cstdint>
#include <vector>

#include "model/repetition_rules.h"

class CPicCommand;

struct PreviewCopies {
  std::uint8_t opcode = 0;
  std::int32_t nArgumentCount = 0;
  // Copy k's arguments start at k * nArgumentCount.
  std::vector<std::uint8_t> arguments;
  std::int32_t nCount = 0;
  // The request reached nCap copies and would make more.
  bool bMoreThanCap = false;

  std::span<const std::uint8_t> ArgumentsOf(std::int32_t nCopy) const {
    return {arguments.data() + static_cast<std::size_t>(nCopy) * static_cast<std::size_t>(nArgumentCount),
            static_cast<std::size_t>(nArgumentCount)};
  }
};

// Each copy from the one before, as the repeat loop makes them behind the
// source in a picture of nPictureSize bytes, until a copy is refused or
// nMaxRepetitions exist; at most nCap are kept. Raises CMemoryException or
// std::bad_alloc when the scratch storage cannot grow.
PreviewCopies PreviewRepetitions(const CPicCommand& source, std::int64_t nPictureSize, const RepeatShift& shift,
                                 std::int32_t nMaxRepetitions, std::int32_t nCap);
