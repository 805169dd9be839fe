#pragma once
// The record that a directory entry points to in a VOL file. It begins with
// the signature 12 34 and a VOL byte. In version 2 the data length follows (16
// bits, little-endian), then the data. In version 3 the expanded length and the
// stored length follow (16 bits each), then the stored data: bit 7 of the VOL
// byte marks a packed picture, and a stored length that differs from the
// expanded one without it means LZW compression. This class decodes and encodes
// headers only; reading them from the files is CVolRecordReader's business.

#include <cstdint>
#include <span>
#include <vector>

struct VolRecordHeader {
  std::uint8_t nVolByte = 0;
  std::int32_t nExpandedLength = 0;  // version 2: the data length
  std::int32_t nStoredLength = 0;    // version 2: the data length
};

class CVolRecord {
public:
  static constexpr std::int32_t MAX_HEADER_SIZE = 7;
  // A length field holds 16 bits.
  static constexpr std::int32_t MAX_LENGTH = 65535;
  static constexpr std::uint8_t PACKED_BIT = 0x80;

  static constexpr std::int32_t HeaderSize(int nVersion) { return nVersion == 3 ? 7 : 5; }
  // Whether bytes, at least two of them, begin with a record's signature 12 34.
  static bool HasSignature(std::span<const std::uint8_t> bytes);
  // False when the bytes, HeaderSize(nVersion) of them, lack the signature.
  static bool DecodeHeader(std::span<const std::uint8_t> bytes, int nVersion, VolRecordHeader& header);
  // The whole record: header and data. The lengths must fit in 16 bits; in
  // version 2 the stored length is the data's. Raises CMemoryException.
  static std::vector<std::uint8_t> Encode(int nVersion, const VolRecordHeader& header,
                                          std::span<const std::uint8_t> data);
  static VolRecordHeader MakeHeader(int nVersion, std::int32_t nVol, bool bPacked, std::int32_t nExpandedLength,
                                    std::int32_t nStoredLength);

  static bool IsPacked(int nVersion, const VolRecordHeader& header) {
    return nVersion == 3 && (header.nVolByte & PACKED_BIT) != 0;
  }
  static bool IsCompressed(int nVersion, const VolRecordHeader& header) {
    return nVersion == 3 && !IsPacked(nVersion, header) && header.nExpandedLength != header.nStoredLength;
  }
};
