#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QtCore/QString>

#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "platform/surface/Picture.h"
#include "platform/surface/PictureHolder.h"
#include "platform/raster/Raster.h"
#include "platform/surface/Surface.h"
#include "platform/timer/Timer.h"
#include "stylerbutton/ButtonEvents.h"
#include "stylerbutton/ButtonHost.h"

namespace platform {
class PropertyBag;   // the host's property store (persistence)
}

namespace styler {

namespace paint {
struct Look;
}

// The owner-drawn push button: state, not pixels. Every setter has the same beats,
// also when the value is unchanged: store, the property's own extra step, signal
// the change to the host, repaint at once (the face is complete when it returns).
class StylerButton {
public:
    explicit StylerButton(ButtonHost& host, int width = platform::Surface::kNewWidth,
                          int height = platform::Surface::kNewHeight);
    ~StylerButton();   // the terminate step
    StylerButton(const StylerButton&) = delete;
    StylerButton& operator=(const StylerButton&) = delete;

    // The nineteen properties, in their declared order.
    std::int32_t CaptionAlignment() const { return m.CaptionAlignment; }
    void SetCaptionAlignment(std::int32_t value);   // also resets both caption offsets
    std::int32_t IconAlignment() const { return m.IconAlignment; }
    void SetIconAlignment(std::int32_t value);
    const QString& Caption() const { return m.Caption; }
    void SetCaption(const QString& value);
    platform::ColourValue ForeColor() const { return m.ForeColor; }
    void SetForeColor(platform::ColourValue value);
    platform::ColourValue CaptionDisableColor() const { return m.CaptionDisableColor; }
    void SetCaptionDisableColor(platform::ColourValue value);
    platform::ColourValue CaptionEffectColor() const { return m.CaptionEffectColor; }
    void SetCaptionEffectColor(platform::ColourValue value);
    std::int32_t CaptionEffect() const { return m.CaptionEffect; }
    void SetCaptionEffect(std::int32_t value);
    std::int16_t CaptionOffsetX() const { return m.CaptionOffsetX; }
    void SetCaptionOffsetX(std::int16_t value);
    std::int16_t CaptionOffsetY() const { return m.CaptionOffsetY; }
    void SetCaptionOffsetY(std::int16_t value);
    std::int16_t ShadowOffsetX() const { return m.ShadowOffsetX; }
    void SetShadowOffsetX(std::int16_t value);
    std::int16_t ShadowOffsetY() const { return m.ShadowOffsetY; }
    void SetShadowOffsetY(std::int16_t value);
    platform::ColourValue IconDisableColor() const { return m.IconDisableColor; }
    void SetIconDisableColor(platform::ColourValue value);
    std::int32_t Theme() const { return m.Theme; }
    void SetTheme(std::int32_t value);   // on a disabled button also sets the theme's disable colours
    bool FocusDottedRect() const { return m.FocusDottedRect; }
    void SetFocusDottedRect(bool value);
    bool Enabled() const { return m.Enabled; }
    void SetEnabled(bool value);
    // The host has disabled the button's window from outside (a disabled parent
    // window): the button looks disabled and its hover poll rests until the host
    // enables it again. Not a property: Enabled keeps its value. Repaints.
    void SetHostEnabled(bool enabled);
    bool HostEnabled() const { return hostEnabled_; }
    const platform::FontRef& Font() const { return m.Font; }   // the stored object itself
    void SetFont(platform::FontRef value);                      // also becomes the surface's font
    platform::ColourValue IconTransparentColour() const { return m.IconTransparentColour; }
    void SetIconTransparentColour(platform::ColourValue value);
    const platform::PictureRef& Icon() const { return m.Icon; }   // the stored object itself
    void SetIcon(platform::PictureRef value);                     // also goes to imgIcon
    std::int32_t RoundedValue() const { return m.RoundedValue; }
    void SetRoundedValue(std::int32_t value);

    // Four-corner gradient on the device context ObjectHDC (an unknown one draws
    // nothing). No error leaves it: a rejected size simply draws nothing.
    void DrawGradientFourColour(std::int32_t ObjectHDC, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height, std::int32_t TopLeftColour, std::int32_t TopRightColour,
                                std::int32_t BottomLeftColour, std::int32_t BottomRightColour);
    void About() {}

    ButtonEvents Events;   // the host connects its handlers here

    // State flags: changed by input handling; tools and tests may set them directly.
    struct State {
        bool Pressed = false, Hovering = false, HasFocus = false;
    };
    const State& Flags() const { return m.Flags; }
    void SetFlagsForTools(State flags) { m.Flags = flags; }   // no repaint
    struct CursorPoint {
        std::int32_t x = 0, y = 0;
    };
    CursorPoint CursorPos() const { return m.CursorPos; }
    const platform::Rect& WorkRect() const { return m.WorkRect; }

    // Host-side objects the button owns.
    platform::Surface& Surface() { return surface_; }
    const platform::Surface& Surface() const { return surface_; }
    platform::PictureHolder& imgIcon() { return imgIcon_; }
    platform::PictureHolder& imgDis() { return imgDis_; }
    platform::Timer& tmrCheck() { return tmrCheck_; }
    ButtonHost& Host() const { return host_; }

    // Notifications from the host.
    void UserControl_Paint();       // Cls, then the repaint
    // The same for a host whose screen has more device pixels than pixels: the
    // repaint also leaves the face on dense, a surface of a higher Density that it
    // sizes to this one's ScaleWidth × ScaleHeight (paint::DenseFace).
    void UserControl_Paint(platform::Surface& dense);
    void UserControl_Terminate();   // timer stopped, flags false, surface cleared; run by the destructor
    void InitProperties();          // a new button: every property through its setter
    // Input, the hover poll and persistence live in their own files.
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_GotFocus();
    void UserControl_LostFocus();
    void UserControl_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void UserControl_KeyPress(std::int16_t& KeyAscii);
    void UserControl_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void UserControl_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& x, float& y);
    void UserControl_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& x, float& y);
    void UserControl_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& x, float& y);
    void UserControl_AccessKeyPress(std::int16_t KeyAscii);
    void tmrCheck_Timer();
    void ReadProperties(platform::PropertyBag& PropBag);
    void WriteProperties(platform::PropertyBag& PropBag);

private:
    void DrawButton(platform::Surface* dense = nullptr);   // Repaint.cpp: the snapshot, then paint::PaintFace
    std::function<void()> PollWaker();   // restarts tmrCheck for a parked poll
    paint::Look CurrentLook() const;   // what the steps of a repaint read
    void Changed(const QString& name);   // the last two beats of every setter

    // The members, in their declared order; all zero on creation.
    struct Members {
        QString Caption;
        platform::ColourValue CaptionDisableColor = 0;
        platform::ColourValue ForeColor = 0;
        std::int32_t CaptionAlignment = 0;
        platform::FontRef Font;
        platform::ColourValue CaptionEffectColor = 0;
        std::int32_t CaptionEffect = 0;
        std::int16_t CaptionOffsetX = 0;
        std::int16_t CaptionOffsetY = 0;
        std::int16_t ShadowOffsetX = 0;
        std::int16_t ShadowOffsetY = 0;
        platform::ColourValue IconDisableColor = 0;
        std::int32_t IconAlignment = 0;
        platform::ColourValue IconTransparentColour = 0;
        platform::PictureRef Icon;
        std::int32_t Theme = 0;
        CursorPoint CursorPos;
        State Flags;   // Pressed, Hovering, HasFocus
        bool Enabled = false;
        bool FocusDottedRect = false;
        std::int32_t RoundedValue = 0;
        platform::Rect WorkRect;
    } m;

    ButtonHost& host_;
    platform::Surface surface_;
    platform::PictureHolder imgIcon_;
    platform::PictureHolder imgDis_;
    platform::Timer tmrCheck_;
    bool hostEnabled_ = true;
    std::shared_ptr<char> pollAlive_;   // a parked poll wakes only while this lives
};

} // namespace styler
