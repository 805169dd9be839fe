#pragma once
// Made-up picture streams of a given size, for tests and benchmarks of large pictures.

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Commands of 1 to 17 bytes, about 9 on average like the real pictures.
Bytes MakeMixedPicture(std::size_t nSize);
// A colour command, then fills at (10, 20), each 3 bytes, up to nSize bytes, then the end.
Bytes MakeFillPicture(std::size_t nSize);
// nFills fills at (10, 20) and nothing else.
Bytes MakeFills(std::size_t nFills);
// The copies that Repeat makes of a fill at (10, 20) with an x offset of 128,
// which never leave the canvas: nFills fills at x 138, 10, 138, ...
Bytes MakeAlternatingFills(std::size_t nFills);
