#include "platform/DibRows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define PLATFORM_DIB_AVX2 1   // compiled for AVX2 on its own, taken when the processor has it
#endif

namespace platform {

namespace {

bool IsSupported(const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    // 24-bit uncompressed bottom-up only: the one kind the button's rows are.
    return header.biSize >= 40 && header.biWidth > 0 && header.biHeight > 0 && header.biPlanes == 1
        && header.biBitCount == 24 && header.biCompression == 0 && colourUse == DIB_RGB_COLORS;
}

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
#if defined(__SSE2__)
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
    if (i < count && count >= 6) {   // the last four pixels again, from the row's last sixteen bytes
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * count - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + count - 4), FourPixels(_mm_srli_si128(bytes, 4)));
        return;
    }
    CopyScalar(dst, src, i, count);
}
#endif

#if defined(PLATFORM_DIB_AVX2)
// The same with one byte shuffle for four pixels, eight pixels a round.
__attribute__((target("avx2"))) void CopyEightAtATime(QRgb* dst, const std::uint8_t* src, std::int64_t count,
                                                       std::int64_t readable)
{
    constexpr char kNone = -1;   // a zero byte, covered by the alpha
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, kNone, 3, 4, 5, kNone, 6, 7, 8, kNone, 9, 10, 11, kNone,  //
                                            0, 1, 2, kNone, 3, 4, 5, kNone, 6, 7, 8, kNone, 9, 10, 11, kNone);
    const __m128i spreadLast = _mm_setr_epi8(4, 5, 6, kNone, 7, 8, 9, kNone, 10, 11, 12, kNone, 13, 14, 15, kNone);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    std::int64_t i = 0;
    for (; i + 8 <= count && 3 * i + 28 <= readable; i += 8) {
        const __m256i bytes =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(src + 3 * i + 12), reinterpret_cast<const __m128i*>(src + 3 * i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_or_si256(_mm256_shuffle_epi8(bytes, spread), opaque));
    }
    for (; i + 4 <= count && 3 * i + 16 <= readable; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_shuffle_epi8(bytes, _mm256_castsi256_si128(spread)),
                                                                            _mm256_castsi256_si128(opaque)));
    }
    if (i < count && count >= 6) {   // the last four pixels again, from the row's last sixteen bytes
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * count - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + count - 4),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, spreadLast), _mm256_castsi256_si128(opaque)));
        return;
    }
    CopyScalar(dst, src, i, count);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

BgrCopyPath Widest()
{
#if defined(PLATFORM_DIB_AVX2)
    if (HasAvx2())
        return BgrCopyPath::EightPixels;
#endif
#if defined(__SSE2__)
    return BgrCopyPath::FourPixels;
#else
    return BgrCopyPath::OnePixel;
#endif
}

// count pixels stored blue, green, red to 0xffRRGGBB, the widest way there is.
void CopyBgrPixels(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    static const BgrCopyPath widest = Widest();
    CopyBgrPixelsVia(widest, dst, src, count, readable);
}

} // namespace

bool CopyBgrPixelsVia(BgrCopyPath path, QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    switch (path) {
    case BgrCopyPath::OnePixel:
        CopyScalar(dst, src, 0, count);
        return true;
    case BgrCopyPath::FourPixels:
#if defined(__SSE2__)
        CopyFourAtATime(dst, src, count, readable);
        return true;
#else
        return false;
#endif
    case BgrCopyPath::EightPixels:
#if defined(PLATFORM_DIB_AVX2)
        if (!HasAvx2())
            return false;
        CopyEightAtATime(dst, src, count, readable);
        return true;
#else
        return false;
#endif
    }
    return false;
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

// Source coordinates are those of a bottom-up bitmap: (xSrc, ySrc) is measured from
// its lower-left corner, and bits holds scan lines startScan .. startScan+lines-1,
// the lowest first, each DibStride(biWidth) bytes. Source row ySrc+j lands on target
// row yDest + height-1-j, so the picture is upright on the target.
int SetDIBitsToDevice(const Pixels& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc,
                      int ySrc, std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    if (!IsSupported(header, colourUse))
        return 0;
    const std::int64_t stride = DibStride(header.biWidth);
    // Whole strides for every line asked for, or nothing: never read past the buffer.
    if (std::int64_t(bits.size()) < stride * std::int64_t(lines))
        return 0;
    // The band of source rows that is both asked for and present in bits.
    const std::int64_t rowFrom = std::max<std::int64_t>({ySrc, startScan, 0});
    const std::int64_t rowTo =
        std::min<std::int64_t>({std::int64_t(ySrc) + height, std::int64_t(startScan) + lines, header.biHeight});
    // Columns present in the source, then clipped to the target.
    std::int64_t colFrom = std::max<std::int64_t>(xSrc, 0);
    std::int64_t colTo = std::min<std::int64_t>(std::int64_t(xSrc) + width, header.biWidth);
    colFrom = std::max<std::int64_t>(colFrom, std::int64_t(xSrc) - xDest);
    colTo = std::min<std::int64_t>(colTo, std::int64_t(xSrc) - xDest + target.Width());
    if (colFrom >= colTo)
        return 0;
    int copied = 0;
    for (std::int64_t row = rowFrom; row < rowTo; ++row) {
        const std::int64_t y = std::int64_t(yDest) + (std::int64_t(height) - 1 - (row - ySrc));
        if (y < 0 || y >= target.Height())
            continue;
        const std::int64_t offset = (row - startScan) * stride + colFrom * 3;
        CopyBgrPixels(target.Row(int(y)) + (std::int64_t(xDest) + colFrom - xSrc), bits.data() + offset,
                      colTo - colFrom, std::int64_t(bits.size()) - offset);
        ++copied;
    }
    return copied;
}

} // namespace platform
