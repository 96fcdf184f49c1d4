/*
 * Draws the dotted focus frame as four runs of black pixels, two apart, along lines inset from the
 * surface edges: top, left, bottom, then right.
 */
#include "stylerbutton/draw/FocusRect.h"

#include <cstdint>

#include "stylerbutton/draw/RoundToEven.h"

namespace styler {
namespace {

constexpr platform::ColourValue kFocusDot = platform::RGB(0, 0, 0);   // always black, whatever the theme

void Run(platform::Surface& surface, std::int64_t from, std::int64_t bound, double fixed, bool alongX)
{
    // i counts in 64 bits, so a bound near the 32-bit maximum cannot overflow it; a bound below
    // from, as on a tiny surface, draws nothing.
    for (std::int64_t i = from; i <= bound; i += 2) {
        if (alongX)
            surface.PSet(double(i), fixed, kFocusDot);
        else
            surface.PSet(fixed, double(i), kFocusDot);
    }
}

} // namespace

bool DrawFocusDottedRect(platform::Surface& surface)
{
    const double W = surface.ScaleWidth(), H = surface.ScaleHeight();
    Run(surface, 3, I(W - 5), 2, true);
    Run(surface, 4, I(H - 4), 2, false);
    Run(surface, 3, I(W - 5), H - 4, true);
    Run(surface, 4, I(H - 4), W - 4, false);
    return true;
}

} // namespace styler
