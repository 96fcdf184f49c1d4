#pragma once

#include <cstdint>
#include <span>

#include <QtGui/QImage>
#include <QtGui/QRegion>

#include "platform/base/Colour.h"

// Our own small raster layer: the handful of desktop drawing calls the button is
// built on, as free functions over an RGB32 image. Every call clips to its target
// and never reads or writes outside the buffers it is given.
namespace platform {

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline void SetRect(Rect& rect, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    rect = {left, top, right, bottom};
}

// A gradient vertex: colour channels in 16 bits (channel × 256), declared signed.
struct TriVertex {
    std::int32_t x = 0, y = 0;
    std::int16_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
struct GradientRect {
    std::uint32_t UpperLeft = 0, LowerRight = 1;
};
enum : std::uint32_t { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1 };

// Fills each rectangle from its upper-left to its lower-right vertex, right column
// and bottom row excluded: mode H blends left edge → right edge, mode V top → bottom.
// An empty or inverted rectangle draws nothing. False for an unknown mode or index.
bool GradientFill(QImage& target, std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                  std::uint32_t mode);

// One-pixel outline in pen, corners quarter-ellipses of width × height; the outline
// lies within left..right-1 and top..bottom-1; the interior is untouched.
void RoundRect(QImage& target, int left, int top, int right, int bottom, int width, int height, ColourValue pen);

// The region of a rounded rectangle, left..right-1 × top..bottom-1, corner ellipses
// width × height (below 2: square corners).
QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);

// A device-independent bitmap header (the fields the one-row copies use).
struct BitmapInfoHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;      // positive: bottom-up
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;   // BI_RGB
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0, biClrImportant = 0;
};
enum : std::uint32_t { DIB_RGB_COLORS = 0 };

// Bytes of one 24-bit scan line as a reader takes them: whole multiples of four.
constexpr std::int64_t DibStride(std::int64_t width) { return (width * 3 + 3) / 4 * 4; }

// Copies scan lines of a 24-bit (blue, green, red) bottom-up bitmap to the target.
// Reads whole strides only: a bits buffer shorter than the lines it must hold copies
// nothing. Returns the number of lines copied.
int SetDIBitsToDevice(QImage& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc,
                      int ySrc, std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse);

// Copies source to the target with every source pixel made a factor × factor block,
// source pixel (x, y) at target (x·factor, y·factor): an enlargement without
// smoothing, so every colour stays exact. Clipped to the target; false for a
// factor below 1 or an image that is no 32-bit raster target.
bool EnlargeBlocks(QImage& target, const QImage& source, int factor);

// Resamples source onto target by area (a box filter): the source laid over the
// target with its top-left corner at origin (target pixels, fractions allowed) and
// each source pixel scale × scale target pixels (0 < scale ≤ 1) gives every target
// pixel it reaches the average colour of the part of the source on that pixel,
// weighted by area, so a stroke keeps its weight wherever it falls. Target pixels it
// does not reach keep their colour. False for a scale outside (0, 1] or an image
// that is no 32-bit raster target.
bool AreaResample(QImage& target, const QImage& source, double scale, QPointF origin);

// Copies source pixels to the target 1:1 (no stretching is supported: sizes must
// match), skipping every pixel whose colour equals key exactly; clipped on both sides.
bool TransparentBlt(QImage& target, int xDest, int yDest, int width, int height, const QImage& source, int xSrc,
                    int ySrc, int widthSrc, int heightSrc, ColourValue key);

} // namespace platform
