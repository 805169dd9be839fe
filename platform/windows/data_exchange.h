#pragma once
// Dialog data exchange: DoDataExchange attaches the dialog's control objects
// to the controls of its template.

class CWnd;

class CDataExchange {
public:
  CWnd* m_pDlgWnd;
};

// Attaches rControl (a CWnd or a class derived from one) to the dialog's control nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
