#pragma once
// How many copies a repeat request makes, found exactly without making them.
// Copy k's every coordinate is its source's moved by k times the offset,
// modulo 256, so whether copy k is refused repeats with a period of at most
// 256 copies: testing one period tells the first refused copy, or that there
// is none. The picture's size limit then caps the count.

#include <cstdint>
#include <span>

#include "model/run_plan.h"

// The number of copies of k × offsets, modulo 256, after which a copy lands where the source is.
std::int32_t CopyPeriod(const RepeatShift& shift);

// Exactly the copies that the repeat loop makes of a run whose arguments are
// sourceArguments (plan.nArgumentCount bytes) in a picture of nPictureSize
// bytes, unless it is stopped or memory runs out. Costs at most one period of
// copies of the run on scratch storage, whatever the maximum.
std::int32_t CountRepetitions(const RunPlan& plan, std::span<const std::uint8_t> sourceArguments,
                              std::int64_t nPictureSize, const RepeatShift& shift, std::int32_t nMaxRepetitions);
