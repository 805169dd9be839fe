#pragma once
// A short stand-in for a picture's bytes, so that a save can tell whether the
// picture it is about to replace is still the one Quorvel loaded or last
// saved, without keeping a second copy of a picture that may be megabytes
// long. The bytes may arrive in pieces of any size; the same bytes give the
// same fingerprint however they are cut. Not proof against a forger, only
// against an accident.

#include <cstdint>
#include <span>

struct ContentFingerprint {
  std::int64_t nSize = 0;
  std::uint64_t nHash = 0;
  bool operator==(const ContentFingerprint&) const = default;
};

class CFingerprintBuilder {
public:
  void Add(std::span<const std::uint8_t> bytes);
  ContentFingerprint Finish() const;

  static ContentFingerprint Of(std::span<const std::uint8_t> bytes);

private:
  void MixWord(std::uint64_t word);

  std::uint64_t m_nState = 0x9E3779B97F4A7C15ull;
  std::int64_t m_nSize = 0;
  std::uint64_t m_nPending = 0;  // the bytes of an unfinished word, lowest first
  int m_nPendingCount = 0;
};
