/*
 * Recolours a picture in place, reading and writing it one pixel at a time through its holder.
 */
#include "stylerbutton/draw/RecolourPicture.h"

#include "stylerbutton/draw/RoundToEven.h"

namespace styler {

bool RecolourPicture(platform::PictureHolder& holder, platform::ColourValue key, platform::ColourValue newColour)
{
    // Sizing the holder first makes its scale size the picture's size, which bounds the scan
    // below.
    holder.SetAutoSize(true);
    const std::int64_t w = I(holder.ScaleWidth());
    const std::int64_t h = I(holder.ScaleHeight());
    for (std::int64_t x = 0; x <= w; ++x) {
        for (std::int64_t y = 0; y <= h; ++y) {
            if (holder.Point(double(x), double(y)) != key)
                holder.PSet(double(x), double(y), newColour);
        }
    }
    return true;
}

} // namespace styler
