#pragma once
// Memory ran out: raised where an allocation fails.

#include "platform/core/exception.h"

class CMemoryException : public CException {
public:
  std::string GetErrorMessage() const override;
};

[[noreturn]] void AfxThrowMemoryException();
