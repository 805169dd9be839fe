#include "system/memory_ceiling.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadWholeFile(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

MemoryFigures ReadMemoryFigures() {
  const long nPages = sysconf(_SC_PHYS_PAGES);
  const long nPageSize = sysconf(_SC_PAGESIZE);
  MemoryFigures figures{};
  if (nPages > 0 && nPageSize > 0) {
    figures.nPhysicalBytes = static_cast<std::uint64_t>(nPages) * static_cast<std::uint64_t>(nPageSize);
  }
  figures.nAvailableBytes = ParseKilobyteField(ReadWholeFile("/proc/meminfo"), "MemAvailable").value_or(0);
  figures.nUsedBytes = ParseKilobyteField(ReadWholeFile("/proc/self/status"), "VmData").value_or(0);
  return figures;
}

}  // namespace

bool LimitDataToAvailableMemory() {
  rlimit limit{};
  if (getrlimit(RLIMIT_DATA, &limit) != 0) return false;
  const auto ToBytes = [](rlim_t value) {
    return value == RLIM_INFINITY ? UINT64_MAX : static_cast<std::uint64_t>(value);
  };
  const std::uint64_t nCeiling = ChooseDataCeiling(ReadMemoryFigures(), ToBytes(limit.rlim_cur), ToBytes(limit.rlim_max));
  if (nCeiling == ToBytes(limit.rlim_cur)) return true;
  limit.rlim_cur = static_cast<rlim_t>(nCeiling);
  return setrlimit(RLIMIT_DATA, &limit) == 0;
}
