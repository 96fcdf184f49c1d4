#include "platform/Raster.h"

#include <algorithm>

#include "platform/RasterTarget.h"

namespace platform {

namespace {

struct Channels {
    std::int64_t r, g, b;   // 16-bit channel values, 0..65535
};

// Vertex channels are 16-bit patterns declared signed: read them as unsigned.
Channels ChannelsOf(const TriVertex& v)
{
    return {std::uint16_t(v.Red), std::uint16_t(v.Green), std::uint16_t(v.Blue)};
}

// Step i of n from c1 towards c2: c1 + (c2 - c1)·i / n, truncated; the 8-bit channel
// is the high byte. Step 0 is c1 exactly; step n (c2) lies past the filled area.
QRgb Blend(const Channels& c1, const Channels& c2, std::int64_t i, std::int64_t n)
{
    const auto at = [&](std::int64_t a, std::int64_t b) { return int((a + (b - a) * i / n) >> 8); };
    return qRgb(at(c1.r, c2.r), at(c1.g, c2.g), at(c1.b, c2.b));
}

void FillRect(QImage& target, const TriVertex& ul, const TriVertex& lr, std::uint32_t mode)
{
    // Right column and bottom row excluded.
    const std::int64_t left = ul.x, top = ul.y, right = lr.x, bottom = lr.y;
    const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(right, target.width());
    const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min<std::int64_t>(bottom, target.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const Channels c1 = ChannelsOf(ul), c2 = ChannelsOf(lr);
    const auto width = std::size_t(x1 - x0);
    const Pixels pixels(target);
    auto rowAt = [&](std::int64_t y) { return pixels.Row(int(y)) + x0; };

    if (c1.r == c2.r && c1.g == c2.g && c1.b == c2.b) {
        const QRgb solid = Blend(c1, c2, 0, 1);
        for (std::int64_t y = y0; y < y1; ++y)
            std::fill_n(rowAt(y), width, solid);
        return;
    }
    if (mode == GRADIENT_FILL_RECT_H) {
        QRgb* first = rowAt(y0);
        for (std::int64_t x = x0; x < x1; ++x)
            first[x - x0] = Blend(c1, c2, x - left, right - left);
        for (std::int64_t y = y0 + 1; y < y1; ++y)
            std::copy_n(first, width, rowAt(y));
        return;
    }
    for (std::int64_t y = y0; y < y1; ++y)
        std::fill_n(rowAt(y), width, Blend(c1, c2, y - top, bottom - top));
}

} // namespace

bool GradientFill(QImage& target, std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                  std::uint32_t mode)
{
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return false;
    for (const GradientRect& rect : rects) {
        if (rect.UpperLeft >= vertices.size() || rect.LowerRight >= vertices.size())
            return false;
    }
    if (!IsRasterTarget(target))
        return true;   // nothing to draw on
    for (const GradientRect& rect : rects)
        FillRect(target, vertices[rect.UpperLeft], vertices[rect.LowerRight], mode);
    return true;
}

} // namespace platform
