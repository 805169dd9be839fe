#pragma once
// A dialog built from a template of the application's resources.

#include "platform/windows/data_exchange.h"
#include "platform/windows/wnd.h"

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

  // The default attaches the control objects through DoDataExchange.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();

private:
  // What DoModal, Create and CreateBlockingOthers share: the window built
  // from the template, OnInitDialog run, the window shown and active. FALSE
  // without a template or when the dialog has a window already.
  BOOL CreateAndShow(UINT nIDTemplate, CWnd* pParentWnd, bool bBlockOthers);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
};
