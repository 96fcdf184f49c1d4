#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "stylerbutton/draw/RoundToEven.h"
#include "stylerbutton/draw/SafeRatio.h"

namespace styler {

// One pixel as a 24-bit device-independent bitmap holds it: blue, green, red.
struct ColourTriple {
    std::uint8_t Blue = 0, Green = 0, Red = 0;
    friend constexpr bool operator==(const ColourTriple&, const ColourTriple&) = default;
};
static_assert(sizeof(ColourTriple) == 3, "a ramp entry must be exactly one 24-bit pixel");

// The per-channel step of a ramp over N steps. Kept in single precision: entry N
// then misses End by less than 0.0001 before rounding, which still rounds to End.
struct RampStep {
    float Blue = 0, Green = 0, Red = 0;
};

inline RampStep RampStepOf(std::int64_t N, const ColourTriple& Start, const ColourTriple& End)
{
    // The channel differences lie in −255..255.
    return {SafeRatio(End.Blue - Start.Blue, double(N)), SafeRatio(End.Green - Start.Green, double(N)),
            SafeRatio(End.Red - Start.Red, double(N))};
}

// One channel of entry i: step × i + start, exact in double precision, rounded
// to the nearest integer with ties to the even one (127.5 → 128, 2.5 → 2).
// For 0 ≤ i ≤ N the value lies between Start and End give or take 2·10⁻⁵ (the
// step's single-precision error times N, at most 255 · 2⁻²⁴), so the rounded value
// is always a byte between the two ends: no clamp is needed in this hot loop.
inline std::uint8_t RampChannel(double step, double i, double start)
{
    const auto v = std::int32_t(platform::RoundHalfEvenInRange(step * i + start));
    assert(v >= 0 && v <= 255);
    return std::uint8_t(v);
}

inline ColourTriple RampEntry(const RampStep& step, const ColourTriple& Start, std::int64_t i)
{
    const double x = double(i);
    return {RampChannel(step.Blue, x, Start.Blue), RampChannel(step.Green, x, Start.Green),
            RampChannel(step.Red, x, Start.Red)};
}

// Re-creates Ramp with the N + 1 entries 0..N running from Start to End: entry 0
// is Start exactly and entry N is End. False, with Ramp untouched, when N < 0;
// false with Ramp empty when N + 1 entries cannot be allocated.
bool ColourRamp(std::vector<ColourTriple>& Ramp, std::int32_t N, const ColourTriple& Start, const ColourTriple& End);

} // namespace styler
