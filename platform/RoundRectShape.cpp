#include "platform/RoundRectShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A pixel belongs to a corner when its centre lies inside the ellipse that rounds
// that corner. For corner row k the ellipse's half-width at the row's centre gives
// the first pixel whose centre is inside; the cut shrinks towards the middle rows.
RoundRectShape::RoundRectShape(std::int64_t width, std::int64_t height, std::int64_t ellipseWidth,
                               std::int64_t ellipseHeight)
    : width_(std::max<std::int64_t>(width, 0)), height_(std::max<std::int64_t>(height, 0))
{
    const std::int64_t ew = std::min(ellipseWidth, width_);
    const std::int64_t eh = std::min(ellipseHeight, height_);
    if (ew <= 1 || eh <= 1)
        return;   // square corners
    const double a = double(ew) / 2.0;   // half-axes
    const double b = double(eh) / 2.0;
    for (std::int64_t k = 0; double(k) + 0.5 < b; ++k) {
        const double dy = (b - (double(k) + 0.5)) / b;
        const double halfWidth = a * std::sqrt(1.0 - dy * dy);
        // A centre exactly on the ellipse counts as inside; the epsilon keeps rounding
        // noise in the square root from moving such a pixel out.
        const auto inset = std::int64_t(std::ceil(a - 0.5 - halfWidth - 1e-9));
        if (inset <= 0)
            break;
        insets_.append(inset);
    }
}

} // namespace platform
