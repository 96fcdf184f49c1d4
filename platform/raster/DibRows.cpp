#include "platform/raster/DibRows.h"

#include <algorithm>

#include "platform/base/CpuFeatures.h"

namespace platform {

namespace {

void CopyScalar(QRgb* dst, const std::uint8_t* src, std::int64_t from, std::int64_t count)
{
    for (std::int64_t i = from; i < count; ++i) {
        const std::uint8_t* p = src + 3 * i;
        dst[i] = qRgb(p[2], p[1], p[0]);   // stored blue, green, red
    }
}

// The wide copies read sixteen bytes for four pixels. Read as little-endian words,
// bytes 3k .. 3k+3 are pixel k with the next pixel's first byte on top, which the
// opaque alpha then covers. A row's last pixels are taken from the sixteen bytes
// that end with the row, so that nothing past 3·count bytes is read even when the
// buffer holds no more.
#if defined(PLATFORM_HAVE_SSE2)
inline __m128i FourPixels(__m128i bytes)   // bytes 0 .. 11 hold the four pixels
{
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    const __m128i first = _mm_unpacklo_epi32(bytes, _mm_srli_si128(bytes, 3));                       // 0, 1
    const __m128i second = _mm_unpacklo_epi32(_mm_srli_si128(bytes, 6), _mm_srli_si128(bytes, 9));   // 2, 3
    return _mm_or_si128(_mm_unpacklo_epi64(first, second), opaque);
}

void CopyFourAtATime(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    std::int64_t i = 0;
    for (; i + 4 <= count && 3 * i + 16 <= readable; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), FourPixels(bytes));
    }
    if (i >= count || count < 6) {   // done, or too short for sixteen bytes that end with the row
        CopyScalar(dst, src, i, count);
        return;
    }
    CopyScalar(dst, src, i, count - 4);   // a pixel the rounds could not reach without reading too far
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * count - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + count - 4), FourPixels(_mm_srli_si128(bytes, 4)));
}
#endif

#if defined(PLATFORM_HAVE_AVX2_PATH)
// Eight pixels from the 28 bytes at from: two sixteen-byte halves, four pixels each.
PLATFORM_AVX2 inline __m256i EightPixels(const std::uint8_t* from, __m256i shuffle, __m256i opaque)
{
    const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(from + 12),
                                              reinterpret_cast<const __m128i*>(from));
    return _mm256_or_si256(_mm256_shuffle_epi8(bytes, shuffle), opaque);
}

// The same with one byte shuffle for four pixels, eight pixels a round; the row's
// last eight pixels come from its last 28 bytes, shifted by four.
PLATFORM_AVX2 void CopyEightAtATime(QRgb* dst, const std::uint8_t* src, std::int64_t count,
                                                       std::int64_t readable)
{
    if (count < 10) {   // too short for 28 bytes that end with the row
        CopyFourAtATime(dst, src, count, readable);
        return;
    }
    constexpr char kNone = -1;   // a zero byte, covered by the alpha
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, kNone, 3, 4, 5, kNone, 6, 7, 8, kNone, 9, 10, 11, kNone,  //
                                            0, 1, 2, kNone, 3, 4, 5, kNone, 6, 7, 8, kNone, 9, 10, 11, kNone);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    const __m256i spreadLast = _mm256_setr_epi8(4, 5, 6, kNone, 7, 8, 9, kNone, 10, 11, 12, kNone, 13, 14, 15, kNone,
                                                4, 5, 6, kNone, 7, 8, 9, kNone, 10, 11, 12, kNone, 13, 14, 15, kNone);
    // A round at i reads 3i + 28 bytes; readable ≥ 3·count ≥ 30.
    const std::int64_t lastStart = (readable - 28) / 3;
    std::int64_t i = 0;
    for (; i + 8 < count && i <= lastStart; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), EightPixels(src + 3 * i, spread, opaque));
    CopyScalar(dst, src, i, count - 8);   // a pixel the rounds could not reach without reading too far
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + count - 8),
                        EightPixels(src + 3 * count - 28, spreadLast, opaque));
}
#endif

void CopyOneAtATime(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t)
{
    CopyScalar(dst, src, 0, count);
}

using Copy = void (*)(QRgb*, const std::uint8_t*, std::int64_t, std::int64_t);

// The copy of a path; none when the processor lacks it.
Copy CopyOf(BgrCopyPath path)
{
    if (!Runs(path))
        return nullptr;
    switch (path) {
    case BgrCopyPath::OnePixel:
        return &CopyOneAtATime;
    case BgrCopyPath::FourPixels:
#if defined(PLATFORM_HAVE_SSE2)
        return &CopyFourAtATime;
#else
        break;
#endif
    case BgrCopyPath::EightPixels:
#if defined(PLATFORM_HAVE_AVX2_PATH)
        return &CopyEightAtATime;
#else
        break;
#endif
    }
    return nullptr;
}

} // namespace

void CopyBgrPixels(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    static const Copy widest = CopyOf(WidestPath());
    widest(dst, src, count, readable);
}

bool CopyBgrPixelsVia(BgrCopyPath path, QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    const Copy copy = CopyOf(path);
    if (copy)
        copy(dst, src, count, readable);
    return copy != nullptr;
}

int SetDIBitsToDevice(QImage& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc,
                      int ySrc, std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    if (!IsRasterTarget(target))
        return 0;
    return SetDIBitsToDevice(Pixels(target), xDest, yDest, width, height, xSrc, ySrc, startScan, lines, bits, header,
                             colourUse);
}

} // namespace platform
