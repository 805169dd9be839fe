#pragma once
// The control classes that dialogs attach to their template's controls.

#include "platform/windows/wnd.h"

class CEdit : public CWnd {};
class CListBox : public CWnd {};
class CButton : public CWnd {};
class CStatic : public CWnd {};
