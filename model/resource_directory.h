#pragma once
// One directory of an AGI game: a row of 3-byte entries, entry n standing for
// resource n. The high nibble of an entry's first byte is the VOL number; its
// low nibble and the two bytes after it are the 20-bit offset of the record in
// that VOL file; FF FF FF means there is no resource n. This class decodes and
// encodes entries only; which file holds the row, and where, is
// CGameDirectories' business.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// In the order in which a version 3 directory file lists its four offsets.
enum class ResourceType { logic, picture, view, sound };
constexpr int RESOURCE_TYPE_COUNT = 4;

struct ResourceLocation {
  std::int32_t nVol = 0;
  std::int32_t nOffset = 0;
  bool operator==(const ResourceLocation&) const = default;
};

class CResourceDirectory {
public:
  static constexpr std::int32_t ENTRY_SIZE = 3;
  static constexpr std::int32_t MAX_VOL = 15;
  // Every offset an entry can hold lies below this.
  static constexpr std::int32_t OFFSET_LIMIT = 1 << 20;

  CResourceDirectory() = default;
  // Copies the bytes of the row. Raises CMemoryException.
  explicit CResourceDirectory(std::span<const std::uint8_t> bytes);

  std::int32_t GetEntryCount() const { return static_cast<std::int32_t>(m_bytes.size() / ENTRY_SIZE); }
  // The bytes behind the last whole entry, when the length is no multiple of 3.
  std::int32_t GetStrayByteCount() const { return static_cast<std::int32_t>(m_bytes.size() % ENTRY_SIZE); }
  // Nothing for FF FF FF and for a number outside the row.
  std::optional<ResourceLocation> GetEntry(std::int32_t nNumber) const;
  // The entries that name a resource.
  std::int32_t CountResources() const;

  // Whether an entry can hold the location: VOL 0 to 15, offset below 2^20,
  // and not the one pair whose entry reads FF FF FF.
  static bool CanEncode(const ResourceLocation& location);
  // The entry for a location that CanEncode.
  static std::array<std::uint8_t, ENTRY_SIZE> EncodeEntry(const ResourceLocation& location);

private:
  std::vector<std::uint8_t> m_bytes;
};
