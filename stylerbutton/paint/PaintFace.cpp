#include "stylerbutton/paint/PaintFace.h"

#include "stylerbutton/draw/RoundToEven.h"
#include "stylerbutton/paint/Recipe.h"
#include "stylerbutton/paint/Theme1.h"
#include "stylerbutton/paint/Theme2.h"
#include "stylerbutton/paint/Theme3.h"

namespace styler::paint {

namespace {

// Theme is compared with 2, then 1, then 3. Any other value draws no face, icon or
// caption: only the focus dots while the cursor is over the button.
void DrawTheme(Recipe& r, std::int32_t theme)
{
    if (theme == 2)
        DrawThemeBlock(r, Theme2::Recipes());
    else if (theme == 1)
        DrawThemeBlock(r, Theme1::Recipes());
    else if (theme == 3)
        DrawThemeBlock(r, Theme3::Recipes());
    else if (r.look.Hovering && r.look.FocusDottedRect)
        r.Focus();
}

} // namespace

void PaintFace(platform::Surface& surface, const Look& look, platform::Rect& workRect,
               platform::PictureHolder& imgIcon, platform::PictureHolder& imgDis, platform::Surface* dense)
{
    // Window region: a fresh one each time; the window owns it from here on. Its
    // corner ellipse is R - 1 while the outlines use R.
    const double W = surface.ScaleWidth(), H = surface.ScaleHeight();
    surface.SetWindowRgn(platform::CreateRoundRectRgn(0, 0, I(W), I(H), look.R - 1, look.R - 1), true);

    // Font: asking a missing font object its name is the error that keeps the
    // surface's font as it was.
    if (look.Font)
        surface.SetFont(look.Font);

    Recipe recipe(surface, workRect, imgIcon, imgDis, look, dense);
    DrawTheme(recipe, look.Theme);
    recipe.FinishDense();
}

} // namespace styler::paint
