#pragma once
// Message dispatch: the target's message map first, then (for commands to a
// dialog) the application's, then the window's default processing. Anything
// thrown out of a handler is reported in a message box and the dialog runs on.

#include <functional>
#include <string>

#include "platform/types.h"

struct CWndPeer;

LRESULT DispatchMessage(CWndPeer& peer, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Runs work; an exception leaving it is reported and gives 0.
LRESULT RunReportingFailures(const std::function<LRESULT()>& work);

// Reports text in a message box; while a window paints, once the paint is done.
void ReportHandlerFailure(const std::string& text);

// Counts the paint events in progress, during which no box may open.
class CPaintScope {
public:
  CPaintScope();
  ~CPaintScope();
  CPaintScope(const CPaintScope&) = delete;
  CPaintScope& operator=(const CPaintScope&) = delete;
};
