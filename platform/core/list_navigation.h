#pragma once
// Where the keys and the mouse go in a list box that shows nPage whole lines
// at once from its top line: window-free, in line numbers and pixels.

#include <cstdint>

enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// The line a key moves to from line nFrom; -1 for an empty list. With no
// line yet (nFrom -1) the keys start before the first line, so Down and Home
// reach line 0, and End the last line.
std::int32_t ListKeyTarget(ListKey key, std::int32_t nFrom, std::int32_t nCount, std::int32_t nPage);

// The highest top line, which shows the last line at the bottom of the view.
std::int32_t LastTopLine(std::int32_t nCount, std::int32_t nPage);

// The top line after scrolling as little as possible from nTop so that nLine
// is wholly in view.
std::int32_t TopLineShowing(std::int32_t nLine, std::int32_t nTop, std::int32_t nCount, std::int32_t nPage);

// The line at y pixels below the view's top; -1 below the last line.
std::int32_t LineAtY(int y, std::int32_t nTop, int nRowHeight, std::int32_t nCount);

// How many whole rows of nRowHeight fit in nViewHeight pixels; at least one.
std::int32_t WholeRowsIn(int nViewHeight, int nRowHeight);
