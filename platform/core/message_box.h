#pragma once
// AfxMessageBox hands its text to whoever presents message boxes: the window
// layer installs a real box at start, tests install a recorder.

#include <functional>
#include <string>

#include "platform/core/types.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONINFORMATION = 0x0040;

int AfxMessageBox(const char* text, UINT nType = MB_OK, UINT nIDHelp = 0);

using MessageBoxPresenter = std::function<int(const std::string& text, UINT nType)>;

// Installs the presenter and gives the one it replaces. With none installed the
// text goes to standard error and the call gives IDOK.
MessageBoxPresenter AfxSetMessageBoxPresenter(MessageBoxPresenter presenter);
