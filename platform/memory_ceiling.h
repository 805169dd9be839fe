#pragma once
// A ceiling on the program's data memory, below the machine's physical memory,
// so that a runaway request ends in an allocation failure that the program
// reports instead of the system killing the process.

#include <cstdint>

// The soft limit to set, given the physical memory and the current soft and
// hard limits (UINT64_MAX for unlimited); never raises the current limit.
std::uint64_t ChooseDataCeiling(std::uint64_t nPhysicalBytes, std::uint64_t nSoftLimit, std::uint64_t nHardLimit);

// Applies ChooseDataCeiling to this process; gives false when the system refused.
bool LimitDataToPhysicalMemory();
