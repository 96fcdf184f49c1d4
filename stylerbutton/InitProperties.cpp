#include "stylerbutton/StylerButton.h"

namespace styler {

// A new button, in this order, each through its setter (so each signals and
// repaints). Theme runs while Enabled is still false and sets the Theme 1 disable
// colours; the last two assignments replace them.
void StylerButton::InitProperties()
{
    SetCaption(host_.AmbientDisplayName());
    SetForeColor(platform::RGB(0, 0, 0));
    SetTheme(1);
    SetFocusDottedRect(true);
    SetEnabled(true);
    SetFont(host_.AmbientFont());
    SetIcon(nullptr);
    SetIconTransparentColour(platform::RGB(255, 0, 255));
    SetRoundedValue(5);
    SetCaptionAlignment(5);
    SetCaptionOffsetX(0);
    SetCaptionOffsetY(0);
    SetShadowOffsetX(2);
    SetShadowOffsetY(2);
    SetCaptionEffectColor(platform::RGB(255, 255, 255));
    SetCaptionEffect(1);
    SetIconAlignment(1);
    SetCaptionDisableColor(platform::RGB(212, 212, 212));
    SetIconDisableColor(platform::RGB(212, 212, 212));
    tmrCheck_.SetEnabled(host_.AmbientUserMode());
}

} // namespace styler
