#pragma once
// UTF-8, as the layer holds every text, to the UTF-16 of Windows' wide calls
// and back; for the native_*.cpp files.

#include <cstdint>
#include <string>
#include <string_view>

namespace native {

std::wstring WideOf(std::string_view text);
std::string TextOf(std::wstring_view wide);

// The default processing of the windows of the layer's own classes.
using Window = void*;
using Word = std::uintptr_t;
using Long = std::intptr_t;
Long FrameDefault(Window window, unsigned message, Word wParam, Long lParam);

}  // namespace native
