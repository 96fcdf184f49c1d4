#include "platform/Raster.h"

#include <climits>

#include <QtCore/QVarLengthArray>

#include "platform/RoundRectShape.h"

namespace platform {

// Built from few rectangles: one per run of corner rows with the same cut at the
// top, one for the straight middle, and the mirrored runs at the bottom. The bands
// are already in the order QRegion keeps them, so no merging is needed.
QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    const std::int64_t w = std::int64_t(right) - left, h = std::int64_t(bottom) - top;
    if (w <= 0 || h <= 0 || w > std::int64_t(INT_MAX) || h > std::int64_t(INT_MAX))
        return {};
    const RoundRectShape shape(w, h, width, height);
    QVarLengthArray<QRect, 32> bands;
    auto add = [&](std::int64_t fromRow, std::int64_t toRow) {   // rows fromRow..toRow-1, same span
        if (fromRow >= toRow || !shape.HasRow(fromRow))
            return;
        const std::int64_t first = shape.First(fromRow);
        bands.append(QRect(int(left + first), int(top + fromRow), int(shape.Last(fromRow) - first + 1),
                           int(toRow - fromRow)));
    };
    // Runs of equal cuts, top half; the middle; then the bottom half mirrored.
    const std::int64_t corner = shape.CornerRows();
    std::int64_t runStart = 0;
    for (std::int64_t row = 1; row <= corner; ++row) {
        if (row == corner || shape.Inset(row) != shape.Inset(runStart)) {
            add(runStart, row);
            runStart = row;
        }
    }
    add(corner, h - corner);
    runStart = h - corner;
    for (std::int64_t row = h - corner + 1; row <= h; ++row) {
        if (row == h || shape.Inset(row) != shape.Inset(runStart)) {
            add(runStart, row);
            runStart = row;
        }
    }
    QRegion region;
    region.setRects(bands.constData(), int(bands.size()));
    return region;
}

} // namespace platform

