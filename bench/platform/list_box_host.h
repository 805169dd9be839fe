#pragma once
// What the list box benchmark needs of the window system it runs on: a main
// that starts it and then runs the benchmarks, and a way to have a list paint
// its view at once.

class CListBox;

// Paints the list's changed view before returning, as after a rebuild.
void PaintListNow(CListBox& list);
// Runs the benchmarks and prints their targets; gives main's exit status.
int RunListBoxBenchmarks(int argc, char** argv);
