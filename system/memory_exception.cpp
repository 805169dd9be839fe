#include "system/memory_exception.h"

std::string CMemoryException::GetErrorMessage() const { return "Out of memory."; }

void AfxThrowMemoryException() { throw CMemoryException(); }
