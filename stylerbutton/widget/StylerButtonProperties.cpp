/*
 * Maps each Qt property of StylerButtonWidget onto the inner button through the value converters.
 * EmitNotify turns the button's change notice, named by the property's stored name, into Qt NOTIFY
 * signals. Each signal carries the value read back after the store.
 */
#include "stylerbutton/widget/QtValues.h"
#include "stylerbutton/widget/StylerButtonWidgetPrivate.h"

// The Qt properties: each reads the button's member or runs its setter (store, the
// property's own step, the host is told, repaint), converting Qt's value types. A
// RESET gives the value a new button starts with.
namespace styler {

using W = StylerButtonWidget;

// The stored value is cast straight to the widget's enum, so both must keep the same numbering.
W::CaptionAlignment W::captionAlignment() const { return CaptionAlignment(d_->button_.CaptionAlignment()); }
void W::setCaptionAlignment(CaptionAlignment value) { d_->button_.SetCaptionAlignment(value); }
void W::resetCaptionAlignment() { setCaptionAlignment(AlignCenter); }

W::IconAlignment W::iconAlignment() const { return IconAlignment(d_->button_.IconAlignment()); }
void W::setIconAlignment(IconAlignment value) { d_->button_.SetIconAlignment(value); }
void W::resetIconAlignment() { setIconAlignment(IconLeft); }

QString W::caption() const { return d_->button_.Caption(); }
void W::setCaption(const QString& value) { d_->button_.SetCaption(value); }
// Reset takes the name the host offers, not an empty caption.
void W::resetCaption() { setCaption(d_->AmbientDisplayName()); }

QColor W::foreColor() const { return qt::ToQColor(d_->button_.ForeColor()); }
void W::setForeColor(const QColor& value) { d_->button_.SetForeColor(qt::FromQColor(value)); }
void W::resetForeColor() { setForeColor(QColor(0, 0, 0)); }

QColor W::captionDisableColor() const { return qt::ToQColor(d_->button_.CaptionDisableColor()); }
void W::setCaptionDisableColor(const QColor& value) { d_->button_.SetCaptionDisableColor(qt::FromQColor(value)); }
// Both disable colours reset to the same light grey, 212 in each channel.
void W::resetCaptionDisableColor() { setCaptionDisableColor(QColor(212, 212, 212)); }

QColor W::captionEffectColor() const { return qt::ToQColor(d_->button_.CaptionEffectColor()); }
void W::setCaptionEffectColor(const QColor& value) { d_->button_.SetCaptionEffectColor(qt::FromQColor(value)); }
void W::resetCaptionEffectColor() { setCaptionEffectColor(QColor(255, 255, 255)); }

W::CaptionEffect W::captionEffect() const { return CaptionEffect(d_->button_.CaptionEffect()); }
void W::setCaptionEffect(CaptionEffect value) { d_->button_.SetCaptionEffect(value); }
void W::resetCaptionEffect() { setCaptionEffect(Plain); }

int W::captionOffsetX() const { return d_->button_.CaptionOffsetX(); }
// ToInt16 clamps before storing, so 40000 is kept as 32767 rather than wrapping.
void W::setCaptionOffsetX(int value) { d_->button_.SetCaptionOffsetX(qt::ToInt16(value)); }
void W::resetCaptionOffsetX() { setCaptionOffsetX(0); }

int W::captionOffsetY() const { return d_->button_.CaptionOffsetY(); }
void W::setCaptionOffsetY(int value) { d_->button_.SetCaptionOffsetY(qt::ToInt16(value)); }
void W::resetCaptionOffsetY() { setCaptionOffsetY(0); }

int W::shadowOffsetX() const { return d_->button_.ShadowOffsetX(); }
void W::setShadowOffsetX(int value) { d_->button_.SetShadowOffsetX(qt::ToInt16(value)); }
// Unlike the caption offsets, the shadow offsets reset to 2, not 0.
void W::resetShadowOffsetX() { setShadowOffsetX(2); }

int W::shadowOffsetY() const { return d_->button_.ShadowOffsetY(); }
void W::setShadowOffsetY(int value) { d_->button_.SetShadowOffsetY(qt::ToInt16(value)); }
void W::resetShadowOffsetY() { setShadowOffsetY(2); }

QColor W::iconDisableColor() const { return qt::ToQColor(d_->button_.IconDisableColor()); }
void W::setIconDisableColor(const QColor& value) { d_->button_.SetIconDisableColor(qt::FromQColor(value)); }
void W::resetIconDisableColor() { setIconDisableColor(QColor(212, 212, 212)); }

W::Theme W::theme() const { return Theme(d_->button_.Theme()); }
// When the button is disabled, the theme change also brings new disable colours, which EmitNotify
// reports.
void W::setTheme(Theme value) { d_->button_.SetTheme(value); }
void W::resetTheme() { setTheme(Theme1); }

bool W::focusDottedRect() const { return d_->button_.FocusDottedRect(); }
void W::setFocusDottedRect(bool value) { d_->button_.SetFocusDottedRect(value); }
void W::resetFocusDottedRect() { setFocusDottedRect(true); }

// The button's own Enabled flag; these hide QWidget's members of the same name when called through
// this type.
bool W::isEnabled() const { return d_->button_.Enabled(); }
void W::setEnabled(bool value) { d_->button_.SetEnabled(value); }
void W::resetEnabled() { setEnabled(true); }

QFont W::font() const
{
    // With no font object set, the widget's Qt font is reported.
    return d_->button_.Font() ? qt::ToQFont(*d_->button_.Font()) : QWidget::font();
}
void W::setFont(const QFont& value)
{
    // QFont carries no character set, so the current font's is kept, or 0 when there is no font.
    const int charset = d_->button_.Font() ? d_->button_.Font()->Charset : 0;
    d_->button_.SetFont(qt::FromQFont(value, charset));
}
// The ambient font is stored as it is, with no QFont round trip.
void W::resetFont() { d_->button_.SetFont(d_->AmbientFont()); }

QColor W::iconTransparentColour() const { return qt::ToQColor(d_->button_.IconTransparentColour()); }
void W::setIconTransparentColour(const QColor& value) { d_->button_.SetIconTransparentColour(qt::FromQColor(value)); }
// The transparent colour resets to magenta: 255, 0, 255.
void W::resetIconTransparentColour() { setIconTransparentColour(QColor(255, 0, 255)); }

QPixmap W::icon() const { return qt::ToQPixmap(d_->button_.Icon()); }
void W::setIcon(const QPixmap& value) { d_->button_.SetIcon(qt::FromQPixmap(value)); }
// Reset stores no picture directly rather than converting a null pixmap.
void W::resetIcon() { d_->button_.SetIcon(nullptr); }

int W::roundedValue() const { return d_->button_.RoundedValue(); }
void W::setRoundedValue(int value) { d_->button_.SetRoundedValue(value); }
// The corner radius resets to 5.
void W::resetRoundedValue() { setRoundedValue(5); }

void W::drawGradientFourColour(int objectHdc, int left, int top, int width, int height, int topLeftColour,
                               int topRightColour, int bottomLeftColour, int bottomRightColour)
{
    // The drawing goes into the given device context; update() then schedules a repaint of the
    // widget.
    d_->button_.DrawGradientFourColour(objectHdc, left, top, width, height, topLeftColour, topRightColour,
                                       bottomLeftColour, bottomRightColour);
    update();
}

void W::about()
{
    d_->button_.About();
}

// The button names a property as its stored form does; the NOTIFY signal follows,
// and for the two setters that change other members on the side, theirs too.
void StylerButtonWidgetPrivate::EmitNotify(const QString& name)
{
    StylerButtonWidget& q = q_;
    // The alignment setter may also move the caption offsets, so their signals go out too.
    if (name == u"CaptionAlignment") {
        emit q.captionAlignmentChanged(q.captionAlignment());
        emit q.captionOffsetXChanged(q.captionOffsetX());
        emit q.captionOffsetYChanged(q.captionOffsetY());
    } else if (name == u"IconAlignment") {
        emit q.iconAlignmentChanged(q.iconAlignment());
    } else if (name == u"Caption") {
        emit q.captionChanged(q.caption());
    } else if (name == u"ForeColor") {
        emit q.foreColorChanged(q.foreColor());
    } else if (name == u"CaptionDisableColor") {
        emit q.captionDisableColorChanged(q.captionDisableColor());
    } else if (name == u"CaptionEffectColor") {
        emit q.captionEffectColorChanged(q.captionEffectColor());
    } else if (name == u"CaptionEffect") {
        emit q.captionEffectChanged(q.captionEffect());
    } else if (name == u"CaptionOffsetX") {
        emit q.captionOffsetXChanged(q.captionOffsetX());
    } else if (name == u"CaptionOffsetY") {
        emit q.captionOffsetYChanged(q.captionOffsetY());
    } else if (name == u"ShadowOffsetX") {
        emit q.shadowOffsetXChanged(q.shadowOffsetX());
    } else if (name == u"ShadowOffsetY") {
        emit q.shadowOffsetYChanged(q.shadowOffsetY());
    } else if (name == u"IconDisableColor") {
        emit q.iconDisableColorChanged(q.iconDisableColor());
    } else if (name == u"Theme") {
        emit q.themeChanged(q.theme());
        // The disable colours change with the theme only while the button is disabled, so only
        // then are their signals sent.
        if (!button_.Enabled()) {
            emit q.captionDisableColorChanged(q.captionDisableColor());
            emit q.iconDisableColorChanged(q.iconDisableColor());
        }
    } else if (name == u"FocusDottedRect") {
        emit q.focusDottedRectChanged(q.focusDottedRect());
    } else if (name == u"Enabled") {
        emit q.enabledChanged(q.isEnabled());
    } else if (name == u"Font") {
        // This may be the QWidget font when the button has none.
        emit q.fontChanged(q.font());
    } else if (name == u"IconTransparentColour") {
        emit q.iconTransparentColourChanged(q.iconTransparentColour());
    } else if (name == u"Icon") {
        emit q.iconChanged(q.icon());
    } else if (name == u"RoundedValue") {
        // Names not listed here emit nothing.
        emit q.roundedValueChanged(q.roundedValue());
    }
}

} // namespace styler
