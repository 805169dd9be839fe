#include "model/content_fingerprint.h"

namespace {

constexpr std::uint64_t MULTIPLIER = 0xFF51AFD7ED558CCDull;

std::uint64_t Scramble(std::uint64_t value) {
  value ^= value >> 33;
  value *= MULTIPLIER;
  value ^= value >> 29;
  return value;
}

}  // namespace

void CFingerprintBuilder::MixWord(std::uint64_t word) {
  m_nState = ((m_nState ^ Scramble(word)) * MULTIPLIER) + 0x2545F4914F6CDD1Dull;
}

void CFingerprintBuilder::Add(std::span<const std::uint8_t> bytes) {
  m_nSize += static_cast<std::int64_t>(bytes.size());
  std::size_t i = 0;
  while (m_nPendingCount != 0 && i < bytes.size()) {
    m_nPending |= std::uint64_t{bytes[i++]} << (8 * m_nPendingCount);
    if (++m_nPendingCount == 8) {
      MixWord(m_nPending);
      m_nPending = 0;
      m_nPendingCount = 0;
    }
  }
  // Whole words are read in the byte order of the pending ones, lowest first.
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    for (int b = 0; b < 8; ++b) word |= std::uint64_t{bytes[i + b]} << (8 * b);
    MixWord(word);
  }
  for (; i < bytes.size(); ++i) m_nPending |= std::uint64_t{bytes[i]} << (8 * m_nPendingCount++);
}

ContentFingerprint CFingerprintBuilder::Finish() const {
  CFingerprintBuilder last = *this;
  last.MixWord(m_nPending ^ (std::uint64_t(m_nPendingCount) << 59));
  last.MixWord(static_cast<std::uint64_t>(m_nSize));
  return {m_nSize, Scramble(last.m_nState)};
}

ContentFingerprint CFingerprintBuilder::Of(std::span<const std::uint8_t> bytes) {
  CFingerprintBuilder builder;
  builder.Add(bytes);
  return builder.Finish();
}
