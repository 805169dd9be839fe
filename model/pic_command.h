#pragma once
// One picture command: its opcode byte, its argument bytes in stream order and
// the byte offset of its opcode in the picture stream. Commands are created and
// linked by CPicCommandList; other code only reads them.

#include <cstdint>
#include <span>

class CPicCommand {
public:
  CPicCommand();
  // Same opcode and argument bytes in storage of its own; offset 0, no successor.
  CPicCommand(const CPicCommand& source);
  CPicCommand& operator=(const CPicCommand&) = delete;
  virtual ~CPicCommand();

  void AddArgument(std::uint8_t value);

  std::uint8_t GetOpcode() const;
  void SetOpcode(std::uint8_t opcode);
  std::int32_t GetArgumentCount() const;
  // Zero-based; the index must be below GetArgumentCount().
  std::uint8_t GetArgument(std::int32_t index) const;
  void SetArgument(std::int32_t index, std::uint8_t value);
  std::span<const std::uint8_t> GetArguments() const;
  std::int32_t GetOffset() const;
  const CPicCommand* GetNext() const;

  // The rest is the list's business; see pic_command_list.h.
};
