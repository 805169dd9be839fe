#pragma once
// A ceiling on the program's data memory, which an application may set at
// start from the memory the machine has available then, so that a runaway
// request ends in an allocation failure that the program reports, long before
// it takes memory that other programs use or wakes the system's
// out-of-memory killer.

#include <cstdint>
#include <optional>
#include <string_view>

struct MemoryFigures {
  std::uint64_t nPhysicalBytes;  // 0 when unknown
  std::uint64_t nAvailableBytes;  // what the system could give without swapping; 0 when unknown
  std::uint64_t nUsedBytes;       // the data memory the process already has
};

// The soft limit to set, given the figures and the current soft and hard
// limits (UINT64_MAX for unlimited): what the process uses plus three
// quarters of what is available, never above three quarters of physical
// memory and never raising the current limit.
std::uint64_t ChooseDataCeiling(const MemoryFigures& figures, std::uint64_t nSoftLimit, std::uint64_t nHardLimit);

// A field in kB of /proc/meminfo or /proc/self/status ("MemAvailable",
// "VmData"), in bytes; nullopt when the text does not have it.
std::optional<std::uint64_t> ParseKilobyteField(std::string_view text, std::string_view field);

// Applies ChooseDataCeiling to this process, from the system's own figures;
// gives false, with errno set, when the system refused.
bool LimitDataToAvailableMemory();

// What an application calls once at start to have both the ceiling and the
// reserve below; it runs on without either when the system refuses it, and
// says so on standard error under lpszProgramName.
void LimitMemoryToAvailable(const char* lpszProgramName);

// Memory held back from start on and given up when a request runs out of
// memory, so that listing, saving, painting and the message boxes after it
// still find room under the ceiling. Holding again after a release may fail,
// which leaves the program without a reserve until memory is free again.
bool HoldMemoryReserve();
void ReleaseMemoryReserve();
