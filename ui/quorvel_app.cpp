#include "ui/quorvel_app.h"

#include <vector>

#include "command_line/tool_main.h"
#include "system/memory_ceiling.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "ui/quorvel_dlg.h"
#include "ui/resources/application_resources.h"

const CMessageMap* CQuorvelApp::GetMessageMap() const {
  static const CMessageMap map(CWinApp::GetMessageMap(), {
                                                             OnCommand<CQuorvelApp>(ID_HELP, &CWinApp::OnHelp),
                                                         });
  return &map;
}

namespace {

std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return pointers;
}

}  // namespace

BOOL CQuorvelApp::InitApplication() {
  StartArguments start;
  std::string error;
  // Faults wait for InitInstance, when Qt has taken its own options out.
  if (!ParseStartArguments(ArgumentPointers(m_arguments), start, error)) return TRUE;
  if (!start.bHelp && !start.bVersion) return TRUE;
  PrintText(start.bHelp ? GetStartUsage() : GetStartVersion());
  return FALSE;
}

void CQuorvelApp::ReadStartArguments(StartPlan& plan, std::string& failure) const {
  StartArguments start;
  std::string error;
  if (!ParseStartArguments(ArgumentPointers(m_arguments), start, error)) {
    ReportUsageError(QUORVEL_PROGRAM_NAME, error);
    failure = FormatStartFailureMessage(error);
  } else if (!PlanStart(start, plan, error)) {
    ReportFailure(QUORVEL_PROGRAM_NAME, error);
    failure = FormatStartFailureMessage(error);
  }
}

BOOL CQuorvelApp::InitInstance() {
  // Without a ceiling a huge repeat request wakes the system's out-of-memory
  // killer before any allocation fails, and the program dies without a word.
  LimitMemoryToAvailable(m_pszAppName);
  StartPlan plan;
  std::string failure;
  ReadStartArguments(plan, failure);
  // The dialog loads its icon while it is constructed, so the resources come first.
  AfxSetResources(&QUORVEL_RESOURCES);
  Enable3dControlsStatic();

  CQuorvelDlg dlg;
  dlg.SetStartPlan(plan, failure);
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;  // the dialog dies with this function

  // FALSE: the program ends here instead of running a message loop of its own.
  return FALSE;
}
