#pragma once
// The numbers the tools' options take, in plain decimal digits: no sign, no
// spaces, no other base.

#include <cstdint>
#include <string>
#include <string_view>

// The largest picture number: a game's directory numbers its resources in a byte.
constexpr std::int32_t MAX_PICTURE_NUMBER = 255;

// A whole number from nMin to nMax; false, with nValue unchanged, for anything else.
bool ParseWholeNumber(std::string_view text, int nMin, int nMax, int& nValue);

// The N of "--picture N"; false, with a one-line reason, for anything but 0 to 255.
bool ParsePictureNumber(const std::string& text, std::int32_t& nNumber, std::string& error);
