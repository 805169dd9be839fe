#pragma once
// A list box of a dialog, attached with DDX_Control.

#include "platform/windows/wnd.h"

class CListBox : public CWnd {};
