#pragma once
// One picture command: its opcode byte, its argument bytes in stream order and
// the byte offset of its opcode in the picture stream. Commands are created and
// linked by CPicCommandList; other code only reads them.

#include <cstdint>
#include <cstring>
#include <span>

class CPicCommandList;

// A read-only position in a command's argument bytes: the byte's value and the
// way to the next one. A default one has value 0 and no successor.
class CPicArgument {
public:
  CPicArgument() = default;
  CPicArgument(const CPicArgument&) = default;
  CPicArgument& operator=(const CPicArgument&) = default;
  virtual ~CPicArgument() = default;

  bool IsValid() const { return m_pByte != nullptr; }
  std::uint8_t GetValue() const { return m_pByte ? *m_pByte : 0; }
  // The following argument of the same command; an invalid one after the last.
  CPicArgument GetNext() const;

private:
  friend class CPicCommand;
  CPicArgument(const std::uint8_t* pByte, const std::uint8_t* pEnd) : m_pByte(pByte), m_pEnd(pEnd) {}

  const std::uint8_t* m_pByte = nullptr;
  const std::uint8_t* m_pEnd = nullptr;
};

class CPicCommand {
public:
  CPicCommand() = default;
  // Same opcode and argument bytes in storage of its own; offset 0, no successor.
  // Raises CMemoryException.
  CPicCommand(const CPicCommand& source) : m_opcode(source.m_opcode) {
    if (source.IsSpilled()) {
      CopySpilledArguments(source);
    } else {
      std::memcpy(m_arguments, source.m_arguments, sizeof m_arguments);
      m_nArgumentCount = source.m_nArgumentCount;
    }
  }
  CPicCommand& operator=(const CPicCommand&) = delete;
  virtual ~CPicCommand();

  // Raises CMemoryException.
  void AddArgument(std::uint8_t value);

  std::uint8_t GetOpcode() const { return m_opcode; }
  void SetOpcode(std::uint8_t opcode) { m_opcode = opcode; }
  std::int32_t GetArgumentCount() const { return m_nArgumentCount; }
  // Zero-based; the index must be below GetArgumentCount(). Outside it, the
  // getter gives 0 and the setter changes nothing.
  std::uint8_t GetArgument(std::int32_t index) const;
  void SetArgument(std::int32_t index, std::uint8_t value);
  std::span<const std::uint8_t> GetArguments() const {
    return {GetArgumentBytes(), static_cast<std::size_t>(m_nArgumentCount)};
  }
  std::span<std::uint8_t> GetArguments() { return {GetArgumentBytes(), static_cast<std::size_t>(m_nArgumentCount)}; }
  // Invalid when the command has no arguments.
  CPicArgument GetFirstArgument() const;
  std::int32_t GetOffset() const { return m_nOffset; }
  const CPicCommand* GetNext() const { return m_pNext; }

  // The rest is the list's business; see pic_command_list.h.
private:
  friend class CPicCommandList;

  // Up to this many argument bytes live inside the command; more move to the
  // heap, whose pointer then takes the last bytes of the inline storage.
  static constexpr std::int32_t INLINE_CAPACITY = 15;
  static constexpr std::int32_t SPILL_POINTER_AT = INLINE_CAPACITY - static_cast<std::int32_t>(sizeof(void*));

  bool IsSpilled() const { return m_nArgumentCount > INLINE_CAPACITY; }
  std::uint8_t* GetSpill() const {
    std::uint8_t* pSpill = nullptr;
    std::memcpy(&pSpill, m_arguments + SPILL_POINTER_AT, sizeof pSpill);
    return pSpill;
  }
  void SetSpill(std::uint8_t* pSpill) { std::memcpy(m_arguments + SPILL_POINTER_AT, &pSpill, sizeof pSpill); }
  std::uint8_t* GetArgumentBytes() { return IsSpilled() ? GetSpill() : m_arguments; }
  const std::uint8_t* GetArgumentBytes() const { return IsSpilled() ? GetSpill() : m_arguments; }
  void SpillArguments(std::int32_t nCapacity);
  void CopySpilledArguments(const CPicCommand& source);
  // The source's opcode and argument count, with storage of its own whose
  // bytes the creator writes. Raises CMemoryException.
  struct ShapeOnly {};
  CPicCommand(ShapeOnly, const CPicCommand& source) : m_opcode(source.m_opcode) {
    if (source.IsSpilled()) GiveSpillLike(source);
    m_nArgumentCount = source.m_nArgumentCount;
  }
  void GiveSpillLike(const CPicCommand& source);
  // The same as AddArgument for each byte in turn.
  void AddArguments(const std::uint8_t* pValues, std::int32_t nCount) {
    if (nCount > INLINE_CAPACITY - m_nArgumentCount) return AddSpilledArguments(pValues, nCount);
    for (std::int32_t i = 0; i < nCount; ++i) m_arguments[m_nArgumentCount + i] = pValues[i];
    m_nArgumentCount += nCount;
  }
  void AddSpilledArguments(const std::uint8_t* pValues, std::int32_t nCount);
  // AddArguments for the first run of a command; pPadded must have
  // INLINE_CAPACITY readable bytes, whatever nCount is.
  void AddFirstArguments(const std::uint8_t* pPadded, std::int32_t nCount) {
    if (m_nArgumentCount != 0 || nCount > INLINE_CAPACITY) return AddArguments(pPadded, nCount);
    std::memcpy(m_arguments, pPadded, INLINE_CAPACITY);
    m_nArgumentCount = nCount;
  }
  // Copies the command's bytes, opcode first, to pOut, which must have room for
  // 1 + INLINE_CAPACITY bytes even when the command is shorter.
  void CopyBytesTo(std::uint8_t* pOut) const {
    pOut[0] = m_opcode;
    std::memcpy(pOut + 1, GetArgumentBytes(), IsSpilled() ? static_cast<std::size_t>(m_nArgumentCount)
                                                          : static_cast<std::size_t>(INLINE_CAPACITY));
  }

  CPicCommand* m_pNext = nullptr;
  std::int32_t m_nOffset = 0;
  std::int32_t m_nArgumentCount = 0;
  std::uint8_t m_opcode = 0;
  std::uint8_t m_arguments[INLINE_CAPACITY] = {};
};
