#pragma once
// A test program that links this replaces the global allocation functions:
// while a CAllocationLimit lives, only the given number of allocations
// succeed and every later one fails as exhausted memory would.

class CAllocationLimit {
public:
  explicit CAllocationLimit(long nAllowed);
  CAllocationLimit(const CAllocationLimit&) = delete;
  CAllocationLimit& operator=(const CAllocationLimit&) = delete;
  ~CAllocationLimit();
};
