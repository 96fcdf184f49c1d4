#include "platform/Raster.h"

#include <algorithm>

#include "platform/RasterTarget.h"

namespace platform {

namespace {

bool IsSupported(const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    // 24-bit uncompressed bottom-up only: the one kind the button's rows are.
    return header.biSize >= 40 && header.biWidth > 0 && header.biHeight > 0 && header.biPlanes == 1
        && header.biBitCount == 24 && header.biCompression == 0 && colourUse == DIB_RGB_COLORS;
}

} // namespace

// Source coordinates are those of a bottom-up bitmap: (xSrc, ySrc) is measured from
// its lower-left corner, and bits holds scan lines startScan .. startScan+lines-1,
// the lowest first, each DibStride(biWidth) bytes. Source row ySrc+j lands on target
// row yDest + height-1-j, so the picture is upright on the target.
int SetDIBitsToDevice(QImage& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc,
                      int ySrc, std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    if (!IsSupported(header, colourUse) || !IsRasterTarget(target))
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
    colTo = std::min<std::int64_t>(colTo, std::int64_t(xSrc) - xDest + target.width());
    if (colFrom >= colTo)
        return 0;
    const Pixels pixels(target);
    int copied = 0;
    for (std::int64_t row = rowFrom; row < rowTo; ++row) {
        const std::int64_t y = std::int64_t(yDest) + (std::int64_t(height) - 1 - (row - ySrc));
        if (y < 0 || y >= pixels.Height())
            continue;
        const std::uint8_t* src = bits.data() + (row - startScan) * stride + colFrom * 3;
        QRgb* dst = pixels.Row(int(y)) + (std::int64_t(xDest) + colFrom - xSrc);
        for (std::int64_t col = colFrom; col < colTo; ++col, src += 3)
            *dst++ = qRgb(src[2], src[1], src[0]);   // stored blue, green, red
        ++copied;
    }
    return copied;
}

} // namespace platform
