#pragma once

#include <cstdint>

#include <QtGui/qrgb.h>

namespace platform {

// A colour value: red in the low byte, green in the second, blue in the third
// (r + 256·g + 65536·b). Drawing reads only the low three bytes; a value with the
// top bit set (a system colour) is not translated.
using ColourValue = std::int32_t;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr ColourValue Value() const { return r | (g << 8) | (b << 16); }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr ColourValue RGB(int r, int g, int b) { return Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}.Value(); }

// Pixels of our images are QImage::Format_RGB32 (0xffRRGGBB).
constexpr QRgb ToPixel(ColourValue c)
{
    return 0xff000000u | (std::uint32_t(c & 0xff) << 16) | (std::uint32_t(c & 0xff00)) | (std::uint32_t(c >> 16) & 0xff);
}

constexpr ColourValue FromPixel(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

} // namespace platform
