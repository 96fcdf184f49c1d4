#include "stylerbutton/StylerButton.h"

#include "stylerbutton/paint/PaintFace.h"

// The repaint as the button runs it: the snapshot of its state, then the paint
// cycle, which reads nothing but the snapshot.
namespace styler {

paint::Look StylerButton::CurrentLook() const
{
    const bool enabled = m.Enabled && hostEnabled_;
    paint::Look look;
    look.Theme = m.Theme;
    look.Font = m.Font;
    look.Enabled = enabled;
    look.Hovering = m.Flags.Hovering;
    look.HasFocus = m.Flags.HasFocus;
    look.Pressed = m.Flags.Pressed;
    look.FocusDottedRect = m.FocusDottedRect;
    look.R = m.RoundedValue;
    look.Caption = m.Caption;
    look.CaptionAlignment = m.CaptionAlignment;
    look.caption = {m.CaptionOffsetX, m.CaptionOffsetY, m.ShadowOffsetX, m.ShadowOffsetY,
                    enabled,          m.CaptionEffect,  m.CaptionEffectColor, m.ForeColor};
    look.icon = {enabled, m.IconAlignment, m.IconTransparentColour, m.IconDisableColor};
    look.ForeColor = m.ForeColor;
    look.CaptionDisableColor = m.CaptionDisableColor;
    return look;
}

void StylerButton::SetHostEnabled(bool enabled)
{
    hostEnabled_ = enabled;
    DrawButton();
}

// The whole face, every time, complete when this returns.
void StylerButton::DrawButton(platform::Surface* dense)
{
    // Corner size: at least 1, kept in the property without signalling a change.
    if (m.RoundedValue < 1)
        m.RoundedValue = 1;
    paint::PaintFace(surface_, CurrentLook(), m.WorkRect, imgIcon_, imgDis_, dense);
}

} // namespace styler
