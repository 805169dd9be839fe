#pragma once
// Repeating a run of commands as one group, the slow, obvious way, on the
// plain picture of reference_picture.h: each copy is built command by command
// from the one before, reading every pen plot with the pen in effect where
// its source stands, and inserted whole behind it. Tests compare the real
// engine with it; it shares no code with the engine.

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/model/reference_picture.h"

namespace reference_run_detail {

// The first argument of the last pen style change with one, before nIndex.
inline std::uint8_t PenBefore(const ReferencePicture& picture, std::size_t nIndex) {
  std::uint8_t pen = 0;
  for (std::size_t i = 0; i < nIndex; ++i) {
    const ReferenceCommand& command = picture.commands[i];
    if (command.opcode == 0xF9 && !command.arguments.empty()) pen = command.arguments[0];
  }
  return pen;
}

inline bool Moves(std::uint8_t& c, std::int32_t nOffset, std::int32_t nMin, std::int32_t nMax) {
  c = static_cast<std::uint8_t>((c + nOffset % 256 + 256) % 256);
  return c >= nMin && c <= nMax;
}

// A pen plot's copy: points of pattern, x, y with a splatter pen, of x, y with any other.
template <class Shift>
std::optional<ReferenceCommand> CopyPlot(ReferenceCommand plot, std::uint8_t pen, const Shift& s) {
  const std::size_t nPoint = (pen & 0x20) ? 3 : 2;
  std::vector<std::uint8_t>& a = plot.arguments;
  if (a.empty() || a.size() % nPoint != 0) return std::nullopt;
  for (std::size_t i = 0; i < a.size(); i += nPoint) {
    const std::size_t nX = i + nPoint - 2;
    if (!Moves(a[nX], s.nXOffset, s.nMinX, s.nMaxX) || !Moves(a[nX + 1], s.nYOffset, s.nMinY, s.nMaxY)) {
      return std::nullopt;
    }
  }
  return plot;
}

// The copy of one command read with `pen`, or nothing when it is refused.
template <class Shift>
std::optional<ReferenceCommand> CopyCommand(const ReferenceCommand& command, std::uint8_t pen, const Shift& s) {
  const std::uint8_t op = command.opcode;
  if (op <= 0xF3 || op == 0xF9) return command;
  if (op == 0xFA) return CopyPlot(command, pen, s);
  ReferencePicture alone{{command}};
  if (!alone.Repeat(0, 1, s.nXOffset, s.nYOffset, s.nMinX, s.nMaxX, s.nMinY, s.nMaxY)) return std::nullopt;
  return alone.commands[1];
}

// Whether the run can ever be repeated: no end, a command with coordinates,
// and no plot that would read its pen differently in a copy.
inline bool IsRepeatable(const ReferencePicture& picture, std::size_t nFirst, std::size_t nLength) {
  const std::uint8_t penAtStart = PenBefore(picture, nFirst);
  std::uint8_t pen = penAtStart;
  bool bCoordinates = false, bPenSet = false, bPlotBeforePenSet = false;
  for (std::size_t i = nFirst; i < nFirst + nLength; ++i) {
    const ReferenceCommand& command = picture.commands[i];
    if (command.opcode == 0xFF) return false;
    if (!(command.opcode <= 0xF3 || command.opcode == 0xF9)) bCoordinates = true;
    if (command.opcode == 0xFA && !bPenSet) bPlotBeforePenSet = true;
    if (command.opcode == 0xF9 && !command.arguments.empty()) {
      bPenSet = true;
      pen = command.arguments[0];
    }
  }
  return bCoordinates && !(bPlotBeforePenSet && ((pen ^ penAtStart) & 0x20));
}

}  // namespace reference_run_detail

// Makes up to nMax copies of the nLength commands from nFirst on, each from
// the one before and directly behind it, and gives their number. The shift
// names its offsets and bounds nXOffset, nYOffset, nMinX, nMaxX, nMinY, nMaxY.
template <class Shift>
std::int32_t ReferenceRepeatRun(ReferencePicture& picture, std::size_t nFirst, std::size_t nLength, const Shift& s,
                                std::int32_t nMax) {
  using namespace reference_run_detail;
  if (nLength == 0 || nFirst + nLength > picture.commands.size() || s.nMaxX > 159 || s.nMaxY > 167) return 0;
  if (!IsRepeatable(picture, nFirst, nLength)) return 0;
  std::int32_t nMade = 0;
  std::size_t nSource = nFirst;
  std::uint8_t pen = PenBefore(picture, nFirst);
  for (; nMade < nMax; ++nMade, nSource += nLength) {
    std::vector<ReferenceCommand> copy;
    for (std::size_t i = nSource; i < nSource + nLength; ++i) {
      const ReferenceCommand& command = picture.commands[i];
      std::optional<ReferenceCommand> copied = CopyCommand(command, pen, s);
      if (!copied) return nMade;
      copy.push_back(*copied);
      if (command.opcode == 0xF9 && !command.arguments.empty()) pen = command.arguments[0];
    }
    const auto at = picture.commands.begin() + static_cast<std::ptrdiff_t>(nSource + nLength);
    picture.commands.insert(at, copy.begin(), copy.end());
  }
  return nMade;
}
