#pragma once
// The real message box behind AfxMessageBox: modal over the active window,
// titled with the application's name, one OK button, the exclamation icon
// (the information icon when asked for, as the help does).

#include <QString>
#include <string>

#include "platform/core/types.h"

int ShowWindowMessageBox(const std::string& text, UINT nType);
QString ApplicationName();
