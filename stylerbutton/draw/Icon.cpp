#include "stylerbutton/draw/Icon.h"

#include <algorithm>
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

// A failed copy leaves the face as it was; there is nothing else to do about it.
void CopyKeyed(platform::Surface& surface, std::int32_t x, std::int32_t y, const platform::PictureHolder& from,
               platform::ColourValue key)
{
    const int w = from.ScaleWidth(), h = from.ScaleHeight();
    const int k = surface.Density();
    if (k == 1) {
        (void)platform::TransparentBlt(surface.Image(), x, y, w, h, from.Image(), 0, 0, w, h, key);
        return;
    }
    // A denser surface: the icon's pixels become k × k blocks at k times the position,
    // so that the key colour stays exact and the icon covers the pixels it covers at
    // density 1 (a picture has no finer pixels to show). Only the part on the surface
    // is enlarged, whatever the picture's size.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t(x));
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t(y));
    const std::int64_t right = std::min<std::int64_t>(w, std::int64_t(surface.ScaleWidth()) - x);
    const std::int64_t bottom = std::min<std::int64_t>(h, std::int64_t(surface.ScaleHeight()) - y);
    if (left >= right || top >= bottom)
        return;
    const QImage part = from.Image().copy(int(left), int(top), int(right - left), int(bottom - top));
    QImage big(part.width() * k, part.height() * k, QImage::Format_RGB32);
    if (!platform::EnlargeBlocks(big, part, k))
        return;
    (void)platform::TransparentBlt(surface.Image(), int((x + left) * k), int((y + top) * k), big.width(), big.height(),
                                   big, 0, 0, big.width(), big.height(), key);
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
