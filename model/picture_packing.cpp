#include "model/picture_packing.h"

#include <algorithm>
#include <new>

#include "model/opcodes.h"
#include "system/exceptions.h"

namespace {

bool TakesNibbleColour(std::uint8_t opcode) {
  return opcode == OP_CHANGE_PICTURE_COLOR || opcode == OP_CHANGE_PRIORITY_COLOR;
}

class CNibbleReader {
public:
  explicit CNibbleReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  std::size_t Remaining() const { return m_bytes.size() * 2 - m_nNibble; }
  std::uint8_t Next() {
    const std::uint8_t byte = m_bytes[m_nNibble / 2];
    return (m_nNibble++ % 2 == 0) ? byte >> 4 : byte & 0x0F;
  }

private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_nNibble = 0;
};

class CNibbleWriter {
public:
  void Put(std::uint8_t nibble) {
    if (m_bHalf) {
      m_bytes.back() |= nibble;
    } else {
      m_bytes.push_back(static_cast<std::uint8_t>(nibble << 4));
    }
    m_bHalf = !m_bHalf;
  }
  std::vector<std::uint8_t>& GetBytes() { return m_bytes; }

private:
  std::vector<std::uint8_t> m_bytes;
  bool m_bHalf = false;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> CPicturePacking::Expand(std::span<const std::uint8_t> packed,
                                                                  std::int32_t nExpandedLength) {
  try {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(nExpandedLength));
    CNibbleReader reader(packed);
    bool bColourNext = false;
    while (bytes.size() < static_cast<std::size_t>(nExpandedLength)) {
      const std::size_t nNibbles = bColourNext ? 1 : 2;
      if (reader.Remaining() < nNibbles) return std::nullopt;
      const std::uint8_t byte = bColourNext ? reader.Next() : static_cast<std::uint8_t>(reader.Next() << 4 | reader.Next());
      bytes.push_back(byte);
      bColourNext = !bColourNext && TakesNibbleColour(byte);
    }
    return bytes;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

std::optional<std::vector<std::uint8_t>> CPicturePacking::Pack(std::span<const std::uint8_t> bytes) {
  try {
    CNibbleWriter writer;
    bool bColourNext = false;
    for (const std::uint8_t byte : bytes) {
      if (bColourNext) {
        if (byte > 0x0F) return std::nullopt;
        writer.Put(byte);
      } else {
        writer.Put(byte >> 4);
        writer.Put(byte & 0x0F);
      }
      bColourNext = !bColourNext && TakesNibbleColour(byte);
    }
    // An interpreter would take a colour nibble that is not there.
    if (bColourNext) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> packed(std::move(writer.GetBytes()));
    const auto expanded = Expand(*packed, static_cast<std::int32_t>(bytes.size()));
    if (!expanded || !std::equal(expanded->begin(), expanded->end(), bytes.begin(), bytes.end())) return std::nullopt;
    return packed;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
