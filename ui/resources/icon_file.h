#pragma once
// An icon resource as a Windows .ico file: every image of it at 32 bits per
// pixel with its transparency mask, as windres embeds it in a program.

#include <cstdint>
#include <vector>

#include "platform/core/resources.h"

std::vector<std::uint8_t> IcoFileOf(const IconResource& icon);
