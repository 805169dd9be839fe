#pragma once
// The fill: colours the 4-connected region around a point whose pixels pass
// the test of the drawing that is on, a whole span of a row at a time.

#include <cstdint>
#include <vector>

class CScreenPlotter;

// segments is scratch room, kept by the caller so that fills reuse it.
void FillAt(CScreenPlotter& plotter, int x, int y, std::vector<std::int32_t>& segments);
