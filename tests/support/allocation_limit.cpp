/*
 * Replaces the global allocation functions with ones built on malloc and free that can be told to
 * run out. The two guard classes only set globals that both forms of operator new consult through
 * one shared function, so a second guard of a kind overwrites the first one's setting.
 */
#include "tests/support/allocation_limit.h"

#include <cstdlib>
#include <new>

namespace {

long g_nAllocationsLeft = -1;  // -1: never fail
std::size_t g_nFailFirstFrom = 0;  // 0: no large allocation fails
bool g_bLargeFailed = false;

void* AllocateOrFail(std::size_t nSize) {
  if (g_nAllocationsLeft == 0) throw std::bad_alloc();
  if (g_nFailFirstFrom != 0 && nSize >= g_nFailFirstFrom) {
    // Disarmed before the throw, so the failure comes once: armed with 1000, a request for 999
    // passes, one for 1000 fails and the next 1000 goes on to malloc.
    g_nFailFirstFrom = 0;
    g_bLargeFailed = true;
    throw std::bad_alloc();
  }
  if (g_nAllocationsLeft > 0) --g_nAllocationsLeft;
  // malloc(0) may give null, which would pass for exhausted memory, so an empty request takes one
  // byte.
  if (void* p = std::malloc(nSize == 0 ? 1 : nSize)) return p;
  throw std::bad_alloc();
}

}  // namespace

CAllocationLimit::CAllocationLimit(long nAllowed) { g_nAllocationsLeft = nAllowed; }

CAllocationLimit::~CAllocationLimit() { g_nAllocationsLeft = -1; }

CLargeAllocationFailure::CLargeAllocationFailure(std::size_t nSize) {
  g_nFailFirstFrom = nSize;
  g_bLargeFailed = false;
}

CLargeAllocationFailure::~CLargeAllocationFailure() { g_nFailFirstFrom = 0; }

bool CLargeAllocationFailure::HasFailed() const { return g_bLargeFailed; }

void* operator new(std::size_t nSize) {
  return AllocateOrFail(nSize);
}
void* operator new[](std::size_t nSize) {
  return AllocateOrFail(nSize);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
