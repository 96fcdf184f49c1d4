#include "stylerbutton/paint/Recipe.h"

#include "platform/raster/DeviceContext.h"
#include "stylerbutton/draw/FocusRect.h"
#include "stylerbutton/draw/FourColourGradient.h"
#include "stylerbutton/draw/GradientFillRect.h"
#include "stylerbutton/draw/RoundToEven.h"

namespace styler::paint {

Recipe::Recipe(platform::Surface& surface, platform::Rect& workRect, platform::PictureHolder& imgIcon,
               platform::PictureHolder& imgDis, const Look& look, platform::Surface* dense)
    : W(surface.ScaleWidth())
    , H(surface.ScaleHeight())
    , look(look)
    , surface_(surface)
    , workRect_(workRect)
    , imgIcon_(imgIcon)
    , imgDis_(imgDis)
    , target_(platform::ImageOf(surface.hDC()))
    , dense_(dense)
{
}

platform::Surface* Recipe::Dense()
{
    if (dense_ && !denseHasFace_) {
        // Every stroke, strip and gradient row keeps its logical geometry: each
        // pixel becomes a block, without smoothing.
        if (dense_->ScaleWidth() != surface_.ScaleWidth() || dense_->ScaleHeight() != surface_.ScaleHeight())
            dense_->Resize(surface_.ScaleWidth(), surface_.ScaleHeight());
        platform::EnlargeBlocks(dense_->Image(), surface_.Image(), dense_->Density());
        dense_->SetFont(surface_.Font());
        denseHasFace_ = true;
    }
    return dense_;
}

void Recipe::FinishDense()
{
    Dense();
}

bool Recipe::Report(bool ok)
{
    if (!ok)
        ++failures_;
    return ok;
}

// Assigning the background erases the whole surface; a later Cls clears to it too.
bool Recipe::Fill(Rgb c)
{
    surface_.SetBackColor(c.Value());
    return true;
}

// The work rectangle keeps the last rectangle filled, as the gradient routine reads it.
bool Recipe::Grad(double l, double t, double r, double b, Rgb c1, Rgb c2, Blend mode)
{
    platform::SetRect(workRect_, I(l), I(t), I(r), I(b));
    GradientFillRect(target_, workRect_, std::uint32_t(mode), c1.Value(), c2.Value());
    return true;
}

bool Recipe::Four(double x, double y, double w, double h, Rgb TL, Rgb TR, Rgb BL, Rgb BR)
{
    // A block of no width (a button a few pixels wide) is rejected and draws nothing.
    return Report(GradientFourColour(target_, I(x), I(y), I(w), I(h), TL.Value(), TR.Value(), BL.Value(),
                                     BR.Value()));
}

bool Recipe::Pen(Rgb c)
{
    surface_.SetForeColor(c.Value());
    return true;
}

// Corner ellipses of R × R in the current pen; the interior stays as it is.
bool Recipe::RRect(double l, double t, double r, double b)
{
    if (!target_)
        return Report(false);
    platform::RoundRect(*target_, I(l), I(t), I(r), I(b), look.R, look.R, surface_.ForeColor());
    return true;
}

bool Recipe::Pix(double x, double y, Rgb c)
{
    surface_.PSet(x, y, c.Value());
    return true;
}

// On the twin the disabled silhouette is rebuilt once more, to the same pixels.
bool Recipe::Icon()
{
    platform::Surface* dense = Dense();
    DrawIcon(surface_, imgIcon_, imgDis_, look.icon);
    if (dense)
        DrawIcon(*dense, imgIcon_, imgDis_, look.icon);
    return true;
}

bool Recipe::Text(platform::ColourValue c)
{
    platform::Surface* dense = Dense();
    surface_.SetForeColor(c);
    const bool drawn = DrawCaption(surface_, look.Caption, look.CaptionAlignment, look.caption);
    if (dense) {
        // The twin fails where the face fails, on the same values: reported once.
        dense->SetForeColor(c);
        (void)DrawCaption(*dense, look.Caption, look.CaptionAlignment, look.caption);
    }
    return Report(drawn);
}

bool Recipe::Focus()
{
    return Report(DrawFocusDottedRect(surface_));
}

} // namespace styler::paint
