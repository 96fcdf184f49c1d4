#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/RoundHalfEven.h"

namespace styler {

// I(e): a drawing expression evaluated in floating point, converted once to the
// nearest integer, ties to the even one (platform::RoundHalfEven).
using platform::RoundHalfEven;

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
