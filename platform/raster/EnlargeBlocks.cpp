#include "platform/raster/Raster.h"

#include <algorithm>
#include <cstring>

#include "platform/base/CpuFeatures.h"
#include "platform/raster/RasterTarget.h"

namespace platform {

namespace {

// count source pixels, each written factor times: the factor fixed at compile time
// for the usual densities, so that the inner loop unrolls.
template <int kFactor>
void WidenRow(QRgb* out, const QRgb* in, std::int64_t count)
{
    for (std::int64_t x = 0; x < count; ++x, out += kFactor) {
        const QRgb pixel = in[x] | 0xff000000u;
        for (int i = 0; i < kFactor; ++i)
            out[i] = pixel;
    }
}

#if defined(PLATFORM_HAVE_SSE2)
// Density 2, the usual dense screen: four pixels in, eight out, a round.
void WidenRowTwice(QRgb* out, const QRgb* in, std::int64_t count)
{
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    std::int64_t x = 0;
    for (; x + 4 <= count; x += 4, out += 8) {
        const __m128i four = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(four, four));
    }
    WidenRow<2>(out, in + x, count - x);
}
#endif

void WidenRow(QRgb* out, const QRgb* in, std::int64_t count, int factor)
{
    switch (factor) {
    case 2:
#if defined(PLATFORM_HAVE_SSE2)
        return WidenRowTwice(out, in, count);
#else
        return WidenRow<2>(out, in, count);
#endif
    case 3:
        return WidenRow<3>(out, in, count);
    case 4:
        return WidenRow<4>(out, in, count);
    default:
        for (std::int64_t x = 0; x < count; ++x, out += factor)
            std::fill(out, out + factor, in[x] | 0xff000000u);
    }
}

} // namespace

// One target row is built from its source row, then copied to the other rows of
// its block: a dense face is a few hundred rows of a few hundred pixels.
bool EnlargeBlocks(QImage& target, const QImage& source, int factor)
{
    if (factor < 1 || !IsRasterTarget(target) || !IsRasterTarget(source))
        return false;
    // Drawing an image onto itself: read from a copy taken first.
    const QImage from = source.constBits() == target.constBits() ? source.copy() : source;
    const ConstPixels src(from);
    const Pixels dst(target);
    // Whole blocks, then the part of a block the target's right or bottom edge cuts.
    const std::int64_t whole = std::min<std::int64_t>(src.Width(), dst.Width() / factor);
    const std::int64_t partWidth = whole < src.Width() ? dst.Width() - whole * factor : 0;
    const std::int64_t width = whole * factor + partWidth;
    const std::int64_t rows = std::min<std::int64_t>(src.Height(), (std::int64_t(dst.Height()) + factor - 1) / factor);
    for (std::int64_t y = 0; y < rows; ++y) {
        const QRgb* in = src.Row(int(y));
        const std::int64_t top = y * factor;
        QRgb* first = dst.Row(int(top));
        WidenRow(first, in, whole, factor);
        std::fill(first + whole * factor, first + width, in[whole < src.Width() ? whole : 0] | 0xff000000u);
        const std::int64_t bottom = std::min<std::int64_t>(top + factor, dst.Height());
        for (std::int64_t row = top + 1; row < bottom; ++row)
            std::memcpy(dst.Row(int(row)), first, std::size_t(width) * sizeof(QRgb));
    }
    return true;
}

} // namespace platform
