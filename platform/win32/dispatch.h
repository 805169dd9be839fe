#pragma once
// Message dispatch: the target's message map first, then (for commands to a
// top-level window) the application's, then the window's default processing.
// Anything thrown out of a handler is reported in a message box and the
// window runs on.

#include <exception>
#include <string>

#include "platform/core/types.h"
#include "system/exceptions.h"

struct CWndPeer;

LRESULT DispatchMessage(CWndPeer& peer, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// What the layer does with a message no handler took, before the window's own processing.
LRESULT DefaultWindowProc(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam);

void ReportHandlerFailure(const std::string& text);

template <class Work>
LRESULT RunReportingFailures(Work&& work) {
  try {
    return static_cast<LRESULT>(work());
  } catch (const CException& error) {
    ReportHandlerFailure(error.GetErrorMessage());
  } catch (const std::exception& error) {
    ReportHandlerFailure(error.what());
  } catch (...) {
    ReportHandlerFailure("An unexpected error occurred.");
  }
  return 0;
}
