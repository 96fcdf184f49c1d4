#pragma once

#include <QtGui/QImage>

#include "platform/Colour.h"

// Small fixtures for the drawing tests: images pre-filled with a sentinel colour,
// so that any pixel a primitive leaves alone stands out.
namespace drawtest {

constexpr platform::ColourValue kMagenta = platform::RGB(255, 0, 255);
constexpr platform::ColourValue kWhite = platform::RGB(255, 255, 255);

inline QImage Filled(int width, int height, platform::ColourValue colour = kMagenta)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(platform::ToPixel(colour));
    return image;
}

inline platform::ColourValue PixelAt(const QImage& image, int x, int y)
{
    return platform::FromPixel(image.pixel(x, y));
}

inline int CountOf(const QImage& image, platform::ColourValue colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += PixelAt(image, x, y) == colour ? 1 : 0;
    return count;
}

} // namespace drawtest
