#pragma once
// A dialog built from a template of the application's resources.

#include "platform/windows/wnd.h"

class CDataExchange {
public:
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// Attaches rControl (a CWnd or a class derived from one) to the dialog's control nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;
  const CMessageMap* GetMessageMap() const override;

  // Runs the dialog in a nested loop; gives the value passed to EndDialog.
  virtual INT_PTR DoModal();
  // Creates and shows the dialog without a modal loop (used by tests).
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Creates and shows the dialog without a loop of its own while every other
  // window of the application takes no input: for a window that reports on
  // work whose own loop pumps the waiting messages.
  BOOL CreateBlockingOthers(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Destroys the dialog's window; an owner that is showing takes the keyboard back.
  void DestroyWindow();
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

private:
  // Builds the window from the template and runs OnInitDialog; FALSE without a template.
  BOOL CreateDialogWindow(UINT nIDTemplate, CWnd* pParentWnd);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
};
