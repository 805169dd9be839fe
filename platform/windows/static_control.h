#pragma once
// A static control of a dialog: a label or an icon, attached with DDX_Control.

#include "platform/windows/wnd.h"

class CStatic : public CWnd {};
