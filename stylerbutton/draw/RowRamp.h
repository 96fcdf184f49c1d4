#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "platform/base/CpuFeatures.h"
#include "stylerbutton/draw/ColourRamp.h"

namespace styler {

// Writes ramp entries first .. first + count − 1 (step from start, as RampEntry
// computes them) to row as 24-bit DIB pixels: blue, green, red, 3·count bytes and
// not one more. 0 ≤ first and first + count ≤ the ramp's N + 1.
// The inner loop of the four-corner gradient, so it takes several pixels at a
// time where the processor allows; every byte equals RampEntry's.
void FillRowRamp(std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start);

// RampStepOf(N, Start, End), bit for bit, in one four-lane division: the step of
// every row of a four-corner gradient. SafeRatio divides in double and narrows to
// single precision; for 1 ≤ N < 2^24 one single-precision division of the same
// (exactly representable) numbers gives the same float. A float rounding midpoint
// m with q = d/N ≠ m lies at least 2^(e−24)/N from q (|q| in [2^e, 2^(e+1)), the
// numerator over N·2^(24−e) being a non-zero integer), more than half a double ulp
// (2^(e−53)) while N < 2^29, so narrowing the double quotient cannot round
// differently from rounding q itself. Other N take RampStepOf.
inline RampStep RowStepOf(std::int32_t N, const ColourTriple& Start, const ColourTriple& End)
{
#if defined(__SSE2__)
    if (N >= 1 && N < (1 << 24)) {
        const __m128 differences = _mm_setr_ps(float(End.Blue - Start.Blue), float(End.Green - Start.Green),
                                               float(End.Red - Start.Red), 0.0f);
        alignas(16) float steps[4];
        _mm_store_ps(steps, _mm_div_ps(differences, _mm_set1_ps(float(N))));
        return {steps[0], steps[1], steps[2]};
    }
#endif
    return RampStepOf(N, Start, End);
}

// The ways the row fill can work. FillRowRamp takes the widest the processor has;
// each one falls back to one pixel at a time for what it does not cover (a short
// row, its tail, a step too fine to sum exactly).
using RowRampPath = platform::PixelPath;

// FillRowRamp through one given path, so that tests can hold every path against
// the definition. False, writing nothing, when the processor lacks it.
bool FillRowRampVia(RowRampPath path, std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                    const ColourTriple& start);

} // namespace styler
