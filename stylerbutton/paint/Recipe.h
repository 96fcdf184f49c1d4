#pragma once

#include <cstdint>

#include <QtCore/QString>
#include <QtGui/QImage>

#include "platform/base/Colour.h"
#include "platform/surface/PictureHolder.h"
#include "platform/raster/Raster.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/draw/Icon.h"
#include "stylerbutton/paint/Look.h"

namespace styler::paint {

using platform::Rgb;

// Direction of a two-colour gradient, as the last item of Grad: V runs top to
// bottom, H left to right (H here never means the height).
enum class Blend : std::uint32_t { H = platform::GRADIENT_FILL_RECT_H, V = platform::GRADIENT_FILL_RECT_V };

// The recipe notation: one call per operation, carried out at once on the surface.
// Given a denser twin surface (same ScaleWidth × ScaleHeight, Density above 1), the
// twin takes the face enlarged just before the icon or caption step, whichever comes
// first, and those two steps draw on both surfaces: on the twin at device resolution.
// Integer arguments arrive as the double value of the expression exactly as the
// recipe writes it over W and H, and are converted once here, to the nearest
// integer with ties to even (Pix alone passes its doubles on unconverted). Each
// operation returns false when it failed; the recipe then just goes on.
class Recipe {
public:
    Recipe(platform::Surface& surface, platform::Rect& workRect, platform::PictureHolder& imgIcon,
           platform::PictureHolder& imgDis, const Look& look, platform::Surface* dense = nullptr);

    const double W;   // ScaleWidth
    const double H;   // ScaleHeight
    const Look& look;

    bool Fill(Rgb c);
    bool Grad(double l, double t, double r, double b, Rgb c1, Rgb c2, Blend mode);
    bool Four(double x, double y, double w, double h, Rgb TL, Rgb TR, Rgb BL, Rgb BR);
    bool Pen(Rgb c);
    bool RRect(double l, double t, double r, double b);
    bool Pix(double x, double y, Rgb c);
    bool Icon();
    bool Text(platform::ColourValue c);
    bool Focus();

    int Failures() const { return failures_; }   // steps that failed in this repaint

    // The twin takes the face as it stands, unless an icon or caption step gave it
    // already: the end of a repaint that drew neither.
    void FinishDense();

private:
    bool Report(bool ok);
    platform::Surface* Dense();   // the twin, the face enlarged onto it on first use

    platform::Surface& surface_;
    platform::Rect& workRect_;
    platform::PictureHolder& imgIcon_;
    platform::PictureHolder& imgDis_;
    QImage* target_;   // what the surface's device context resolves to
    platform::Surface* dense_;
    bool denseHasFace_ = false;
    int failures_ = 0;
};

} // namespace styler::paint
