#include "model/repetition_preview.h"

#include <algorithm>

#include "model/opcodes.h"
#include "model/pic_command.h"
#include "model/picture_size.h"

PreviewCopies PreviewRepetitions(const CPicCommand& source, std::int64_t nPictureSize, const RepeatShift& shift,
                                 std::int32_t nMaxRepetitions, std::int32_t nCap) {
  PreviewCopies copies;
  copies.opcode = source.GetOpcode();
  copies.nArgumentCount = source.GetArgumentCount();
  // The refusals of the list's RepeatCommand, each through the same rule.
  if (!IsRectangleOnCanvas(shift.nMaxX, shift.nMaxY)) return copies;
  const std::size_t nLength = static_cast<std::size_t>(copies.nArgumentCount);
  const std::int64_t nCopyBytes = 1 + static_cast<std::int64_t>(copies.nArgumentCount);
  // One beyond the cap tells whether the request goes on past it.
  const std::int32_t nLimit = std::min<std::int64_t>(nMaxRepetitions, static_cast<std::int64_t>(nCap) + 1);
  std::vector<std::uint8_t> previous(source.GetArguments().begin(), source.GetArguments().end());
  std::vector<std::uint8_t> next(nLength);
  std::int64_t nSize = nPictureSize;
  std::int32_t nMade = 0;
  while (nMade < nLimit) {
    if (!FitsInPicture(nSize, nCopyBytes)) break;
    if (!ShiftAndTestPoints(copies.opcode, previous, next, shift)) break;
    ++nMade;
    nSize += nCopyBytes;
    if (nMade <= nCap) copies.arguments.insert(copies.arguments.end(), next.begin(), next.end());
    previous.swap(next);
  }
  copies.bMoreThanCap = nMade > nCap;
  copies.nCount = std::min(nMade, nCap);
  return copies;
}
