#include "model/pic_command.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "system/exceptions.h"

namespace {

constexpr std::int32_t MIN_SPILL_CAPACITY = 32;

// The heap storage of n spilled argument bytes always holds this many, so the
// capacity needs no field of its own.
std::int32_t SpillCapacityFor(std::int32_t nCount) {
  if (nCount <= MIN_SPILL_CAPACITY) return MIN_SPILL_CAPACITY;
  return static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(nCount)));
}

std::uint8_t* AllocateBytes(std::int32_t nCapacity) {
  try {
    return new std::uint8_t[static_cast<std::size_t>(nCapacity)];
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

}  // namespace

CPicArgument CPicArgument::GetNext() const {
  if (!m_pByte || m_pByte + 1 == m_pEnd) return {};
  return CPicArgument(m_pByte + 1, m_pEnd);
}

void CPicCommand::GiveSpillLike(const CPicCommand& source) {
  SetSpill(AllocateBytes(SpillCapacityFor(source.m_nArgumentCount)));
}

void CPicCommand::CopySpilledArguments(const CPicCommand& source) {
  std::uint8_t* pSpill = AllocateBytes(SpillCapacityFor(source.m_nArgumentCount));
  std::memcpy(pSpill, source.GetSpill(), static_cast<std::size_t>(source.m_nArgumentCount));
  SetSpill(pSpill);
  m_nArgumentCount = source.m_nArgumentCount;
}

CPicCommand::~CPicCommand() {
  if (IsSpilled()) delete[] GetSpill();
}

void CPicCommand::SpillArguments(std::int32_t nCapacity) {
  std::uint8_t* pSpill = AllocateBytes(nCapacity);
  std::memcpy(pSpill, GetArgumentBytes(), static_cast<std::size_t>(m_nArgumentCount));
  if (IsSpilled()) delete[] GetSpill();
  SetSpill(pSpill);
}

void CPicCommand::AddArgument(std::uint8_t value) {
  if (m_nArgumentCount < INLINE_CAPACITY) {
    m_arguments[m_nArgumentCount++] = value;
    return;
  }
  if (m_nArgumentCount == std::numeric_limits<std::int32_t>::max()) AfxThrowMemoryException();
  const std::int32_t nNewCount = m_nArgumentCount + 1;
  if (m_nArgumentCount == INLINE_CAPACITY || SpillCapacityFor(nNewCount) != SpillCapacityFor(m_nArgumentCount)) {
    SpillArguments(SpillCapacityFor(nNewCount));
  }
  GetSpill()[m_nArgumentCount] = value;
  m_nArgumentCount = nNewCount;
}

void CPicCommand::AddSpilledArguments(const std::uint8_t* pValues, std::int32_t nCount) {
  if (nCount > std::numeric_limits<std::int32_t>::max() - m_nArgumentCount) AfxThrowMemoryException();
  const std::int32_t nNewCount = m_nArgumentCount + nCount;
  if (nNewCount > INLINE_CAPACITY &&
      (!IsSpilled() || SpillCapacityFor(nNewCount) != SpillCapacityFor(m_nArgumentCount))) {
    SpillArguments(SpillCapacityFor(nNewCount));
  }
  // The count changes last: it tells where the bytes live.
  std::uint8_t* pBytes = nNewCount > INLINE_CAPACITY ? GetSpill() : m_arguments;
  std::memcpy(pBytes + m_nArgumentCount, pValues, static_cast<std::size_t>(nCount));
  m_nArgumentCount = nNewCount;
}

std::uint8_t CPicCommand::GetArgument(std::int32_t index) const {
  if (index < 0 || index >= m_nArgumentCount) return 0;
  return GetArgumentBytes()[index];
}

void CPicCommand::SetArgument(std::int32_t index, std::uint8_t value) {
  if (index < 0 || index >= m_nArgumentCount) return;
  GetArgumentBytes()[index] = value;
}

CPicArgument CPicCommand::GetFirstArgument() const {
  if (m_nArgumentCount == 0) return {};
  const std::uint8_t* pBytes = GetArgumentBytes();
  return CPicArgument(pBytes, pBytes + m_nArgumentCount);
}
