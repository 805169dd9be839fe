#pragma once
// The numbers the tools' options take, in plain decimal digits: no sign, no
// spaces, no other base.

#include <string_view>

// A whole number from nMin to nMax; false, with nValue unchanged, for anything else.
bool ParseWholeNumber(std::string_view text, int nMin, int nMax, int& nValue);
