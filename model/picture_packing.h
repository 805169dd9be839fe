#pragma once
// The packing of version 3 pictures: a stream of nibbles, high nibble first,
// two of which make each byte, except the colour argument after F0 and after
// F2, which takes a single nibble. An odd number of nibbles is padded with a
// zero nibble. Which pictures a game stores packed is the record's business.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CPicturePacking {
public:
  // The first nExpandedLength bytes that the stream packs; nothing when it
  // ends before them. Raises CMemoryException.
  static std::optional<std::vector<std::uint8_t>> Expand(std::span<const std::uint8_t> packed,
                                                         std::int32_t nExpandedLength);
  // The packed stream, when expanding it gives exactly these bytes back;
  // nothing when it would not: a colour above 15 after F0 or F2, or an F0 or F2
  // without its colour argument. Raises CMemoryException.
  static std::optional<std::vector<std::uint8_t>> Pack(std::span<const std::uint8_t> bytes);
};
