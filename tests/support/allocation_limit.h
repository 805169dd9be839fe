#pragma once
// A test program that links this replaces the global allocation functions:
// while a CAllocationLimit lives, only the given number of allocations
// succeed and every later one fails as exhausted memory would.

#include <cstddef>

class CAllocationLimit {
public:
  explicit CAllocationLimit(long nAllowed);
  CAllocationLimit(const CAllocationLimit&) = delete;
  CAllocationLimit& operator=(const CAllocationLimit&) = delete;
  ~CAllocationLimit();
};

// While one lives, the first allocation of at least nSize bytes fails, once,
// as exhausted memory would; every other allocation succeeds. A picture grows
// in ever larger blocks while a window's own allocations stay small, so memory
// runs out once in the middle of a request and is there again for what follows.
class CLargeAllocationFailure {
public:
  explicit CLargeAllocationFailure(std::size_t nSize);
  CLargeAllocationFailure(const CLargeAllocationFailure&) = delete;
  CLargeAllocationFailure& operator=(const CLargeAllocationFailure&) = delete;
  ~CLargeAllocationFailure();

  bool HasFailed() const;
};
