#pragma once

#include <cstdint>

#include "platform/base/Colour.h"
#include "platform/surface/PictureHolder.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/draw/RecolourPicture.h"

namespace styler {

// What the icon renderer reads of the button.
struct IconStyle {
    bool Enabled = true;
    std::int32_t IconAlignment = 1;   // 1 left edge, 2 right edge, anything else: no icon
    platform::ColourValue IconTransparentColour = 0, IconDisableColor = 0;
};

// Copies imgIcon 1:1 onto the surface, 5 pixels in from the left (alignment 1) or
// right (alignment 2) edge and centred vertically (y = I(H/2 − ih/2)), skipping
// pixels of exactly IconTransparentColour. Disabled, it first rebuilds imgDis as
// the icon's silhouette in IconDisableColor (also when no icon is drawn) and copies
// that instead. Nothing without a picture. A step that fails is skipped; nothing
// fails outward. On a surface of Density k, each icon pixel is a k × k block at k
// times that position.
void DrawIcon(platform::Surface& surface, platform::PictureHolder& imgIcon, platform::PictureHolder& imgDis,
              const IconStyle& style);

} // namespace styler
