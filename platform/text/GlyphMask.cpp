/*
 * Turns text lines into runs of grey-scale glyph coverage and blends a colour through them onto an
 * image. TextBox bounds where glyphs may land. Render paints the lines into an alpha image
 * covering a given area, then scans each row for runs of non-zero coverage and stores their bytes
 * back to back. BlendOnto clips each run to the target and mixes the colour in per pixel.
 */
#include "platform/text/GlyphMask.h"

#include <algorithm>

#include <QtGui/QPainter>

#include "platform/raster/RasterTarget.h"

namespace platform {

namespace {

// Antialiased edges and hinting may reach a little past the measured ink.
constexpr int kMargin = 2;

// Straight blend in 8-bit sRGB, each channel rounded to nearest: the same numbers
// every run. Red and blue go together in two 16-bit lanes (no lane overflows:
// 255·255 + 128 < 65536); x/255 is rounded as (t + (t >> 8)) >> 8 with t = x + 128.
inline QRgb Mix(QRgb fg, QRgb bg, std::uint32_t a)
{
    const std::uint32_t ia = 255 - a;
    // Adding 0x80 per lane rounds to nearest: with fg 255, bg 0 and a 128, a lane holds 32640 +
    // 128 = 32768, and (32768 + 128) >> 8 gives 128.
    std::uint32_t rb = (fg & 0xff00ffu) * a + (bg & 0xff00ffu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t g = (fg & 0xff00u) * a + (bg & 0xff00u) * ia + 0x8000u;
    g = ((g + (g >> 8)) >> 8) & 0xff00u;
    return 0xff000000u | rb | g;
}

} // namespace

QRect TextBox(const QStringList& lines, const QFontMetricsF& metrics, int ascent, int lineHeight)
{
    QRectF box;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double top = double(lineHeight) * double(k);
        const QRectF ink = metrics.boundingRect(lines[k]).translated(0, top + ascent);
        const QRectF line(0, top, metrics.horizontalAdvance(lines[k]), lineHeight);
        box = box.united(ink).united(line);
    }
    // Rounds outward to whole pixels before adding the margin.
    return box.toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

GlyphMask GlyphMask::Render(const QStringList& lines, const QFont& font, int ascent, int lineHeight, QRect area)
{
    GlyphMask mask;
    // An empty area yields a mask with no runs, which blends nothing.
    if (area.isEmpty())
        return mask;
    QImage cover(area.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter painter(&cover);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0, 255));   // only the alpha (coverage) matters
        // Shifts text coordinates so the area's top-left lands on the cover image's first pixel.
        painter.translate(-area.topLeft());
        for (qsizetype k = 0; k < lines.size(); ++k)
            painter.drawText(QPointF(0, double(lineHeight) * double(k) + ascent), lines[k]);
    }
    for (int y = 0; y < cover.height(); ++y) {
        const std::uint8_t* row = cover.constScanLine(y);
        for (int x = 0; x < cover.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cover.width() && row[x] != 0)
                ++x;
            // The run is stored in text coordinates, and its offset points at its first byte in
            // coverage_.
            mask.runs_.push_back({area.left() + start, area.top() + y, x - start, mask.coverage_.size()});
            mask.coverage_.insert(mask.coverage_.end(), row + start, row + x);
        }
    }
    return mask;
}

void GlyphMask::BlendOnto(QImage& target, QPoint topLeft, QRgb colour) const
{
    if (!IsRasterTarget(target))
        return;
    const Pixels pixels(target);
    const std::int64_t width = pixels.Width();
    const std::int64_t height = pixels.Height();
    for (const Run& run : runs_) {
        const std::int64_t y = std::int64_t(topLeft.y()) + run.y;
        if (y < 0 || y >= height)
            continue;
        const std::int64_t x0 = std::int64_t(topLeft.x()) + run.x;
        const std::int64_t from = std::max<std::int64_t>(x0, 0);
        const std::int64_t to = std::min<std::int64_t>(x0 + run.length, width);
        if (from >= to)
            continue;
        QRgb* line = pixels.Row(int(y));
        // Skips the bytes of pixels clipped off on the left: a run at x0 = -3 starts reading at
        // its fourth byte.
        const std::uint8_t* cover = coverage_.data() + run.offset + (from - x0);
        for (std::int64_t x = from; x < to; ++x, ++cover) {
            const std::uint32_t a = *cover;
            if (a == 255) {
                // Full coverage takes the colour as is, forced opaque, without mixing.
                line[x] = 0xff000000u | colour;
                continue;
            }
            line[x] = Mix(colour, line[x], a);
        }
    }
}

} // namespace platform
