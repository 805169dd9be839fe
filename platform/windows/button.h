#pragma once
// A push button of a dialog, attached with DDX_Control.

#include "platform/windows/wnd.h"

class CButton : public CWnd {};
