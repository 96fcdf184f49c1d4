#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "platform/base/Colour.h"

// Tiny fixtures for the drawing tests, pre-filled with a sentinel colour so that any
// pixel a primitive leaves alone stands out, and one-line pixel probes.
namespace probe {

constexpr platform::ColourValue kSentinel = platform::RGB(255, 0, 255);
constexpr platform::ColourValue kMagenta = kSentinel;
constexpr platform::ColourValue kWhite = platform::RGB(255, 255, 255);

inline QImage Filled(int width, int height, platform::ColourValue colour = kSentinel)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(platform::ToPixel(colour));
    return image;
}

inline QImage Fixture(int width = 12, int height = 8, platform::ColourValue fill = kSentinel)
{
    return Filled(width, height, fill);
}

inline platform::ColourValue PixelAt(const QImage& image, int x, int y)
{
    return platform::FromPixel(image.pixel(x, y));
}

// The same probe as Qt's colour, for tests that compare with QColor values.
inline QColor ColorAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// How many pixels are colour.
inline int CountOf(const QImage& image, platform::ColourValue colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) == colour;
    return n;
}

// How many pixels differ from colour.
inline int CountOther(const QImage& image, platform::ColourValue colour)
{
    return image.width() * image.height() - CountOf(image, colour);
}

} // namespace probe
