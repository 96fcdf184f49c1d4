#include "stylerbutton/StylerButton.h"

#include "platform/raster/DeviceContext.h"
#include "platform/base/SystemColours.h"
#include "stylerbutton/paint/ThemeDisableColours.h"
#include "stylerbutton/draw/FourColourGradient.h"

namespace styler {

namespace {
constexpr int kHoverPollMs = 50;
}

StylerButton::StylerButton(ButtonHost& host, int width, int height)
    : host_(host)
    , surface_(width, height)
    , imgIcon_(platform::SystemColours::Window)
    , imgDis_(platform::RGB(0, 0, 0))
    , tmrCheck_([this] { tmrCheck_Timer(); })
{
    tmrCheck_.SetInterval(kHoverPollMs);
    tmrCheck_.SetEnabled(false);   // started by initialisation or loading, and only in a live program
}

StylerButton::~StylerButton()
{
    UserControl_Terminate();
}

void StylerButton::UserControl_Terminate()
{
    tmrCheck_.SetEnabled(false);
    pollAlive_.reset();   // and a parked poll stays stopped
    m.Flags = {};
    surface_.Cls();
}

void StylerButton::UserControl_Paint()
{
    surface_.Cls();
    DrawButton();
}

void StylerButton::UserControl_Paint(platform::Surface& dense)
{
    surface_.Cls();
    DrawButton(&dense);
}

void StylerButton::Changed(const QString& name)
{
    host_.PropertyChanged(name);
    DrawButton();
}

void StylerButton::SetCaptionAlignment(std::int32_t value)
{
    m.CaptionAlignment = value;
    // A new position starts unshifted: set the offsets after the alignment.
    m.CaptionOffsetX = 0;
    m.CaptionOffsetY = 0;
    Changed(QStringLiteral("CaptionAlignment"));
}

void StylerButton::SetIconAlignment(std::int32_t value)
{
    m.IconAlignment = value;
    Changed(QStringLiteral("IconAlignment"));
}

void StylerButton::SetCaption(const QString& value)
{
    m.Caption = value;
    Changed(QStringLiteral("Caption"));
}

void StylerButton::SetForeColor(platform::ColourValue value)
{
    m.ForeColor = value;
    Changed(QStringLiteral("ForeColor"));
}

void StylerButton::SetCaptionDisableColor(platform::ColourValue value)
{
    m.CaptionDisableColor = value;
    Changed(QStringLiteral("CaptionDisableColor"));
}

void StylerButton::SetCaptionEffectColor(platform::ColourValue value)
{
    m.CaptionEffectColor = value;
    Changed(QStringLiteral("CaptionEffectColor"));
}

void StylerButton::SetCaptionEffect(std::int32_t value)
{
    m.CaptionEffect = value;
    Changed(QStringLiteral("CaptionEffect"));
}

void StylerButton::SetCaptionOffsetX(std::int16_t value)
{
    m.CaptionOffsetX = value;
    Changed(QStringLiteral("CaptionOffsetX"));
}

void StylerButton::SetCaptionOffsetY(std::int16_t value)
{
    m.CaptionOffsetY = value;
    Changed(QStringLiteral("CaptionOffsetY"));
}

void StylerButton::SetShadowOffsetX(std::int16_t value)
{
    m.ShadowOffsetX = value;
    Changed(QStringLiteral("ShadowOffsetX"));
}

void StylerButton::SetShadowOffsetY(std::int16_t value)
{
    m.ShadowOffsetY = value;
    Changed(QStringLiteral("ShadowOffsetY"));
}

void StylerButton::SetIconDisableColor(platform::ColourValue value)
{
    m.IconDisableColor = value;
    Changed(QStringLiteral("IconDisableColor"));
}

void StylerButton::SetTheme(std::int32_t value)
{
    // A disabled button takes the new theme's disable colours with it.
    if (!m.Enabled) {
        if (const auto pair = paint::DisableColoursOf(value)) {
            m.CaptionDisableColor = pair->Caption.Value();
            m.IconDisableColor = pair->Icon.Value();
        }
    }
    m.Theme = value;
    Changed(QStringLiteral("Theme"));
}

void StylerButton::SetFocusDottedRect(bool value)
{
    m.FocusDottedRect = value;
    Changed(QStringLiteral("FocusDottedRect"));
}

void StylerButton::SetEnabled(bool value)
{
    // The button's window stays enabled: the input handlers consult this value.
    m.Enabled = value;
    Changed(QStringLiteral("Enabled"));
}

void StylerButton::SetFont(platform::FontRef value)
{
    m.Font = std::move(value);
    // The surface shares the object itself. With none it keeps the font it has,
    // as a repaint without a font object does.
    if (m.Font)
        surface_.SetFont(m.Font);
    Changed(QStringLiteral("Font"));
}

void StylerButton::SetIconTransparentColour(platform::ColourValue value)
{
    m.IconTransparentColour = value;
    Changed(QStringLiteral("IconTransparentColour"));
}

void StylerButton::SetIcon(platform::PictureRef value)
{
    m.Icon = std::move(value);
    imgIcon_.SetPicture(m.Icon);   // none empties the holder
    imgIcon_.SetAutoSize(true);
    Changed(QStringLiteral("Icon"));
}

void StylerButton::SetRoundedValue(std::int32_t value)
{
    m.RoundedValue = value;   // below 1 is raised by the next repaint, not here
    Changed(QStringLiteral("RoundedValue"));
}

void StylerButton::DrawGradientFourColour(std::int32_t ObjectHDC, std::int32_t Left, std::int32_t Top,
                                          std::int32_t Width, std::int32_t Height, std::int32_t TopLeftColour,
                                          std::int32_t TopRightColour, std::int32_t BottomLeftColour,
                                          std::int32_t BottomRightColour)
{
    // The result is deliberately dropped: a rejected size has drawn nothing.
    (void)GradientFourColour(platform::ImageOf(ObjectHDC), Left, Top, Width, Height, TopLeftColour, TopRightColour,
                             BottomLeftColour, BottomRightColour);
}

} // namespace styler
