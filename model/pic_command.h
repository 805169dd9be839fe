#pragma once
// One picture command: its opcode byte, its argument bytes in stream order and
// the byte offset of its opcode in the picture stream. Commands are created and
// linked by CPicCommandList; other code only reads them.

#include <cstdint>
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
  CPicCommand();
  // Same opcode and argument bytes in storage of its own; offset 0, no successor.
  // Raises CMemoryException.
  CPicCommand(const CPicCommand& source);
  CPicCommand& operator=(const CPicCommand&) = delete;
  virtual ~CPicCommand();

  // Raises CMemoryException.
  void AddArgument(std::uint8_t value);

  std::uint8_t GetOpcode() const;
  void SetOpcode(std::uint8_t opcode);
  std::int32_t GetArgumentCount() const;
  // Zero-based; the index must be below GetArgumentCount(). Outside it, the
  // getter gives 0 and the setter changes nothing.
  std::uint8_t GetArgument(std::int32_t index) const;
  void SetArgument(std::int32_t index, std::uint8_t value);
  std::span<const std::uint8_t> GetArguments() const;
  std::span<std::uint8_t> GetArguments();
  // Invalid when the command has no arguments.
  CPicArgument GetFirstArgument() const;
  std::int32_t GetOffset() const;
  const CPicCommand* GetNext() const;

  // The rest is the list's business; see pic_command_list.h.
private:
  friend class CPicCommandList;

  // Up to this many argument bytes live inside the command; more move to the
  // heap, whose pointer then takes the last bytes of the inline storage.
  static constexpr std::int32_t INLINE_CAPACITY = 15;
  static constexpr std::int32_t SPILL_POINTER_AT = INLINE_CAPACITY - static_cast<std::int32_t>(sizeof(void*));

  bool IsSpilled() const { return m_nArgumentCount > INLINE_CAPACITY; }
  std::uint8_t* GetSpill() const;
  void SetSpill(std::uint8_t* pSpill);
  std::uint8_t* GetArgumentBytes();
  const std::uint8_t* GetArgumentBytes() const;
  void SpillArguments(std::int32_t nCapacity);
  // The same as AddArgument for each byte in turn.
  void AddArguments(const std::uint8_t* pValues, std::int32_t nCount);

  CPicCommand* m_pNext = nullptr;
  std::int32_t m_nOffset = 0;
  std::int32_t m_nArgumentCount = 0;
  std::uint8_t m_opcode = 0;
  std::uint8_t m_arguments[INLINE_CAPACITY] = {};
};
