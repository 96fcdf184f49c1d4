/*
 * Turns a rectangle and two colours into the two vertices and one rectangle entry that the
 * platform gradient fill takes, widening each colour channel to a vertex's 16-bit field.
 */
#include "stylerbutton/draw/GradientFillRect.h"

#include <cassert>
#include <span>

#include "stylerbutton/draw/Channels.h"
#include "stylerbutton/draw/LongToInteger.h"

namespace styler {
namespace {

// Example: channel 200 gives 51200, past 32767, so LongToInteger stores 51200 − 65536 = −14336,
// which keeps the bit pattern.
std::int16_t VertexChannel(std::int32_t channel)
{
    // channel × 256 lies in 0..65280, which always wraps into 16 bits.
    const std::optional<std::int16_t> field = LongToInteger(channel * 256);
    assert(field.has_value());
    return field.value_or(0);
}

} // namespace

platform::TriVertex MakeVertex(std::int32_t x, std::int32_t y, platform::ColourValue colour)
{
    platform::TriVertex vertex;
    vertex.x = x;
    vertex.y = y;
    vertex.Red = VertexChannel(RedOf(colour));
    vertex.Green = VertexChannel(GreenOf(colour));
    vertex.Blue = VertexChannel(BlueOf(colour));
    vertex.Alpha = 0;
    return vertex;
}

void GradientFillRect(QImage* target, const platform::Rect& WorkRect, std::uint32_t Mode,
                      platform::ColourValue Colour1, platform::ColourValue Colour2)
{
    if (target == nullptr)
        return;
    // The first vertex takes the top-left corner and Colour1, the second the bottom-right corner
    // and Colour2; the rectangle entry {0, 1} names them by their index.
    const platform::TriVertex vertices[2] = {MakeVertex(WorkRect.left, WorkRect.top, Colour1),
                                             MakeVertex(WorkRect.right, WorkRect.bottom, Colour2)};
    const platform::GradientRect rect{0, 1};
    // Whatever the platform makes of the rectangle is final; its result is ignored.
    (void)platform::GradientFill(*target, std::span<const platform::TriVertex>(vertices),
                                 std::span<const platform::GradientRect>(&rect, 1), Mode);
}

} // namespace styler
