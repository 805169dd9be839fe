#include "tests/system/win32/call_faults.h"

#include <windows.h>

#include "system/path_text.h"
#include "system/win32/native_calls.h"

namespace {

CCallFaults* g_pActive = nullptr;

}  // namespace

struct CCallFaults::Saved {
  NativeCallTable calls;
};

namespace {

const NativeCallTable& Real() {
  static const NativeCallTable s_real;
  return s_real;
}

}  // namespace

CCallFaults::CCallFaults() : m_pSaved(new Saved{NativeCalls()}) {
  g_pActive = this;
  NativeCallTable& calls = NativeCalls();
  calls.createFile = [](LPCWSTR a, DWORD b, DWORD c, LPSECURITY_ATTRIBUTES d, DWORD e, DWORD f, HANDLE g) {
    return g_pActive->Fails("createFile") ? INVALID_HANDLE_VALUE : Real().createFile(a, b, c, d, e, f, g);
  };
  calls.writeFile = [](HANDLE a, LPCVOID b, DWORD c, LPDWORD d, LPOVERLAPPED e) {
    return g_pActive->Fails("writeFile") ? FALSE : Real().writeFile(a, b, c, d, e);
  };
  calls.flushFileBuffers = [](HANDLE a) {
    return g_pActive->Fails("flushFileBuffers") ? FALSE : Real().flushFileBuffers(a);
  };
  calls.lockFileEx = [](HANDLE a, DWORD b, DWORD c, DWORD d, DWORD e, LPOVERLAPPED f) {
    return g_pActive->Fails("lockFileEx") ? FALSE : Real().lockFileEx(a, b, c, d, e, f);
  };
  calls.closeHandle = [](HANDLE a) {
    // A failed close has still released the handle, as a failed close() does.
    const BOOL bClosed = Real().closeHandle(a);
    return g_pActive->Fails("closeHandle") ? FALSE : bClosed;
  };
  calls.moveFileEx = [](LPCWSTR a, LPCWSTR b, DWORD c) {
    return g_pActive->Fails("moveFileEx") ? FALSE : Real().moveFileEx(a, b, c);
  };
}

CCallFaults::~CCallFaults() {
  NativeCalls() = m_pSaved->calls;
  delete m_pSaved;
  g_pActive = nullptr;
}

void CCallFaults::FailAt(const std::string& kind, int nIndex) {
  m_failKind = kind;
  m_nFailIndex = nIndex;
}

bool CCallFaults::Fails(const std::string& kind) {
  const int nIndex = m_counts[kind]++;
  if (kind != m_failKind || nIndex != m_nFailIndex) return false;
  SetLastError(ERROR_DISK_FULL);
  return true;
}

std::intptr_t HoldOpenElsewhere(const std::string& path) {
  const HANDLE handle = CreateFileW(PathOfText(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle);
}

void ReleaseHeld(std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }
