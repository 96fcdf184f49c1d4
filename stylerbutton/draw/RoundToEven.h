#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace styler {

// I(e): a drawing expression evaluated in floating point, converted once to the
// nearest integer, ties to the even one (11.5 → 12, 12.5 → 12). Adding and taking
// away 1.5·2^52 leaves the rounding to the FPU's default mode, round-half-even,
// without a library call; the range guard keeps the trick exact.
constexpr double RoundHalfEven(double v)
{
    constexpr double kMagic = 6755399441055744.0;   // 1.5 · 2^52
    if (!(v > -kMagic / 2 && v < kMagic / 2))
        return v;   // already integral (or NaN)
    return v >= 0 ? (v + kMagic) - kMagic : (v - kMagic) + kMagic;
}

// I() as a 32-bit integer; nothing when the value does not fit (the overflow error
// of the conversion).
constexpr std::optional<std::int32_t> TryI(double v)
{
    const double r = RoundHalfEven(v);
    if (!(r >= double(std::numeric_limits<std::int32_t>::min()) && r <= double(std::numeric_limits<std::int32_t>::max())))
        return std::nullopt;
    return std::int32_t(r);
}

// I() for values that fit by construction (sizes and positions of real surfaces);
// out of range saturates.
constexpr std::int32_t I(double v)
{
    const double r = RoundHalfEven(v);
    if (r >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (!(r > double(std::numeric_limits<std::int32_t>::min())))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(r);
}

} // namespace styler
