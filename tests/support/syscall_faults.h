#pragma once
// The one seam through which tests make the file layer's system calls fail.
// A test program links quorvel_syscall_faults, which wraps the calls at link
// time (-Wl,--wrap); while a CArmedSysCallFaults lives, the n-th call of a
// kind fails with the chosen error (a write may instead store only half its
// bytes), and a forked child may be killed just before its n-th step, a
// step being a call that changes or flushes something.

#include <map>
#include <optional>
#include <string>

enum class SysCall { open, read, write, fsync, ftruncate, close, rename, flock, unlink, fstat, stat };

const char* NameOf(SysCall call);
// Whether a kill before the call can leave something half done: reads and
// looks at a file's status change nothing.
bool IsStep(SysCall call);

struct SysCallFaults {
  static constexpr int NEVER = -1;
  SysCall failCall = SysCall::open;
  int nFailAt = NEVER;  // of the calls of failCall since armed
  int error = 0;
  // The failing write stores half of its bytes instead of failing.
  bool bShortWrite = false;
  // Fails at its first call after the first failure, once.
  std::optional<SysCall> secondFailCall;
  int nKillAtStep = NEVER;
};

// What the calls since arming did.
struct SysCallRecord {
  std::map<SysCall, int> counts;
  int nSteps = 0;
  std::string failedFile;  // the file that the first injected failure hit
  bool bSecondFailed = false;
};

class CArmedSysCallFaults {
public:
  explicit CArmedSysCallFaults(const SysCallFaults& faults = {});
  CArmedSysCallFaults(const CArmedSysCallFaults&) = delete;
  CArmedSysCallFaults& operator=(const CArmedSysCallFaults&) = delete;
  ~CArmedSysCallFaults();

  const SysCallRecord& GetRecord() const;
};
