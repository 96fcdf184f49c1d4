#pragma once

#include <QtGui/QImage>

#include "platform/Colour.h"

// Tiny fixtures pre-filled with a sentinel, so that any pixel left untouched stands out.
namespace probe {

constexpr platform::ColourValue kSentinel = platform::RGB(255, 0, 255);

inline QImage Fixture(int width = 12, int height = 8, platform::ColourValue fill = kSentinel)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(platform::ToPixel(fill));
    return image;
}

inline platform::ColourValue PixelAt(const QImage& image, int x, int y)
{
    return platform::FromPixel(image.pixel(x, y));
}

// How many pixels differ from colour.
inline int CountOther(const QImage& image, platform::ColourValue colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) != colour;
    return n;
}

} // namespace probe
