#include "stylerbutton/draw/FourColourGradient.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "platform/DibRows.h"
#include "platform/Raster.h"
#include "platform/RasterTarget.h"
#include "stylerbutton/draw/Channels.h"
#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/RowRamp.h"

namespace styler {
namespace {

ColourTriple TripleOf(platform::ColourValue c)
{
    return {std::uint8_t(BlueOf(c)), std::uint8_t(GreenOf(c)), std::uint8_t(RedOf(c))};
}

bool Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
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

    // Clip to the target first: rows and columns outside it are never computed, so
    // a huge size costs no more than the pixels it can show.
    const std::int64_t x0 = std::max<std::int64_t>(Left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(Left) + Width, target->width());
    const std::int64_t y0 = std::max<std::int64_t>(Top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(Top) + Height, target->height());
    if (x0 >= x1 || y0 >= y1)
        return true;
    const auto shown = std::int32_t(x1 - x0);
    const std::int64_t firstColumn = x0 - Left;   // ramp index of the first pixel shown

    const ColourTriple topLeft = TripleOf(TopLeftColour), topRight = TripleOf(TopRightColour);
    const RampStep leftEdge = RampStepOf(Height, topLeft, TripleOf(BottomLeftColour));
    const RampStep rightEdge = RampStepOf(Height, topRight, TripleOf(BottomRightColour));

    platform::BitmapInfoHeader header;   // one bottom-up scan line of 24-bit pixels
    header.biWidth = shown;
    header.biHeight = 1;
    // A whole stride, not 3·Width bytes: the reader takes scan lines in multiples of
    // four bytes and must never run past the end of the buffer.
    std::vector<std::uint8_t> row(std::size_t(platform::DibStride(shown)), 0);

    // The target's rows, resolved once for all the rows copied to it.
    const platform::Pixels pixels(*target);
    const std::span<const std::uint8_t> bits(row);
    // Rows go in batches: first the ends and the step of every row of the batch,
    // whose divisions then overlap, then the pixels of each row. Row by row, each
    // row's fill would wait for its own divisions.
    constexpr std::int64_t kBatch = 32;
    struct RowEnds {
        ColourTriple start, end;
        RampStep step;
    };
    RowEnds rows[kBatch];
    bool filled = false;   // the row buffer holds the ramp of rows[...] of the row before
    ColourTriple filledStart, filledEnd;
    for (std::int64_t batchFrom = y0 - Top; batchFrom < y1 - Top; batchFrom += kBatch) {
        const std::int64_t count = std::min(kBatch, y1 - Top - batchFrom);
        for (std::int64_t j = 0; j < count; ++j) {
            RowEnds& ends = rows[j];
            ends.start = RampEntry(leftEdge, topLeft, batchFrom + j);
            ends.end = RampEntry(rightEdge, topRight, batchFrom + j);
            ends.step = RampStepOf(Width, ends.start, ends.end);
        }
        for (std::int64_t j = 0; j < count; ++j) {
            const RowEnds& ends = rows[j];
            // A row with the same two ends as the one before is the same row: a solid
            // or purely horizontal gradient computes its pixels once.
            if (!filled || ends.start != filledStart || ends.end != filledEnd) {
                FillRowRamp(row.data(), firstColumn, shown, ends.step, ends.start);
                filledStart = ends.start;
                filledEnd = ends.end;
                filled = true;
            }
            platform::SetDIBitsToDevice(pixels, int(x0), int(Top + batchFrom + j), std::uint32_t(shown), 1, 0, 0, 0,
                                        1, bits, header, platform::DIB_RGB_COLORS);
        }
    }
    return true;
}

} // namespace styler
