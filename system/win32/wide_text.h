#pragma once
// UTF-8, as Quorvel holds every text, to the UTF-16 of Windows' wide calls and
// back. Raises CMemoryException.

#include <string>
#include <string_view>

std::wstring WideOfText(std::string_view text);
std::string TextOfWide(std::wstring_view wide);
