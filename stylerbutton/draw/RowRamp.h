#pragma once

#include <cstdint>

#include "stylerbutton/draw/ColourRamp.h"

namespace styler {

// Writes ramp entries first .. first + count − 1 (step from start, as RampEntry
// computes them) to row as 24-bit DIB pixels: blue, green, red, 3·count bytes and
// not one more. 0 ≤ first and first + count ≤ the ramp's N + 1.
// The inner loop of the four-corner gradient, so it takes several pixels at a
// time where the processor allows; every byte equals RampEntry's.
void FillRowRamp(std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start);

// The ways the row fill can work. FillRowRamp takes the widest the processor has;
// each one falls back to one pixel at a time for what it does not cover (a short
// row, its tail, a step too fine to sum exactly).
enum class RowRampPath { OnePixel, FourPixels, EightPixels };

// FillRowRamp through one given path, so that tests can hold every path against
// the definition. False, writing nothing, when the processor lacks it.
bool FillRowRampVia(RowRampPath path, std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                    const ColourTriple& start);

} // namespace styler
