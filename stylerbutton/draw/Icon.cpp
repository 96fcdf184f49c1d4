#include "stylerbutton/draw/Icon.h"

#include <optional>

#include "platform/raster/Raster.h"
#include "stylerbutton/draw/RoundToEven.h"

namespace styler {
namespace {

// x of the icon's left column, or nothing when no icon is drawn (or it cannot be placed).
std::optional<std::int32_t> IconLeft(std::int32_t alignment, double W, double iw)
{
    if (alignment == 1)
        return 5;
    if (alignment == 2)
        return TryI(W - iw - 5);
    return std::nullopt;
}

void CopyKeyed(platform::Surface& surface, std::int32_t x, std::int32_t y, const platform::PictureHolder& from,
               platform::ColourValue key)
{
    const int w = from.ScaleWidth(), h = from.ScaleHeight();
    // A failed copy leaves the face as it was; there is nothing else to do about it.
    (void)platform::TransparentBlt(surface.Image(), x, y, w, h, from.Image(), 0, 0, w, h, key);
}

} // namespace

void DrawIcon(platform::Surface& surface, platform::PictureHolder& imgIcon, platform::PictureHolder& imgDis,
              const IconStyle& style)
{
    if (imgIcon.PictureHandle() == 0)
        return;
    const double W = surface.ScaleWidth(), H = surface.ScaleHeight();
    const double iw = imgIcon.ScaleWidth(), ih = imgIcon.ScaleHeight();
    const std::optional<std::int32_t> y = TryI(H / 2 - ih / 2);

    const platform::PictureHolder* source = &imgIcon;
    if (!style.Enabled) {
        // Rebuilt on every disabled repaint, whether or not it is then drawn.
        imgDis.SetPicture(imgIcon.GetPicture());
        RecolourPicture(imgDis, style.IconTransparentColour, style.IconDisableColor);
        source = &imgDis;
    }
    const std::optional<std::int32_t> x = IconLeft(style.IconAlignment, W, iw);
    if (x && y)
        CopyKeyed(surface, *x, *y, *source, style.IconTransparentColour);
}

} // namespace styler
