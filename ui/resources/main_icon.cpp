/*
 * Holds the application icon as text, one character for each pixel, in two sizes. Each character
 * is a hex digit that picks a colour from AGI_PALETTE, and the rows follow one another from the
 * top without separators. MAIN_ICON ties the palette and both images together for the program's
 * resources and for the tool that writes the PNG.
 */
#include "ui/resources/main_icon.h"

#include <array>
#include <cstdint>

#include "ui/resources/resource_ids.h"

namespace {

// The sixteen colours of the AGI picture palette, 0 black to f white.
constexpr std::array<std::uint32_t, 16> AGI_PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Sky (b), grass (a, 2), three brown steps (6) with yellow treads (e) and a red
// arrow (4) for the shift from each step to the next.
constexpr const char ICON_32[] =
    "00000000000000000000000000000000"
    "0bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb0"
    "0bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb0"
    "0bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb0"
    "0bbbbbbb44444bbbbbbbbbbbbbbbbbb0"
    "0bbbbbbb44444bbbbbb000000000bbb0"
    "0bbbbbbbbbb44bbbbbb0eeeeeee0bbb0"
    "0bbbbbbbbb444bbbbbb066666660bbb0"
    "0bbbbbbbb4444bbbbbb066666660bbb0"
    "0bbbbbbb44b44bbbbbb066666660bbb0"
    "0bbbbbb44bbbbbbbbbb066666660bbb0"
    "0bbbbb44bbb00000000066666660bbb0"
    "0bbbb44bbbb0eeeeeee066666660bbb0"
    "0bbb44bbbbb06666666066666660bbb0"
    "0bb44bbbbbb06666666066666660bbb0"
    "0bbbbbbbbbb06666666066666660bbb0"
    "0bbbbbbbbbb06666666066666660bbb0"
    "0bb0000000006666666066666660bbb0"
    "0bb0eeeeeee06666666066666660bbb0"
    "0bb0666666606666666066666660bbb0"
    "0bb0666666606666666066666660bbb0"
    "0bb0666666606666666066666660bbb0"
    "0bb0666666606666666066666660bbb0"
    "0aa0666666606666666066666660aaa0"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "02222222222222222222222222222220"
    "00000000000000000000000000000000";

// A separate drawing, not a scaled copy: it keeps the three steps but leaves out the red arrow.
// The pixel at x 10, y 4 is character 4 * 16 + 10 = 74, an e, which gives 0xFFFF55.
constexpr const char ICON_16[] =
    "0000000000000000"
    "0bbbbbbbbbbbbbb0"
    "0bbbbbbbbbbbbbb0"
    "0bbbbbbbb00000b0"
    "0bbbbbbbb0eee0b0"
    "0bbbbbbbb06660b0"
    "0bbbb000006660b0"
    "0bbbb0eee06660b0"
    "0bbbb066606660b0"
    "00000066606660b0"
    "00eee066606660b0"
    "00666066606660a0"
    "0222222222222220"
    "0222222222222220"
    "0222222222222220"
    "0000000000000000";

// The extra one is the terminator of the string literal. A lost or added pixel would shift all
// pixels after it, and here it stops the build instead.
static_assert(sizeof(ICON_32) == 32 * 32 + 1);
static_assert(sizeof(ICON_16) == 16 * 16 + 1);

constexpr IconImage MAIN_ICON_IMAGES[] = {
    {32, 32, ICON_32},
    {16, 16, ICON_16},
};

}  // namespace

// A namespace-level const is normally local to its source file; the extern declaration in the
// included header makes this one visible to others.
const IconResource MAIN_ICON = {IDR_MAINFRAME, AGI_PALETTE, MAIN_ICON_IMAGES};
