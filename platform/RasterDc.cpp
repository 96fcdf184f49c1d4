/*
 * Turns each drawing call on a device handle into the same call on the image behind it. ImageOf
 * finds that image; a handle without one draws nothing and reports false, or 0 from
 * SetDIBitsToDevice.
 */
#include "platform/Raster.h"

namespace platform {

bool GradientFill(Hdc dc, std::span<const TriVertex> vertices, std::span<const GradientRect> rects, std::uint32_t mode)
{
    QImage* target = ImageOf(dc);
    return target && GradientFill(*target, vertices, rects, mode);
}

void RoundRect(Hdc dc, int left, int top, int right, int bottom, int width, int height, ColourValue pen)
{
    // RoundRect returns nothing, so a handle without an image is skipped with no sign of failure.
    if (QImage* target = ImageOf(dc))
        RoundRect(*target, left, top, right, bottom, width, height, pen);
}

int SetDIBitsToDevice(Hdc dc, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc, int ySrc,
                      std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse)
{
    QImage* target = ImageOf(dc);
    // The result comes straight from the image overload; 0 stands only for the case where the
    // handle has no image.
    return target ? SetDIBitsToDevice(*target, xDest, yDest, width, height, xSrc, ySrc, startScan, lines, bits, header,
                                      colourUse)
                  : 0;
}

bool TransparentBlt(Hdc dest, int xDest, int yDest, int width, int height, Hdc source, int xSrc, int ySrc,
                    int widthSrc, int heightSrc, ColourValue key)
{
    QImage* target = ImageOf(dest);
    const QImage* from = ImageOf(source);
    // Both handles need an image; if either lacks one, nothing is copied and the result is false.
    return target && from
        && TransparentBlt(*target, xDest, yDest, width, height, *from, xSrc, ySrc, widthSrc, heightSrc, key);
}

} // namespace platform
