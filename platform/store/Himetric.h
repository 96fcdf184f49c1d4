#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// A control's size as the saved window keeps it: hundredths of a millimetre, at
// 96 pixels per inch (113 pixels = 2990, 33 pixels = 873).
constexpr double kHimetricPerPixel = 2540.0 / 96.0;

inline std::int32_t PixelsToHimetric(int pixels)
{
    return std::int32_t(std::lround(pixels * kHimetricPerPixel));
}

inline int HimetricToPixels(std::int32_t himetric)
{
    return int(std::lround(himetric / kHimetricPerPixel));
}

} // namespace platform
