#pragma once

#include <cstdint>

#include "stylerbutton/draw/ColourRamp.h"

namespace styler {

// Writes ramp entries first .. first + count − 1 (step from start, as RampEntry
// computes them) to row as 24-bit DIB pixels: blue, green, red, 3·count bytes and
// not one more. 0 ≤ first and first + count ≤ the ramp's N + 1.
// The inner loop of the four-corner gradient, so it takes four pixels at a time
// where the processor allows; every byte equals RampEntry's.
void FillRowRamp(std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start);

} // namespace styler
