#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace platform {

// A floating-point coordinate as a pixel index: the nearest integer, ties to the
// even one (the way the drawing code converts all its coordinates). Nothing for a
// value no pixel index can hold (NaN, infinities, beyond the int range), which
// callers treat as "outside".
inline std::optional<int> PixelIndex(double v)
{
    if (!(std::fabs(v) < 2147483647.0))   // also false for NaN
        return std::nullopt;
    const double r = std::nearbyint(v);    // default rounding mode: to nearest, ties to even
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(r);
}

} // namespace platform
