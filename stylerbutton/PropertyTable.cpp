/*
 * Builds the button's property table once: nineteen rows, each pairing a key and kind with a
 * default function and with getter and setter wrappers that the templates below make from
 * member-function pointers. Callers such as the persistence code handle every property through one
 * PropertyValue variant. FindProperty looks rows up by key, and KindName and HoldsKind map kinds
 * to names and variant alternatives.
 */
#include "stylerbutton/PropertyTable.h"

#include <array>

#include "platform/base/Colour.h"
#include "stylerbutton/StylerButton.h"

namespace styler {

namespace {

using Button = StylerButton;
using platform::RGB;

template <typename T, auto Get>
PropertyValue GetAs(const Button& button)
{
    // Builds alternative T explicitly instead of leaving the choice to the variant's converting
    // constructor.
    return PropertyValue(std::in_place_type<T>, (button.*Get)());
}

template <typename T, auto Set>
bool SetAs(Button& button, const PropertyValue& value)
{
    // The setter runs only when the value holds exactly T: an std::int32_t given to an Int16 row
    // returns false and leaves the button unchanged, with no narrowing.
    const T* v = std::get_if<T>(&value);
    if (!v)
        return false;
    (button.*Set)(*v);
    return true;
}

template <typename T, auto Get, auto Set>
PropertyRow Row(const char16_t* key, PropertyKind kind, PropertyValue (*defaultValue)(const Button&))
{
    // T has to be the alternative HoldsKind names for the row's kind, since SetAs rejects anything
    // else.
    return {QString::fromUtf16(key), kind, defaultValue, &GetAs<T, Get>, &SetAs<T, Set>};
}

// Defaults are the same for reading and writing.
template <typename T, auto V>
PropertyValue Fixed(const Button&)
{
    // V is a template argument, so this default is one constant for every button; the button
    // parameter only matches the default-function signature.
    return PropertyValue(std::in_place_type<T>, V);
}
PropertyValue EmptyString(const Button&) { return QString(); }
PropertyValue NoPicture(const Button&) { return platform::PictureRef(); }
// Unlike the fixed defaults, this asks the host on each call, so the Font default follows the
// host's font at that moment.
PropertyValue AmbientFont(const Button& button) { return button.Host().AmbientFont(); }

using I16 = std::int16_t;
using I32 = std::int32_t;
using K = PropertyKind;

// Saving writes rows in this order; FindProperty returns the first match, so a second row with the
// same key would never be found.
std::array<PropertyRow, 19> MakeTable()
{
    return {
        Row<QString, &Button::Caption, &Button::SetCaption>(u"Caption", K::String, &EmptyString),
        Row<I32, &Button::ForeColor, &Button::SetForeColor>(u"ForeColor", K::Colour, &Fixed<I32, 0>),
        Row<I32, &Button::CaptionDisableColor, &Button::SetCaptionDisableColor>(
            u"CaptionDisableColor", K::Colour, &Fixed<I32, RGB(212, 212, 212)>),
        Row<I32, &Button::CaptionEffectColor, &Button::SetCaptionEffectColor>(
            u"CaptionEffectColor", K::Colour, &Fixed<I32, RGB(200, 200, 200)>),
        Row<I32, &Button::CaptionEffect, &Button::SetCaptionEffect>(u"CaptionEffect", K::Int32, &Fixed<I32, 1>),
        Row<I16, &Button::CaptionOffsetX, &Button::SetCaptionOffsetX>(u"CaptionOffsetX", K::Int16,
                                                                       &Fixed<I16, I16(0)>),
        Row<I16, &Button::CaptionOffsetY, &Button::SetCaptionOffsetY>(u"CaptionOffsetY", K::Int16,
                                                                       &Fixed<I16, I16(0)>),
        Row<I16, &Button::ShadowOffsetX, &Button::SetShadowOffsetX>(u"ShadowOffsetX", K::Int16, &Fixed<I16, I16(2)>),
        Row<I16, &Button::ShadowOffsetY, &Button::SetShadowOffsetY>(u"ShadowOffsetY", K::Int16, &Fixed<I16, I16(2)>),
        Row<I32, &Button::IconDisableColor, &Button::SetIconDisableColor>(u"IconDisableColor", K::Colour,
                                                                           &Fixed<I32, RGB(212, 212, 212)>),
        Row<I32, &Button::Theme, &Button::SetTheme>(u"Theme", K::Int32, &Fixed<I32, 1>),
        Row<bool, &Button::FocusDottedRect, &Button::SetFocusDottedRect>(u"FocusDottedRect", K::Boolean,
                                                                          &Fixed<bool, true>),
        Row<bool, &Button::Enabled, &Button::SetEnabled>(u"Enabled", K::Boolean, &Fixed<bool, true>),
        Row<platform::FontRef, &Button::Font, &Button::SetFont>(u"Font", K::Font, &AmbientFont),
        Row<platform::PictureRef, &Button::Icon, &Button::SetIcon>(u"Icon", K::Picture, &NoPicture),
        Row<I32, &Button::IconTransparentColour, &Button::SetIconTransparentColour>(
            u"IconTransparentColour", K::Colour, &Fixed<I32, RGB(255, 0, 255)>),
        Row<I32, &Button::RoundedValue, &Button::SetRoundedValue>(u"RoundedValue", K::Int32, &Fixed<I32, 5>),
        Row<I32, &Button::CaptionAlignment, &Button::SetCaptionAlignment>(u"CaptionAlignment", K::Int32,
                                                                           &Fixed<I32, 5>),
        Row<I32, &Button::IconAlignment, &Button::SetIconAlignment>(u"IconAlignment", K::Int32, &Fixed<I32, 1>),
    };
}

} // namespace

std::span<const PropertyRow> PropertyTable()
{
    // Built on first call; the span points into this static array and stays valid for the rest of
    // the run.
    static const std::array<PropertyRow, 19> kTable = MakeTable();
    return kTable;
}

const PropertyRow* FindProperty(QStringView key)
{
    for (const PropertyRow& row : PropertyTable()) {
        // A linear scan that ignores case: "caption" and "CAPTION" both find the Caption row, and
        // an unknown key gives nullptr.
        if (key.compare(row.key, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

QString KindName(PropertyKind kind)
{
    switch (kind) {
    case PropertyKind::String: return QStringLiteral("string");
    case PropertyKind::Int16: return QStringLiteral("16-bit integer");
    case PropertyKind::Int32: return QStringLiteral("32-bit integer");
    case PropertyKind::Colour: return QStringLiteral("colour");
    case PropertyKind::Boolean: return QStringLiteral("boolean");
    case PropertyKind::Font: return QStringLiteral("font");
    case PropertyKind::Picture: return QStringLiteral("picture");
    }
    // Reached only for a value outside the enumerators, such as an integer cast to PropertyKind.
    return QStringLiteral("value");
}

bool HoldsKind(const PropertyValue& value, PropertyKind kind)
{
    switch (kind) {
    case PropertyKind::String: return std::holds_alternative<QString>(value);
    case PropertyKind::Int16: return std::holds_alternative<std::int16_t>(value);
    case PropertyKind::Int32:
    // Colour and Int32 share the int32 alternative, so only the row's kind tells a colour from a
    // plain number.
    case PropertyKind::Colour: return std::holds_alternative<std::int32_t>(value);
    case PropertyKind::Boolean: return std::holds_alternative<bool>(value);
    case PropertyKind::Font: return std::holds_alternative<platform::FontRef>(value);
    case PropertyKind::Picture: return std::holds_alternative<platform::PictureRef>(value);
    }
    return false;
}

} // namespace styler
