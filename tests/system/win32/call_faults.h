#pragma once
// The fault seam of the Windows file layer for tests: while a CCallFaults
// lives, every call that the layer makes through its table is counted by
// kind ("createFile", "writeFile", "flushFileBuffers", "lockFileEx",
// "closeHandle", "moveFileEx"), and the one named fails with a full disk.

#include <cstdint>
#include <map>
#include <string>

class CCallFaults {
public:
  CCallFaults();
  CCallFaults(const CCallFaults&) = delete;
  CCallFaults& operator=(const CCallFaults&) = delete;
  // Puts the system's own calls back.
  ~CCallFaults();

  // The nIndex-th call of kind, counted from 0, fails.
  void FailAt(const std::string& kind, int nIndex);
  const std::map<std::string, int>& GetCounts() const { return m_counts; }
  // Whether the call about to be made fails; counts it.
  bool Fails(const std::string& kind);

private:
  struct Saved;
  Saved* m_pSaved;
  std::map<std::string, int> m_counts;
  std::string m_failKind;
  int m_nFailIndex = -1;
};

// Opens path as another program would that reads it and lets others read and
// write, but not delete or replace it; -1 when it cannot.
std::intptr_t HoldOpenElsewhere(const std::string& path);
void ReleaseHeld(std::intptr_t handle);
