#include "platform/raster/RoundRectShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

RoundRectShape::RoundRectShape(std::int64_t width, std::int64_t height, std::int64_t ellipseWidth,
                               std::int64_t ellipseHeight)
    : width_(std::max<std::int64_t>(width, 0)), height_(std::max<std::int64_t>(height, 0))
{
    const std::int64_t ew = std::min(ellipseWidth, width_);
    const std::int64_t eh = std::min(ellipseHeight, height_);
    if (ew <= 1 || eh <= 1)
        return;   // square corners
    a_ = double(ew) / 2.0;
    b_ = double(eh) / 2.0;
    // Rows whose centre lies above the ellipse's centre line, and among them (the
    // cut only shrinks towards the middle) the first one that is not cut at all.
    std::int64_t lo = 0, hi = std::int64_t(std::ceil(b_ - 0.5));
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (CornerInset(mid) > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    cornerRows_ = lo;
    for (std::int64_t k = 0; k < std::min<std::int64_t>(cornerRows_, kKept); ++k)
        insets_.append(CornerInset(k));
}

// A pixel belongs to a corner when its centre lies inside the ellipse that rounds
// that corner. For corner row k the ellipse's half-width at the row's centre gives
// the first pixel whose centre is inside.
std::int64_t RoundRectShape::CornerInset(std::int64_t k) const
{
    const double dy = (b_ - (double(k) + 0.5)) / b_;
    const double halfWidth = a_ * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // A centre exactly on the ellipse counts as inside; the epsilon keeps rounding
    // noise in the square root from moving such a pixel out.
    return std::max<std::int64_t>(0, std::int64_t(std::ceil(a_ - 0.5 - halfWidth - 1e-9)));
}

} // namespace platform
