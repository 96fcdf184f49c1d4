#pragma once

#include "platform/base/Colour.h"
#include "platform/surface/PictureHolder.h"

namespace styler {

// Turns the holder's image into a silhouette in place: the holder is sized to its
// picture, then every pixel whose colour is not exactly key takes newColour
// (dark, light and anti-aliased pixels alike), so a later colour-keyed copy leaves
// only the key pixels out. Scans columns 0..w and rows 0..h inclusive; the last
// column and row lie outside the image, read as −1 and change nothing.
// Returns true: no step of it can fail.
bool RecolourPicture(platform::PictureHolder& holder, platform::ColourValue key, platform::ColourValue newColour);

} // namespace styler
