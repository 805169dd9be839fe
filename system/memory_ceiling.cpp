#include "system/memory_ceiling.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "system/native_file.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ADDRESS_SANITIZED 1
#endif
#endif

namespace {

constexpr std::size_t MEMORY_RESERVE_BYTES = std::size_t{128} << 20;

// Never touched, so it takes address space under the ceiling but no memory.
void* g_pMemoryReserve = nullptr;

// A quarter stays free for the rest of the system and for reporting the failure.
std::uint64_t ThreeQuarters(std::uint64_t nBytes) { return nBytes / 4 * 3; }

}  // namespace

std::uint64_t ChooseDataCeiling(const MemoryFigures& figures, std::uint64_t nSoftLimit, std::uint64_t nHardLimit) {
  std::uint64_t nCeiling = ThreeQuarters(figures.nPhysicalBytes);
  if (figures.nAvailableBytes != 0) {
    const std::uint64_t nFromAvailable = figures.nUsedBytes + ThreeQuarters(figures.nAvailableBytes);
    nCeiling = nCeiling == 0 ? nFromAvailable : std::min(nCeiling, nFromAvailable);
  }
  if (nCeiling == 0) return nSoftLimit;
  return std::min({nCeiling, nSoftLimit, nHardLimit});
}

std::optional<std::uint64_t> ParseKilobyteField(std::string_view text, std::string_view field) {
  std::size_t nAt = 0;
  while (nAt < text.size()) {
    const std::size_t nEnd = std::min(text.find('\n', nAt), text.size());
    const std::string_view line = text.substr(nAt, nEnd - nAt);
    nAt = nEnd + 1;
    if (line.size() <= field.size() || line.substr(0, field.size()) != field || line[field.size()] != ':') continue;
    std::uint64_t nKilobytes = 0;
    bool bDigits = false;
    for (const char c : line.substr(field.size() + 1)) {
      if (c >= '0' && c <= '9') {
        nKilobytes = nKilobytes * 10 + static_cast<std::uint64_t>(c - '0');
        bDigits = true;
      } else if (bDigits) {
        break;
      }
    }
    if (!bDigits) return std::nullopt;
    return nKilobytes * 1024;
  }
  return std::nullopt;
}

void LimitMemoryToAvailable(const char* lpszProgramName) {
#ifdef QUORVEL_ADDRESS_SANITIZED
  // AddressSanitizer reserves its shadow memory as data, far past any ceiling
  // that the machine's memory gives, so a ceiling would refuse every allocation.
  (void)lpszProgramName;
#else
  const char* name = lpszProgramName == nullptr ? "" : lpszProgramName;
  if (!LimitDataToAvailableMemory()) {
    std::fprintf(stderr, "%s: cannot limit data memory: %s\n", name, NativeErrorText(errno).c_str());
  }
  if (!HoldMemoryReserve()) std::fprintf(stderr, "%s: no memory to hold in reserve\n", name);
#endif
}

bool HoldMemoryReserve() {
  if (g_pMemoryReserve == nullptr) g_pMemoryReserve = std::malloc(MEMORY_RESERVE_BYTES);
  return g_pMemoryReserve != nullptr;
}

void ReleaseMemoryReserve() {
  std::free(g_pMemoryReserve);
  g_pMemoryReserve = nullptr;
}
