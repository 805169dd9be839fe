/*
 * Lowers the process's soft RLIMIT_DATA to three quarters of physical memory, unless a lower limit
 * already holds.
 */
#include "platform/memory_ceiling.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

std::uint64_t ChooseDataCeiling(std::uint64_t nPhysicalBytes, std::uint64_t nSoftLimit, std::uint64_t nHardLimit) {
  // A quarter stays free for the rest of the system and for reporting the failure.
  const std::uint64_t nCeiling = nPhysicalBytes / 4 * 3;
  // An amount too small to give a ceiling leaves the limit as it is, rather than setting it to 0.
  if (nCeiling == 0) return nSoftLimit;
  return std::min({nCeiling, nSoftLimit, nHardLimit});
}

bool LimitDataToPhysicalMemory() {
  const long nPages = sysconf(_SC_PHYS_PAGES);
  const long nPageSize = sysconf(_SC_PAGESIZE);
  rlimit limit{};
  if (nPages <= 0 || nPageSize <= 0 || getrlimit(RLIMIT_DATA, &limit) != 0) return false;
  // Maps "unlimited" to the largest value, so that std::min passes over it.
  const auto ToBytes = [](rlim_t value) {
    return value == RLIM_INFINITY ? UINT64_MAX : static_cast<std::uint64_t>(value);
  };
  const std::uint64_t nCeiling = ChooseDataCeiling(static_cast<std::uint64_t>(nPages) * static_cast<std::uint64_t>(nPageSize),
                                                   ToBytes(limit.rlim_cur), ToBytes(limit.rlim_max));
  if (nCeiling == ToBytes(limit.rlim_cur)) return true;
  limit.rlim_cur = static_cast<rlim_t>(nCeiling);
  return setrlimit(RLIMIT_DATA, &limit) == 0;
}
