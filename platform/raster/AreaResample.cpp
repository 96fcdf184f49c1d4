#include "platform/raster/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/raster/RasterTarget.h"

namespace platform {

namespace {

// The source pixels that make up each target pixel along one axis, with their
// shares of it. A target pixel the source covers only in part (at the source's
// edges) takes the average of the covered part: its shares are of that part.
struct Taps {
    struct Pixel {
        int first = 0, count = 0;   // source pixels first .. first+count-1
        std::size_t weights = 0;    // into Taps::weights
    };
    std::vector<Pixel> pixels;
    std::vector<float> weights;
    int from = 0, to = 0;   // target pixels the source reaches
};

Taps TapsFor(int sourceSize, double scale, double origin, int targetSize)
{
    Taps taps;
    const double start = std::max(0.0, std::floor(origin));
    const double end = std::min(double(targetSize), std::ceil(origin + sourceSize * scale));
    if (!(start < end))
        return taps;
    taps.from = int(start);
    taps.to = int(end);
    for (int p = taps.from; p < taps.to; ++p) {
        // The target pixel [p, p + 1) in source coordinates, cut to the source.
        const double a = std::max(0.0, (p - origin) / scale);
        const double b = std::min(double(sourceSize), (p + 1 - origin) / scale);
        Taps::Pixel pixel;
        pixel.weights = taps.weights.size();
        if (a < b) {
            pixel.first = int(std::floor(a));
            const int last = std::min(sourceSize, int(std::ceil(b)));
            for (int i = pixel.first; i < last; ++i)
                taps.weights.push_back(float((std::min(b, i + 1.0) - std::max(a, double(i))) / (b - a)));
            pixel.count = last - pixel.first;
        }
        taps.pixels.push_back(pixel);
    }
    return taps;
}

} // namespace

bool AreaResample(QImage& target, const QImage& source, double scale, QPointF origin)
{
    if (!(scale > 0 && scale <= 1) || !IsRasterTarget(target) || !IsRasterTarget(source))
        return false;
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y()))
        return false;
    const Taps columns = TapsFor(source.width(), scale, origin.x(), target.width());
    const Taps rows = TapsFor(source.height(), scale, origin.y(), target.height());
    const int width = columns.to - columns.from;
    if (width <= 0 || rows.to <= rows.from)
        return true;
    const ConstPixels src(source);
    const Pixels dst(target);

    // Across first: every source row becomes a row of target columns, red, green and
    // blue as floats; then down, over those rows.
    std::vector<float> across(std::size_t(source.height()) * std::size_t(width) * 3);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = src.Row(y);
        float* out = across.data() + std::size_t(y) * std::size_t(width) * 3;
        for (const Taps::Pixel& pixel : columns.pixels) {
            float r = 0, g = 0, b = 0;
            for (int i = 0; i < pixel.count; ++i) {
                const QRgb c = in[pixel.first + i];
                const float w = columns.weights[pixel.weights + std::size_t(i)];
                r += w * float(qRed(c));
                g += w * float(qGreen(c));
                b += w * float(qBlue(c));
            }
            *out++ = r;
            *out++ = g;
            *out++ = b;
        }
    }
    // Nearest, halves up; a sum of shares may land a hair outside 0..255.
    const auto channel = [](float v) { return std::clamp(int(v + 0.5f), 0, 255); };
    for (int q = rows.from; q < rows.to; ++q) {
        const Taps::Pixel& row = rows.pixels[std::size_t(q - rows.from)];
        if (row.count == 0)
            continue;
        QRgb* line = dst.Row(q) + columns.from;
        for (int p = 0; p < width; ++p) {
            if (columns.pixels[std::size_t(p)].count == 0)
                continue;
            float r = 0, g = 0, b = 0;
            for (int j = 0; j < row.count; ++j) {
                const std::size_t at = std::size_t(row.first + j) * std::size_t(width) + std::size_t(p);
                const float* in = across.data() + at * 3;
                const float w = rows.weights[row.weights + std::size_t(j)];
                r += w * in[0];
                g += w * in[1];
                b += w * in[2];
            }
            line[p] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return true;
}

} // namespace platform
