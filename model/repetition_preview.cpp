#include "model/repetition_preview.h"

#include <algorithm>

#include "model/pic_command.h"
#include "model/repetition_loop.h"

namespace {

// The copies as the list would hold them, each made from the one before, of
// which the first nCap are kept.
class CScratchCopies {
public:
  CScratchCopies(const CPicCommand& source, std::int64_t nPictureSize, std::int32_t nCap, PreviewCopies& copies)
      : m_previous(source.GetArguments().begin(), source.GetArguments().end()),
        m_next(m_previous.size()),
        m_nByteSize(nPictureSize),
        m_nCap(nCap),
        m_copies(copies) {}

  bool AddNextCopy(const RepeatShift& shift) {
    if (!MayCopyCommand(m_copies.opcode, m_copies.nArgumentCount, m_nByteSize, shift) ||
        !ShiftAndTestPoints(m_copies.opcode, m_previous, m_next, shift)) {
      return false;
    }
    m_nByteSize += 1 + static_cast<std::int64_t>(m_copies.nArgumentCount);
    if (m_nMade++ < m_nCap) m_copies.arguments.insert(m_copies.arguments.end(), m_next.begin(), m_next.end());
    m_previous.swap(m_next);
    return true;
  }
  std::int64_t GetByteSize() const { return m_nByteSize; }

private:
  std::vector<std::uint8_t> m_previous;
  std::vector<std::uint8_t> m_next;
  std::int64_t m_nByteSize;
  std::int32_t m_nCap;
  std::int32_t m_nMade = 0;
  PreviewCopies& m_copies;
};

}  // namespace

PreviewCopies PreviewRepetitions(const CPicCommand& source, std::int64_t nPictureSize, const RepeatShift& shift,
                                 std::int32_t nMaxRepetitions, std::int32_t nCap) {
  PreviewCopies copies;
  copies.opcode = source.GetOpcode();
  copies.nArgumentCount = source.GetArgumentCount();
  CScratchCopies scratch(source, nPictureSize, nCap, copies);
  // One beyond the cap tells whether the request goes on past it.
  const auto nLimit = static_cast<std::int32_t>(std::min<std::int64_t>(nMaxRepetitions, std::int64_t{nCap} + 1));
  std::int32_t nMade = 0;
  MakeCopiesInSequence(scratch, shift, nLimit, nullptr, nMade);
  copies.bMoreThanCap = nMade > nCap;
  copies.nCount = std::min(nMade, nCap);
  return copies;
}
