#include "model/resource_directory.h"

#include <new>

#include "system/exceptions.h"

CResourceDirectory::CResourceDirectory(std::span<const std::uint8_t> bytes) {
  try {
    m_bytes.assign(bytes.begin(), bytes.end());
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

std::optional<ResourceLocation> CResourceDirectory::GetEntry(std::int32_t nNumber) const {
  if (nNumber < 0 || nNumber >= GetEntryCount()) return std::nullopt;
  const std::uint8_t* pEntry = m_bytes.data() + static_cast<std::size_t>(nNumber) * ENTRY_SIZE;
  if (pEntry[0] == 0xFF && pEntry[1] == 0xFF && pEntry[2] == 0xFF) return std::nullopt;
  return ResourceLocation{pEntry[0] >> 4, (pEntry[0] & 0x0F) << 16 | pEntry[1] << 8 | pEntry[2]};
}

std::int32_t CResourceDirectory::CountResources() const {
  std::int32_t nCount = 0;
  for (std::int32_t n = 0; n < GetEntryCount(); ++n) nCount += GetEntry(n).has_value();
  return nCount;
}

bool CResourceDirectory::CanEncode(const ResourceLocation& location) {
  // The last offset of VOL 15 would read as FF FF FF, no resource.
  const bool bMeansNone = location.nVol == MAX_VOL && location.nOffset == OFFSET_LIMIT - 1;
  return location.nVol >= 0 && location.nVol <= MAX_VOL && location.nOffset >= 0 && location.nOffset < OFFSET_LIMIT &&
         !bMeansNone;
}

std::array<std::uint8_t, CResourceDirectory::ENTRY_SIZE> CResourceDirectory::EncodeEntry(
    const ResourceLocation& location) {
  return {static_cast<std::uint8_t>(location.nVol << 4 | location.nOffset >> 16),
          static_cast<std::uint8_t>(location.nOffset >> 8), static_cast<std::uint8_t>(location.nOffset)};
}
