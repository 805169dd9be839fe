#pragma once
// An edit control of a dialog, attached with DDX_Control.

#include "platform/windows/wnd.h"

class CEdit : public CWnd {};
