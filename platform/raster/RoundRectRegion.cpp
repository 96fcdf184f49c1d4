#include "platform/raster/Raster.h"

#include <algorithm>
#include <climits>

#include <QtCore/QVarLengthArray>

#include "platform/raster/RoundRectShape.h"

namespace platform {

namespace {

// No window reaches past this; rows beyond it are left out of a region, which keeps
// absurd coordinates from costing a band per row.
constexpr std::int64_t kReach = 1 << 16;

} // namespace

// Built from few rectangles: one per run of corner rows with the same cut, and one
// for the straight middle. The bands come out in the order QRegion keeps them, so
// no merging is needed.
QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    const std::int64_t w = std::int64_t(right) - left, h = std::int64_t(bottom) - top;
    if (w <= 0 || h <= 0 || w > INT_MAX || h > INT_MAX)
        return {};
    const RoundRectShape shape(w, h, width, height);
    const std::int64_t corner = shape.CornerRows();
    const std::int64_t rowFrom = std::max<std::int64_t>(0, -kReach - top);
    const std::int64_t rowTo = std::min<std::int64_t>(h, kReach - top);
    QVarLengthArray<QRect, 32> bands;
    for (std::int64_t row = rowFrom; row < rowTo;) {
        std::int64_t end = row + 1;
        if (row >= corner && row < h - corner) {
            end = std::min(h - corner, rowTo);   // the straight middle in one piece
        } else {
            while (end < rowTo && shape.Inset(end) == shape.Inset(row))
                ++end;
        }
        if (shape.HasRow(row)) {
            const std::int64_t first = shape.First(row);
            bands.append(QRect(int(left + first), int(top + row), int(shape.Last(row) - first + 1), int(end - row)));
        }
        row = end;
    }
    QRegion region;
    region.setRects(bands.constData(), int(bands.size()));
    return region;
}

} // namespace platform
