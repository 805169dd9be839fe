#pragma once
// The base of the errors raised by the file and memory layers. They are thrown
// by value and caught by reference; the message dispatch reports any that
// leaves a handler.

#include <string>

class CException {
public:
  virtual ~CException() = default;
  // The text shown to the user when the error reaches the dispatch.
  virtual std::string GetErrorMessage() const = 0;
};
