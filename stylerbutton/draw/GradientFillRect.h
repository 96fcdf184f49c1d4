#pragma once

#include <cstdint>

#include <QtGui/QImage>

#include "platform/base/Colour.h"
#include "platform/raster/Raster.h"

namespace styler {

// A gradient vertex at (x, y) in colour: each channel × 256 in its 16-bit field
// (the channel in the high byte), stored signed, so white gives −256 (0xFF00) in
// each field; Alpha 0.
platform::TriVertex MakeVertex(std::int32_t x, std::int32_t y, platform::ColourValue colour);

// Two-colour gradient over WorkRect, right column and bottom row excluded: mode 0
// (GRADIENT_FILL_RECT_H) runs Colour1 → Colour2 from left to right, mode 1
// (GRADIENT_FILL_RECT_V) from top to bottom. The platform does the blending and
// clipping; its result is not looked at. target may be nullptr (draws nothing).
void GradientFillRect(QImage* target, const platform::Rect& WorkRect, std::uint32_t Mode,
                      platform::ColourValue Colour1, platform::ColourValue Colour2);

} // namespace styler
