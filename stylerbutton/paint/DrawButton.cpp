#include "platform/Raster.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/draw/RoundToEven.h"
#include "stylerbutton/paint/Recipe.h"
#include "stylerbutton/paint/Theme1.h"
#include "stylerbutton/paint/Theme2.h"
#include "stylerbutton/paint/Theme3.h"

namespace styler {

namespace {

// Theme is compared with 2, then 1, then 3. Any other value draws no face, icon or
// caption: only the focus dots while the cursor is over the button.
void DrawTheme(paint::Recipe& r, std::int32_t theme)
{
    if (theme == 2)
        DrawThemeBlock(r, paint::Theme2::Recipes());
    else if (theme == 1)
        DrawThemeBlock(r, paint::Theme1::Recipes());
    else if (theme == 3)
        DrawThemeBlock(r, paint::Theme3::Recipes());
    else if (r.look.Hovering && r.look.FocusDottedRect)
        r.Focus();
}

} // namespace

paint::Look StylerButton::CurrentLook() const
{
    paint::Look look;
    look.Enabled = m.Enabled;
    look.Hovering = m.Flags.Hovering;
    look.HasFocus = m.Flags.HasFocus;
    look.Pressed = m.Flags.Pressed;
    look.FocusDottedRect = m.FocusDottedRect;
    look.R = m.RoundedValue;
    look.Caption = m.Caption;
    look.CaptionAlignment = m.CaptionAlignment;
    look.caption = {m.CaptionOffsetX, m.CaptionOffsetY, m.ShadowOffsetX, m.ShadowOffsetY,
                    m.Enabled,        m.CaptionEffect,  m.CaptionEffectColor, m.ForeColor};
    look.icon = {m.Enabled, m.IconAlignment, m.IconTransparentColour, m.IconDisableColor};
    look.ForeColor = m.ForeColor;
    look.CaptionDisableColor = m.CaptionDisableColor;
    return look;
}

// The whole face, every time: nothing is kept from one repaint to the next. A step
// that fails is skipped and the next one runs; nothing leaves this function.
void StylerButton::DrawButton()
{
    bool errorRaised = false;   // cleared on entry

    // Corner size: at least 1, kept in the property without signalling a change.
    if (m.RoundedValue < 1)
        m.RoundedValue = 1;
    const std::int32_t R = m.RoundedValue;

    // Window region: a fresh one each time; the window owns it from here on. Its
    // corner ellipse is R - 1 while the outlines use R.
    const double W = surface_.ScaleWidth(), H = surface_.ScaleHeight();
    surface_.SetWindowRgn(platform::CreateRoundRectRgn(0, 0, I(W), I(H), R - 1, R - 1), true);

    // Font: asking a missing font object its name is the error that keeps the
    // surface's font as it was.
    errorRaised = errorRaised || !m.Font;
    if (!errorRaised)
        surface_.SetFont(m.Font);

    const paint::Look look = CurrentLook();
    paint::Recipe recipe(surface_, m.WorkRect, imgIcon_, imgDis_, look);
    DrawTheme(recipe, m.Theme);
}

} // namespace styler
