#pragma once
// The fault seam of the Windows file layer for tests: while a CCallFaults
// lives, every call that the layer makes through its table is counted by
// kind ("createFile", "readFile", "writeFile", "flushFileBuffers",
// "setFileInformationByHandle", "lockFileEx", "closeHandle", "moveFileEx",
// "deleteFile", "getFileInformationByHandle"); the one named fails, and the
// process may end itself just before its n-th step, a step being a call that
// changes or flushes something, as a process that Windows terminates there.

#include <cstdint>
#include <map>
#include <string>

class CCallFaults {
public:
  // The exit status of a process ended at a step.
  static constexpr unsigned TERMINATED_STATUS = 0xDEAD;

  CCallFaults();
  CCallFaults(const CCallFaults&) = delete;
  CCallFaults& operator=(const CCallFaults&) = delete;
  // Puts the system's own calls back.
  ~CCallFaults();

  // The nIndex-th call of kind, counted from 0, fails with the Windows error
  // (a full disk unless told).
  void FailAt(const std::string& kind, int nIndex, unsigned long error = 112 /* ERROR_DISK_FULL */);
  // The process ends, unflushed, just before its nStep-th step.
  void TerminateAtStep(int nStep) { m_nTerminateAtStep = nStep; }
  const std::map<std::string, int>& GetCounts() const { return m_counts; }
  int GetStepCount() const { return m_nSteps; }
  // The kind of call that failed and the file it was made on (UTF-8); empty before a failure.
  const std::string& GetFailedKind() const { return m_failedKind; }
  const std::string& GetFailedFile() const { return m_failedFile; }
  // Whether the call about to be made on the handle or the path fails; counts it.
  bool Fails(const std::string& kind, void* handle = nullptr, const wchar_t* path = nullptr);

private:
  struct Saved;
  Saved* m_pSaved;
  std::map<std::string, int> m_counts;
  std::string m_failKind;
  int m_nFailIndex = -1;
  unsigned long m_error = 0;
  std::string m_failedKind;
  std::string m_failedFile;
  int m_nSteps = 0;
  int m_nTerminateAtStep = -1;
};

// Opens path as another program would that reads it and lets others read and
// write, but not delete or replace it; -1 when it cannot.
std::intptr_t HoldOpenElsewhere(const std::string& path);
// Opens path and locks the whole of it, as another save of Quorvel's holds
// the file it writes; -1 when it cannot.
std::intptr_t HoldLockedElsewhere(const std::string& path);
void ReleaseHeld(std::intptr_t handle);
// Ends this process at once with TERMINATED_STATUS, as TerminateProcess ends it.
[[noreturn]] void TerminateThisProcess();
