#pragma once
// What an AGI logic loads, read from its bytecode without running it: the
// views, sounds and logics it loads with constant numbers when a room begins,
// and the pictures it loads or draws. A logic begins with the 16-bit length of
// its code; the messages behind the code are not read. An action is an opcode
// (below 0xFE) with a fixed number of argument bytes; 0xFF opens a condition
// list that a second 0xFF closes, followed by the 16-bit length of the block it
// guards; 0xFE is a jump with a 16-bit distance. How much memory the loads take
// is left to EstimatePictureRoom.

#include <cstdint>
#include <set>
#include <span>

struct LogicLoads {
  // Loaded by code that runs when room nRoom begins: outside every condition,
  // or inside a block guarded by the new-room flag alone, and not in a block
  // that tests for another room. A variable's view is every number the logic
  // gives that variable, or 0 when it gives none.
  std::set<std::int32_t> views, sounds, logics;
  // Pictures loaded or drawn anywhere in the logic: through v0, the room's
  // number, or through a variable given a number earlier in the code.
  std::set<std::int32_t> pictures;
  // False when an unknown opcode stopped the scan; what was read so far stands.
  bool bComplete = true;
};

// logic: the logic's data as its VOL record stores it (version 2, or an
// uncompressed version 3 record); nRoom: the room whose start is asked about,
// which is also the number that v0 holds.
LogicLoads ScanLogicLoads(std::span<const std::uint8_t> logic, std::int32_t nRoom);
