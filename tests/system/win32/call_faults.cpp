#include "tests/system/win32/call_faults.h"

#include <windows.h>

#include "system/path_text.h"
#include "system/win32/native_calls.h"

namespace {

CCallFaults* g_pActive = nullptr;

const NativeCallTable& Real() {
  static const NativeCallTable s_real;
  return s_real;
}

std::string NameOfHandle(HANDLE handle) {
  wchar_t name[MAX_PATH * 4] = {};
  const DWORD nLength = GetFinalPathNameByHandleW(handle, name, MAX_PATH * 4, 0);
  return nLength == 0 || nLength >= MAX_PATH * 4 ? std::string() : TextOfPath(name);
}

bool IsStep(const std::string& kind) {
  return kind != "readFile" && kind != "getFileInformationByHandle";
}

}  // namespace

struct CCallFaults::Saved {
  NativeCallTable calls;
};

CCallFaults::CCallFaults() : m_pSaved(new Saved{NativeCalls()}) {
  g_pActive = this;
  NativeCallTable& calls = NativeCalls();
  calls.createFile = [](LPCWSTR a, DWORD b, DWORD c, LPSECURITY_ATTRIBUTES d, DWORD e, DWORD f, HANDLE g) {
    return g_pActive->Fails("createFile", nullptr, a) ? INVALID_HANDLE_VALUE : Real().createFile(a, b, c, d, e, f, g);
  };
  calls.readFile = [](HANDLE a, LPVOID b, DWORD c, LPDWORD d, LPOVERLAPPED e) {
    return g_pActive->Fails("readFile", a) ? FALSE : Real().readFile(a, b, c, d, e);
  };
  calls.writeFile = [](HANDLE a, LPCVOID b, DWORD c, LPDWORD d, LPOVERLAPPED e) {
    return g_pActive->Fails("writeFile", a) ? FALSE : Real().writeFile(a, b, c, d, e);
  };
  calls.flushFileBuffers = [](HANDLE a) {
    return g_pActive->Fails("flushFileBuffers", a) ? FALSE : Real().flushFileBuffers(a);
  };
  calls.setFileInformationByHandle = [](HANDLE a, FILE_INFO_BY_HANDLE_CLASS b, LPVOID c, DWORD d) {
    return g_pActive->Fails("setFileInformationByHandle", a) ? FALSE : Real().setFileInformationByHandle(a, b, c, d);
  };
  calls.lockFileEx = [](HANDLE a, DWORD b, DWORD c, DWORD d, DWORD e, LPOVERLAPPED f) {
    return g_pActive->Fails("lockFileEx", a) ? FALSE : Real().lockFileEx(a, b, c, d, e, f);
  };
  calls.closeHandle = [](HANDLE a) {
    // A failed close has still released the handle, as a failed close() does.
    const bool bFails = g_pActive->Fails("closeHandle", a);
    const BOOL bClosed = Real().closeHandle(a);
    if (!bFails) return bClosed;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  };
  calls.moveFileEx = [](LPCWSTR a, LPCWSTR b, DWORD c) {
    return g_pActive->Fails("moveFileEx", nullptr, b) ? FALSE : Real().moveFileEx(a, b, c);
  };
  calls.deleteFile = [](LPCWSTR a) { return g_pActive->Fails("deleteFile", nullptr, a) ? FALSE : Real().deleteFile(a); };
  calls.getFileInformationByHandle = [](HANDLE a, LPBY_HANDLE_FILE_INFORMATION b) {
    return g_pActive->Fails("getFileInformationByHandle", a) ? FALSE : Real().getFileInformationByHandle(a, b);
  };
}

CCallFaults::~CCallFaults() {
  NativeCalls() = m_pSaved->calls;
  delete m_pSaved;
  g_pActive = nullptr;
}

void CCallFaults::FailAt(const std::string& kind, int nIndex, unsigned long error) {
  m_failKind = kind;
  m_nFailIndex = nIndex;
  m_error = error;
}

bool CCallFaults::Fails(const std::string& kind, void* handle, const wchar_t* path) {
  // Ended as Windows ends a process: nothing of its own runs after.
  if (IsStep(kind) && m_nSteps++ == m_nTerminateAtStep) TerminateThisProcess();
  const int nIndex = m_counts[kind]++;
  if (kind != m_failKind || nIndex != m_nFailIndex) return false;
  m_failedKind = kind;
  m_failedFile = path ? TextOfPath(path) : NameOfHandle(handle);
  SetLastError(m_error);
  return true;
}

std::intptr_t HoldOpenElsewhere(const std::string& path) {
  const HANDLE handle = CreateFileW(PathOfText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle);
}

std::intptr_t HoldLockedElsewhere(const std::string& path) {
  const HANDLE handle =
      CreateFileW(PathOfText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  OVERLAPPED at{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at)) {
    CloseHandle(handle);
    return -1;
  }
  return reinterpret_cast<std::intptr_t>(handle);
}

void ReleaseHeld(std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

void TerminateThisProcess() {
  TerminateProcess(GetCurrentProcess(), CCallFaults::TERMINATED_STATUS);
  ExitProcess(CCallFaults::TERMINATED_STATUS);
}
