#include "model/vol_record.h"

#include <new>

#include "system/exceptions.h"

namespace {

constexpr std::uint8_t SIGNATURE[2] = {0x12, 0x34};

std::int32_t ReadLength(std::span<const std::uint8_t> bytes, std::size_t nAt) {
  return bytes[nAt] | bytes[nAt + 1] << 8;
}

void AppendLength(std::vector<std::uint8_t>& bytes, std::int32_t nLength) {
  bytes.push_back(static_cast<std::uint8_t>(nLength));
  bytes.push_back(static_cast<std::uint8_t>(nLength >> 8));
}

}  // namespace

bool CVolRecord::HasSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == SIGNATURE[0] && bytes[1] == SIGNATURE[1];
}

bool CVolRecord::DecodeHeader(std::span<const std::uint8_t> bytes, int nVersion, VolRecordHeader& header) {
  if (bytes.size() < static_cast<std::size_t>(HeaderSize(nVersion))) return false;
  if (!HasSignature(bytes)) return false;
  header.nVolByte = bytes[2];
  header.nExpandedLength = ReadLength(bytes, 3);
  header.nStoredLength = nVersion == 3 ? ReadLength(bytes, 5) : header.nExpandedLength;
  return true;
}

VolRecordHeader CVolRecord::MakeHeader(int nVersion, std::int32_t nVol, bool bPacked, std::int32_t nExpandedLength,
                                       std::int32_t nStoredLength) {
  const bool bMarked = nVersion == 3 && bPacked;
  return {static_cast<std::uint8_t>(nVol | (bMarked ? PACKED_BIT : 0)), nExpandedLength,
          nVersion == 3 ? nStoredLength : nExpandedLength};
}

std::vector<std::uint8_t> CVolRecord::Encode(int nVersion, const VolRecordHeader& header,
                                             std::span<const std::uint8_t> data) {
  try {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(HeaderSize(nVersion)) + data.size());
    bytes.insert(bytes.end(), {SIGNATURE[0], SIGNATURE[1], header.nVolByte});
    AppendLength(bytes, header.nExpandedLength);
    if (nVersion == 3) AppendLength(bytes, header.nStoredLength);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
