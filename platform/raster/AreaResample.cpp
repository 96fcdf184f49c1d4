#include "platform/raster/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/CpuFeatures.h"
#include "platform/raster/RasterTarget.h"

namespace platform {

namespace {

// Shares in 256ths: a channel times its share fits 16 bits, so the channels of a
// pixel are weighed side by side, in the halves of a 32-bit word or the 16-bit lanes
// of an SSE2 register.
constexpr int kWhole = 256;

// The source pixels that make up each target pixel along one axis, with their
// shares of it, which add up to kWhole exactly: a flat colour stays exact. A target
// pixel the source covers only in part (at the source's edges) takes the average
// of the covered part: its shares are of that part. Every target pixel has the same
// number of shares (`width`), padded with zeros, so that the loops over them run a
// fixed count; a pixel the source does not reach has none (`reached` 0).
struct Taps {
    int width = 0;                       // shares a target pixel
    std::vector<int> first;              // per target pixel: its first source pixel
    std::vector<std::uint8_t> reached;   // per target pixel
    std::vector<std::uint32_t> shares;   // width per target pixel
    int from = 0, to = 0;                // target pixels the source reaches
    int low = 0, high = 0;               // source pixels low .. high-1 are read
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
    // A target pixel spans 1/scale source pixels, so it touches at most one more.
    taps.width = std::min(sourceSize, int(std::ceil(1 / scale)) + 1);
    const std::size_t count = std::size_t(taps.to - taps.from);
    taps.first.assign(count, 0);
    taps.reached.assign(count, 0);
    taps.shares.assign(count * std::size_t(taps.width), 0);
    taps.low = sourceSize;
    for (int p = taps.from; p < taps.to; ++p) {
        // The target pixel [p, p + 1) in source coordinates, cut to the source.
        const double a = std::max(0.0, (p - origin) / scale);
        const double b = std::min(double(sourceSize), (p + 1 - origin) / scale);
        if (!(a < b))
            continue;
        const std::size_t k = std::size_t(p - taps.from);
        // The window of width source pixels, moved left where it would pass the end.
        const int first = std::min(int(std::floor(a)), sourceSize - taps.width);
        std::uint32_t* shares = taps.shares.data() + k * std::size_t(taps.width);
        int total = 0, largest = 0;
        for (int i = 0; i < taps.width; ++i) {
            const double from = first + i, to = from + 1;
            const double part = std::max(0.0, std::min(b, to) - std::max(a, from)) / (b - a);
            shares[i] = std::uint32_t(part * kWhole + 0.5);   // nearest, halves up
            total += int(shares[i]);
            if (shares[i] > shares[largest])
                largest = i;
        }
        // The largest share takes what rounding left over or took.
        shares[largest] = std::uint32_t(int(shares[largest]) + kWhole - total);
        taps.first[k] = first;
        taps.reached[k] = 1;
        taps.low = std::min(taps.low, first);
        taps.high = std::max(taps.high, first + taps.width);
    }
    return taps;
}

// The weighed sum of count pixels `step` apart, each channel rounded to nearest.
inline QRgb Weigh(const QRgb* pixels, std::ptrdiff_t step, const std::uint32_t* shares, int count)
{
    std::uint32_t redBlue = 0x00800080u, alphaGreen = 0x00800080u;   // halves, for the rounding
    for (int i = 0; i < count; ++i) {
        const QRgb c = pixels[i * step];
        redBlue += (c & 0x00ff00ffu) * shares[i];
        alphaGreen += ((c >> 8) & 0x00ff00ffu) * shares[i];
    }
    return ((redBlue >> 8) & 0x00ff00ffu) | (alphaGreen & 0xff00ff00u);
}

// Down: count source rows weighed into one row of span pixels.
void WeighRows(QRgb* out, const QRgb* const* in, const std::uint32_t* shares, int count, int span)
{
    int x = 0;
#if defined(PLATFORM_HAVE_SSE2)
    // Four pixels a round, their channels as 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    if (count == 3) {
        const __m128i s0 = _mm_set1_epi16(short(shares[0])), s1 = _mm_set1_epi16(short(shares[1]));
        const __m128i s2 = _mm_set1_epi16(short(shares[2]));
        for (; x + 4 <= span; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[0] + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[1] + x));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[2] + x));
            const __m128i low = _mm_add_epi16(
                _mm_add_epi16(half, _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), s0)),
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), s1),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(c, zero), s2)));
            const __m128i high = _mm_add_epi16(
                _mm_add_epi16(half, _mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), s0)),
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), s1),
                              _mm_mullo_epi16(_mm_unpackhi_epi8(c, zero), s2)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8)));
        }
    }
    for (; x + 4 <= span; x += 4) {
        __m128i low = half, high = half;
        for (int j = 0; j < count; ++j) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[j] + x));
            const __m128i share = _mm_set1_epi16(short(shares[j]));
            low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), share));
            high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), share));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8)));
    }
#endif
    for (; x < span; ++x) {
        std::uint32_t redBlue = 0x00800080u, alphaGreen = 0x00800080u;
        for (int j = 0; j < count; ++j) {
            const QRgb c = in[j][x];
            redBlue += (c & 0x00ff00ffu) * shares[j];
            alphaGreen += ((c >> 8) & 0x00ff00ffu) * shares[j];
        }
        out[x] = ((redBlue >> 8) & 0x00ff00ffu) | (alphaGreen & 0xff00ff00u);
    }
}

// The shares of three-pixel columns as 16-bit lanes, sixteen a column: the first
// two pixels' four channels each, then the third's and none for a fourth pixel read
// with it.
std::vector<std::int16_t> LaneShares(const Taps& columns)
{
    std::vector<std::int16_t> lanes;
    if (columns.width != 3)
        return lanes;
    lanes.reserve(columns.first.size() * 16);
    for (std::size_t k = 0; k < columns.first.size(); ++k) {
        const std::uint32_t* s = columns.shares.data() + k * 3;
        for (int pixel : {0, 1, 2, 3})
            lanes.insert(lanes.end(), 4, pixel < 3 ? std::int16_t(s[pixel]) : std::int16_t(0));
    }
    return lanes;
}

// Across: each target pixel of a row weighed from the row `in` (source columns from
// columns.low; readable one pixel past its end).
void WeighColumns(QRgb* line, const QRgb* in, const Taps& columns, const std::int16_t* lanes)
{
    const int width = columns.to - columns.from;
#if defined(PLATFORM_HAVE_SSE2)
    if (columns.width == 3) {
        // The three pixels read as four: one load, two multiplies and a fold a pixel.
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(128);
        const std::int16_t* shares = lanes;
        for (int p = 0; p < width; ++p, shares += 16) {
            if (!columns.reached[std::size_t(p)])
                continue;
            const __m128i four =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + (columns.first[std::size_t(p)] - columns.low)));
            const __m128i firstTwo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shares));
            const __m128i lastTwo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shares + 8));
            __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), firstTwo),
                                        _mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), lastTwo));
            sum = _mm_add_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), half);
            line[p] = QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero))) | 0xff000000u;
        }
        return;
    }
#endif
    (void)lanes;
    const std::uint32_t* s = columns.shares.data();
    for (int p = 0; p < width; ++p, s += columns.width) {
        if (columns.reached[std::size_t(p)])
            line[p] = Weigh(in + (columns.first[std::size_t(p)] - columns.low), 1, s, columns.width) | 0xff000000u;
    }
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
    if (columns.low >= columns.high || rows.low >= rows.high)
        return true;   // the source reaches no target pixel
    const Pixels dst(target);
    const ConstPixels src(source);
    // Down first, a wide loop over whole rows; then across that row. Each pass
    // rounds to whole channel values.
    const int span = columns.high - columns.low;
    std::vector<QRgb> down(static_cast<std::size_t>(span) + 1);   // one more for the four-pixel reads
    std::vector<const QRgb*> in(static_cast<std::size_t>(rows.width));
    const std::vector<std::int16_t> lanes = LaneShares(columns);
    for (int q = rows.from; q < rows.to; ++q) {
        const std::size_t k = std::size_t(q - rows.from);
        if (!rows.reached[k])
            continue;
        for (int j = 0; j < rows.width; ++j)
            in[std::size_t(j)] = src.Row(rows.first[k] + j) + columns.low;
        WeighRows(down.data(), in.data(), rows.shares.data() + k * std::size_t(rows.width), rows.width, span);
        WeighColumns(dst.Row(q) + columns.from, down.data(), columns, lanes.data());
    }
    return true;
}

} // namespace platform
