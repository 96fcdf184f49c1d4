#include "platform/DibRows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

bool IsSupported(const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    // 24-bit uncompressed bottom-up only: the one kind the button's rows are.
    return header.biSize >= 40 && header.biWidth > 0 && header.biHeight > 0 && header.biPlanes == 1
        && header.biBitCount == 24 && header.biCompression == 0 && colourUse == DIB_RGB_COLORS;
}

// count pixels stored blue, green, red to 0xffRRGGBB. readable: the bytes that may
// be read from src on, at least 3·count; nothing past them is touched.
void CopyBgrPixels(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable)
{
    std::int64_t i = 0;
#if defined(__SSE2__)
    // Four pixels from sixteen bytes (the last four belong to the next pixels): as
    // little-endian words, bytes 3k .. 3k+3 are pixel k with the next pixel's first
    // byte on top, which the opaque alpha then covers.
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= count && 3 * i + 16 <= readable; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
        const __m128i first = _mm_unpacklo_epi32(bytes, _mm_srli_si128(bytes, 3));                       // 0, 1
        const __m128i second = _mm_unpacklo_epi32(_mm_srli_si128(bytes, 6), _mm_srli_si128(bytes, 9));   // 2, 3
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_unpacklo_epi64(first, second), opaque));
    }
#else
    (void)readable;
#endif
    for (; i < count; ++i) {
        const std::uint8_t* p = src + 3 * i;
        dst[i] = qRgb(p[2], p[1], p[0]);
    }
}

} // namespace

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
