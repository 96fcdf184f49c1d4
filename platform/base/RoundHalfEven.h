#pragma once

#include <cmath>
#include <limits>
#include <optional>

// Rounding to the nearest integer, ties to the even one (11.5 → 12, 12.5 → 12): the
// one rounding every drawing coordinate and every ramp channel goes through.
namespace platform {

// Adding and taking away 1.5·2^52 pushes the fraction out of a double's mantissa,
// so the FPU's default rounding mode (round-half-even) does the rounding without a
// library call. Exact for |v| < 2^51.
inline constexpr double kRoundHalfEvenMagic = 6755399441055744.0;   // 1.5 · 2^52

constexpr double RoundHalfEven(double v)
{
    if (!(v > -kRoundHalfEvenMagic / 2 && v < kRoundHalfEvenMagic / 2))
        return v;   // already integral (or NaN)
    return v >= 0 ? (v + kRoundHalfEvenMagic) - kRoundHalfEvenMagic : (v - kRoundHalfEvenMagic) + kRoundHalfEvenMagic;
}

// RoundHalfEven for values known to lie far inside ±2^51: the same add and take
// away without the range and sign guards, so that a row loop stays free of
// branches. Equal to RoundHalfEven over that range (only the sign of a zero differs).
constexpr double RoundHalfEvenInRange(double v)
{
    return (v + kRoundHalfEvenMagic) - kRoundHalfEvenMagic;
}
static_assert(RoundHalfEvenInRange(2.5) == RoundHalfEven(2.5) && RoundHalfEvenInRange(127.5) == RoundHalfEven(127.5)
                  && RoundHalfEvenInRange(-0.5) == RoundHalfEven(-0.5) && RoundHalfEvenInRange(63.75) == 64.0,
              "the unguarded rounding must be RoundHalfEven");

// A floating-point coordinate as a pixel index. Nothing for a value no pixel index
// can hold (NaN, infinities, beyond the int range), which callers treat as "outside".
constexpr std::optional<int> PixelIndex(double v)
{
    if (!(v > -2147483647.0 && v < 2147483647.0))   // also false for NaN
        return std::nullopt;
    const double r = RoundHalfEven(v);
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(r);
}

} // namespace platform
