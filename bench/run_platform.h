#pragma once
// Where the benchmarks ran, for the summary's lines: empty on Linux,
// " (Windows)" or " (Windows, under Wine)", so that the figures of the
// Windows programs stand beside the Linux ones without being taken for them.

#include <string>

std::string RunPlatformLabel();
