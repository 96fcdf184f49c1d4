#include "stylerbutton/draw/FourColourGradient.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "platform/raster/DibRows.h"
#include "platform/raster/Raster.h"
#include "platform/raster/RasterTarget.h"
#include "stylerbutton/draw/Channels.h"
#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/RowRamp.h"

namespace styler {
namespace {

ColourTriple TripleOf(platform::ColourValue c)
{
    return {std::uint8_t(BlueOf(c)), std::uint8_t(GreenOf(c)), std::uint8_t(RedOf(c))};
}

// Rows up to this many bytes (1364 pixels) use a buffer on the stack.
constexpr std::size_t kStackRowBytes = 4096;

// Rows whose edge-ramp entries are filled at a time.
constexpr std::int64_t kRowsAtOnce = 64;

bool Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The two edge ramps, top to bottom over Height steps.
struct Edges {
    ColourTriple topLeft, topRight;
    RampStep left, right;
};

// The visible part of the area: columns x0 .. x0 + shown − 1, which are entries
// firstColumn .. of every row ramp, and rows y0 .. y1 − 1 of the target.
struct Shown {
    std::int64_t x0, firstColumn, y0, y1;
    std::int32_t shown;
};

// Rows y0 .. y1 − 1, each ramped over Width steps between its two edge entries
// into the row buffer and copied with one SetDIBitsToDevice. bits is the whole
// buffer (a stride), row its first byte.
void DrawRows(const platform::Pixels& pixels, std::int32_t Top, std::int32_t Width, const Edges& edges, const Shown& at,
              std::uint8_t* row, std::span<const std::uint8_t> bits)
{
    platform::BitmapInfoHeader header;   // one bottom-up scan line of 24-bit pixels
    header.biWidth = at.shown;
    header.biHeight = 1;
    bool filled = false;   // the buffer holds the ramp of filledStart .. filledEnd
    ColourTriple filledStart, filledEnd;
    for (std::int64_t from = at.y0 - Top; from < at.y1 - Top; from += kRowsAtOnce) {
        // The edge ramps' entries for these rows, both filled as one row ramp each.
        const auto rows = std::int32_t(std::min<std::int64_t>(kRowsAtOnce, at.y1 - Top - from));
        ColourTriple lefts[kRowsAtOnce], rights[kRowsAtOnce];
        FillRowRamp(reinterpret_cast<std::uint8_t*>(lefts), from, rows, edges.left, edges.topLeft);
        FillRowRamp(reinterpret_cast<std::uint8_t*>(rights), from, rows, edges.right, edges.topRight);
        RampStep nextStep = RowStepOf(Width, lefts[0], rights[0]);
        for (std::int32_t j = 0; j < rows; ++j) {
            const RampStep step = nextStep;
            // The next row's division starts before this row's pixels, so that its
            // result is ready by the time it is needed.
            if (j + 1 < rows)
                nextStep = RowStepOf(Width, lefts[j + 1], rights[j + 1]);
            // A row with the same two ends as the one before is the same row: a solid
            // or purely horizontal gradient computes its pixels once.
            if (!filled || lefts[j] != filledStart || rights[j] != filledEnd) {
                FillRowRamp(row, at.firstColumn, at.shown, step, lefts[j]);
                filledStart = lefts[j];
                filledEnd = rights[j];
                filled = true;
            }
            platform::SetDIBitsToDevice(pixels, int(at.x0), int(Top + from + j), std::uint32_t(at.shown), 1, 0, 0, 0,
                                        1, bits, header, platform::DIB_RGB_COLORS);
        }
    }
}

} // namespace

bool GradientFourColour(QImage* target, std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                        platform::ColourValue TopLeftColour, platform::ColourValue TopRightColour,
                        platform::ColourValue BottomLeftColour, platform::ColourValue BottomRightColour)
{
    return GradientFourColour(target, Left, Top, Width, Height, TopLeftColour, TopRightColour, BottomLeftColour,
                              BottomRightColour, nullptr);
}

bool GradientFourColour(QImage* target, std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                        platform::ColourValue TopLeftColour, platform::ColourValue TopRightColour,
                        platform::ColourValue BottomLeftColour, platform::ColourValue BottomRightColour,
                        QString* error)
{
    if (Height < 0)
        return Fail(error, QStringLiteral("four-corner gradient: Height %1 is below 0").arg(Height));
    if (Width < 1)
        return Fail(error, QStringLiteral("four-corner gradient: Width %1 is below 1").arg(Width));
    if (3 * std::int64_t(Width) > std::numeric_limits<std::int32_t>::max())
        return Fail(error, QStringLiteral("four-corner gradient: Width %1 overflows a row of 3·Width bytes").arg(Width));
    if (Height == 0 || target == nullptr || !platform::IsRasterTarget(*target))
        return true;

    // The target's rows, resolved once for all the rows copied to it. Clip to the
    // target first: rows and columns outside it are never computed, so a huge size
    // costs no more than the pixels it can show.
    const platform::Pixels pixels(*target);
    const std::int64_t x0 = std::max<std::int64_t>(Left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(Left) + Width, pixels.Width());
    const std::int64_t y0 = std::max<std::int64_t>(Top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(Top) + Height, pixels.Height());
    if (x0 >= x1 || y0 >= y1)
        return true;
    const auto shown = std::int32_t(x1 - x0);
    const std::int64_t firstColumn = x0 - Left;   // ramp index of the first pixel shown

    Edges edges;
    edges.topLeft = TripleOf(TopLeftColour);
    edges.topRight = TripleOf(TopRightColour);
    edges.left = RampStepOf(Height, edges.topLeft, TripleOf(BottomLeftColour));
    edges.right = RampStepOf(Height, edges.topRight, TripleOf(BottomRightColour));

    // A whole stride, not 3·Width bytes: the reader takes scan lines in multiples of
    // four bytes and must never run past the end of the buffer. On the stack for
    // the rows of any usual control; the pixels are all written before each copy,
    // the padding is zeroed once.
    const auto stride = std::size_t(platform::DibStride(shown));
    std::array<std::uint8_t, kStackRowBytes> stackRow;
    std::vector<std::uint8_t> heapRow;
    if (stride > stackRow.size())
        heapRow.resize(stride);
    std::uint8_t* const row = heapRow.empty() ? stackRow.data() : heapRow.data();
    std::fill(row + 3 * std::size_t(shown), row + stride, std::uint8_t(0));

    DrawRows(pixels, Top, Width, edges, {x0, firstColumn, y0, y1, shown}, row,
             std::span<const std::uint8_t>(row, stride));
    return true;
}

} // namespace styler
