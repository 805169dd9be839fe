#pragma once
// Memory ran out: raised where an allocation fails.

#include "system/exception.h"

class CMemoryException : public CException {
public:
  std::string GetErrorMessage() const override;
};

[[noreturn]] void AfxThrowMemoryException();
