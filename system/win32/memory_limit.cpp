#include "system/memory_ceiling.h"

#include <windows.h>
#include <psapi.h>

#include <cerrno>
#include <cstdint>

// Windows has no data limit of a process's own; a job object holds the
// ceiling instead, and this process joins it.
bool LimitDataToAvailableMemory() {
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  MemoryFigures figures{};
  if (GlobalMemoryStatusEx(&memory)) {
    figures.nPhysicalBytes = memory.ullTotalPhys;
    figures.nAvailableBytes = memory.ullAvailPhys;
  }
  if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof counters)) {
    figures.nUsedBytes = counters.PrivateUsage;
  }
  const std::uint64_t nCeiling = ChooseDataCeiling(figures, UINT64_MAX, UINT64_MAX);
  if (nCeiling == UINT64_MAX) return true;
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
  limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
  limit.ProcessMemoryLimit = static_cast<SIZE_T>(nCeiling);
  // The job lives as long as the process; its handle is never closed.
  if (job != nullptr && SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit, sizeof limit) &&
      AssignProcessToJobObject(job, GetCurrentProcess())) {
    return true;
  }
  errno = EPERM;
  if (job != nullptr) CloseHandle(job);
  return false;
}
