#include "platform/raster/Raster.h"

#include <algorithm>

#include "platform/raster/RasterTarget.h"
#include "platform/raster/RoundRectShape.h"

namespace platform {

namespace {

// Sets target pixels x0..x1 (inclusive) of row y, clipped to the target.
void Span(const Pixels& target, std::int64_t y, std::int64_t x0, std::int64_t x1, QRgb colour)
{
    if (y < 0 || y >= target.Height())
        return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, target.Width() - 1);
    if (x0 > x1)
        return;
    std::fill(target.Row(int(y)) + x0, target.Row(int(y)) + x1 + 1, colour);
}

} // namespace

// The outline is the rim of the filled shape: every pixel of the shape with a
// neighbour above, below, left or right outside it. That keeps it one pixel wide
// and closed, and lets the window region (the same shape) and the outline agree.
void RoundRect(QImage& target, int left, int top, int right, int bottom, int width, int height, ColourValue pen)
{
    if (!IsRasterTarget(target))
        return;
    const RoundRectShape shape(std::int64_t(right) - left, std::int64_t(bottom) - top, width, height);
    if (shape.Width() == 0 || shape.Height() == 0)
        return;
    const QRgb colour = ToPixel(pen);
    const Pixels pixels(target);
    const std::int64_t corner = shape.CornerRows();
    // Only rows that land on the target; each needs its neighbours' spans.
    const std::int64_t rowFrom = std::max<std::int64_t>(0, -std::int64_t(top));
    const std::int64_t rowTo = std::min<std::int64_t>(shape.Height(), std::int64_t(target.height()) - top);
    for (std::int64_t row = rowFrom; row < rowTo; ++row) {
        const std::int64_t y = std::int64_t(top) + row;
        if (row > corner && row < shape.Height() - 1 - corner) {
            // Straight sides: the rows around are full, so only the two ends.
            Span(pixels, y, left, left, colour);
            Span(pixels, y, left + shape.Width() - 1, left + shape.Width() - 1, colour);
            continue;
        }
        if (!shape.HasRow(row))
            continue;
        const std::int64_t first = shape.First(row), last = shape.Last(row);
        // Pixels covered from above and from below, ends excluded, are interior.
        std::int64_t innerFirst = first + 1, innerLast = last - 1;
        for (const std::int64_t n : {row - 1, row + 1}) {
            if (!shape.HasRow(n)) {
                innerFirst = 1;
                innerLast = 0;   // the whole row is rim
                break;
            }
            innerFirst = std::max(innerFirst, shape.First(n));
            innerLast = std::min(innerLast, shape.Last(n));
        }
        if (innerFirst > innerLast) {
            Span(pixels, y, left + first, left + last, colour);
            continue;
        }
        Span(pixels, y, left + first, left + innerFirst - 1, colour);
        Span(pixels, y, left + innerLast + 1, left + last, colour);
    }
}

} // namespace platform
