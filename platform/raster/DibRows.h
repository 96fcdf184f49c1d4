#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/base/CpuFeatures.h"
#include "platform/raster/Raster.h"
#include "platform/raster/RasterTarget.h"

namespace platform {

// Copies count pixels stored blue, green, red from src to dst as 0xffRRGGBB, the
// widest way the processor allows. Reads at most `readable` bytes from src
// (readable ≥ 3·count), and never more than 3·count when readable allows no more.
void CopyBgrPixels(QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable);

// The ways of CopyBgrPixels, so that tests can hold them against each other.
using BgrCopyPath = PixelPath;

// CopyBgrPixels through one given path; false, copying nothing, when the processor
// lacks it.
bool CopyBgrPixelsVia(BgrCopyPath path, QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable);

// 24-bit uncompressed bottom-up only: the one kind the button's rows are.
inline bool IsSupportedDib(const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    return header.biSize >= 40 && header.biWidth > 0 && header.biHeight > 0 && header.biPlanes == 1
        && header.biBitCount == 24 && header.biCompression == 0 && colourUse == DIB_RGB_COLORS;
}

// SetDIBitsToDevice onto rows resolved beforehand: for a caller that copies many
// single scan lines to the same image (the four-corner gradient sends one call per
// row), so that the image's own checks run once and not once per row. Every other
// check, and the result, are those of SetDIBitsToDevice on the image. Inline so
// that a caller's constant arguments (one line from the buffer's start) fold
// into its checks.
//
// Source coordinates are those of a bottom-up bitmap: (xSrc, ySrc) is measured from
// its lower-left corner, and bits holds scan lines startScan .. startScan+lines-1,
// the lowest first, each DibStride(biWidth) bytes. Source row ySrc+j lands on target
// row yDest + height-1-j, so the picture is upright on the target.
inline int SetDIBitsToDevice(const Pixels& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height,
                             int xSrc, int ySrc, std::uint32_t startScan, std::uint32_t lines,
                             std::span<const std::uint8_t> bits, const BitmapInfoHeader& header,
                             std::uint32_t colourUse)
{
    if (!IsSupportedDib(header, colourUse))
        return 0;
    const std::int64_t stride = DibStride(header.biWidth);
    // Whole strides for every line asked for, or nothing: never read past the buffer.
    if (std::int64_t(bits.size()) < stride * std::int64_t(lines))
        return 0;
    // The band of source rows that is both asked for and present in bits.
    const std::int64_t rowFrom = std::max<std::int64_t>(std::max<std::int64_t>(ySrc, startScan), 0);
    const std::int64_t rowTo = std::min<std::int64_t>(
        std::min<std::int64_t>(std::int64_t(ySrc) + height, std::int64_t(startScan) + lines), header.biHeight);
    // Columns present in the source, then clipped to the target.
    const std::int64_t colFrom = std::max<std::int64_t>(std::max<std::int64_t>(xSrc, 0), std::int64_t(xSrc) - xDest);
    const std::int64_t colTo = std::min<std::int64_t>(
        std::min<std::int64_t>(std::int64_t(xSrc) + width, header.biWidth), std::int64_t(xSrc) - xDest + target.Width());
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
