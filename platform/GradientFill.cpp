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

// Step i of n from a towards b: a + (b - a)·i / n, the quotient truncated towards
// zero; the 8-bit channel is the high byte. Step 0 is a exactly; step n (b) lies
// past the filled area. Walked one step at a time by adding the whole and the
// remaining part of (b - a) / n, so that no pixel costs a division: the quotient
// of |b - a|·i by n grows by |b - a| / n, and by one more each time the
// remainders add up to n.
class ChannelWalk {
public:
    ChannelWalk(std::int64_t a, std::int64_t b, std::int64_t from, std::int64_t n)
        : a_(a), negative_(b < a), n_(n)
    {
        const std::int64_t d = negative_ ? a - b : b - a;   // 0..65535; from and n are at most about 2^32
        q_ = d * from / n;
        r_ = d * from % n;
        dq_ = d / n;
        dr_ = d % n;
    }
    int Value() const { return int((negative_ ? a_ - q_ : a_ + q_) >> 8); }
    void Next()
    {
        q_ += dq_;
        r_ += dr_;
        if (r_ >= n_) {
            r_ -= n_;
            ++q_;
        }
    }

private:
    std::int64_t a_;
    bool negative_;
    std::int64_t n_, q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;
};

// The three channels of step from of n, walked together.
class Blend {
public:
    Blend(const Channels& c1, const Channels& c2, std::int64_t from, std::int64_t n)
        : r_(c1.r, c2.r, from, n), g_(c1.g, c2.g, from, n), b_(c1.b, c2.b, from, n)
    {
    }
    QRgb Value() const { return qRgb(r_.Value(), g_.Value(), b_.Value()); }
    void Next()
    {
        r_.Next();
        g_.Next();
        b_.Next();
    }

private:
    ChannelWalk r_, g_, b_;
};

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
        const QRgb solid = qRgb(int(c1.r >> 8), int(c1.g >> 8), int(c1.b >> 8));
        for (std::int64_t y = y0; y < y1; ++y)
            std::fill_n(rowAt(y), width, solid);
        return;
    }
    if (mode == GRADIENT_FILL_RECT_H) {
        QRgb* first = rowAt(y0);
        Blend blend(c1, c2, x0 - left, right - left);
        for (std::int64_t x = x0; x < x1; ++x, blend.Next())
            first[x - x0] = blend.Value();
        for (std::int64_t y = y0 + 1; y < y1; ++y)
            std::copy_n(first, width, rowAt(y));
        return;
    }
    Blend blend(c1, c2, y0 - top, bottom - top);
    for (std::int64_t y = y0; y < y1; ++y, blend.Next())
        std::fill_n(rowAt(y), width, blend.Value());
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
