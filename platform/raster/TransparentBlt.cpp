/*
 * Copies a rectangle from one 32-bit image to another pixel for pixel, leaving the target pixel
 * alone wherever the source pixel matches the key colour. Source and target are clipped together,
 * so only offsets that fall inside both images are copied.
 */
#include "platform/raster/Raster.h"

#include <algorithm>

#include "platform/raster/RasterTarget.h"

namespace platform {

bool TransparentBlt(QImage& target, int xDest, int yDest, int width, int height, const QImage& source, int xSrc,
                    int ySrc, int widthSrc, int heightSrc, ColourValue key)
{
    // Negative sizes fail as well; zero sizes pass and copy nothing.
    if (width != widthSrc || height != heightSrc || width < 0 || height < 0)
        return false;   // stretching is not supported
    if (!IsRasterTarget(target) || !IsRasterTarget(source))
        return false;
    // Drawing an image onto itself: read from a copy taken first.
    const QImage from = source.constBits() == target.constBits() ? source.copy() : source;
    // Offsets (relative to the copy's top-left) that are inside both images.
    const std::int64_t dx0 = std::max<std::int64_t>({0, -std::int64_t(xSrc), -std::int64_t(xDest)});
    const std::int64_t dy0 = std::max<std::int64_t>({0, -std::int64_t(ySrc), -std::int64_t(yDest)});
    // Example: width 10, a source 6 wide with xSrc 2 and a target 100 wide with xDest 95 give dx1
    // = min(10, 4, 5) = 4; when dx1 ≤ dx0 the loops copy nothing.
    const std::int64_t dx1 = std::min<std::int64_t>(
        {width, std::int64_t(from.width()) - xSrc, std::int64_t(target.width()) - xDest});
    const std::int64_t dy1 = std::min<std::int64_t>(
        {height, std::int64_t(from.height()) - ySrc, std::int64_t(target.height()) - yDest});
    // Alpha is masked off on both sides, so a pixel that differs from the key only in alpha is
    // still skipped, and every pixel written is made opaque.
    const QRgb keyRgb = ToPixel(key) & 0xffffff;
    const ConstPixels src0(from);
    const Pixels dst0(target);
    for (std::int64_t dy = dy0; dy < dy1; ++dy) {
        const QRgb* src = src0.Row(int(ySrc + dy)) + (xSrc + dx0);
        QRgb* dst = dst0.Row(int(yDest + dy)) + (xDest + dx0);
        for (std::int64_t n = dx1 - dx0; n > 0; --n, ++src, ++dst) {
            const QRgb p = *src & 0xffffff;
            if (p != keyRgb)
                *dst = 0xff000000u | p;
        }
    }
    return true;
}

} // namespace platform
