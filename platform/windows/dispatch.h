#pragma once
// Message dispatch: the target's message map first, then (for commands to a
// dialog) the application's, then the window's default processing. Anything
// thrown out of a handler is reported in a message box and the dialog runs on.

#include <exception>
#include <string>

#include "system/exceptions.h"
#include "platform/core/types.h"

struct CWndPeer;

LRESULT DispatchMessage(CWndPeer& peer, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Reports text in a message box; while a window paints, once the paint is done.
void ReportHandlerFailure(const std::string& text);
void ReportUnknownHandlerFailure();

// Runs work; an exception leaving it is reported and gives 0. A template, so
// that dispatching a message allocates nothing.
template <class Work>
LRESULT RunReportingFailures(Work&& work) {
  try {
    return static_cast<LRESULT>(work());
  } catch (const CException& error) {
    ReportHandlerFailure(error.GetErrorMessage());
  } catch (const std::exception& error) {
    ReportHandlerFailure(error.what());
  } catch (...) {
    ReportUnknownHandlerFailure();
  }
  return 0;
}

// Counts the paint events in progress, during which no box may open.
class CPaintScope {
public:
  CPaintScope();
  ~CPaintScope();
  CPaintScope(const CPaintScope&) = delete;
  CPaintScope& operator=(const CPaintScope&) = delete;
};
