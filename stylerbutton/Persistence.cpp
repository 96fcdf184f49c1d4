#include <array>
#include <string_view>

#include "platform/store/PropertyBag.h"
#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/StylerButton.h"

// Saving and loading go through the one property table (key, kind, default, getter,
// setter). Saving writes in the table's order; loading assigns in its own order,
// below. A stored value that cannot serve its key (a 16-bit offset of 70000, text
// where a number belongs, picture data that is no image) is reported by the store,
// once, through its warning sink (the design file's reader gives it the file and the
// control for the message), and the key's default is used instead.
namespace styler {

namespace {

using platform::PropertyBag;

constexpr std::array<std::u16string_view, 19> kLoadOrder = {
    u"Caption",        u"CaptionDisableColor", u"IconDisableColor",      u"CaptionEffectColor",
    u"CaptionEffect",  u"CaptionOffsetY",      u"CaptionOffsetX",        u"ShadowOffsetY",
    u"ShadowOffsetX",  u"ForeColor",           u"Theme",                 u"FocusDottedRect",
    u"Enabled",        u"Font",                u"Icon",                  u"IconTransparentColour",
    u"RoundedValue",   u"CaptionAlignment",    u"IconAlignment",
};

// Theme (on a button that is still disabled while loading) and CaptionAlignment set
// these as a side effect; loading must leave the values it read.
constexpr std::array<std::u16string_view, 4> kOverwrittenBySideEffects = {
    u"CaptionDisableColor", u"IconDisableColor", u"CaptionOffsetX", u"CaptionOffsetY"};

PropertyValue ReadValue(const PropertyBag& bag, const PropertyRow& row, const PropertyValue& fallback)
{
    switch (row.kind) {
    case PropertyKind::String: return bag.ReadString(row.key, std::get<QString>(fallback));
    case PropertyKind::Int16: return bag.ReadInt16(row.key, std::get<std::int16_t>(fallback));
    case PropertyKind::Int32:
    case PropertyKind::Colour: return bag.ReadInt32(row.key, std::get<std::int32_t>(fallback));
    case PropertyKind::Boolean: return bag.ReadBoolean(row.key, std::get<bool>(fallback));
    case PropertyKind::Font: return bag.ReadFont(row.key, std::get<platform::FontRef>(fallback));
    case PropertyKind::Picture: return bag.ReadPicture(row.key, std::get<platform::PictureRef>(fallback));
    }
    return fallback;
}

void WriteValue(PropertyBag& bag, const PropertyRow& row, const PropertyValue& value, const PropertyValue& fallback)
{
    switch (row.kind) {
    case PropertyKind::String:
        return bag.WriteString(row.key, std::get<QString>(value), std::get<QString>(fallback));
    case PropertyKind::Int16:
        return bag.WriteInt16(row.key, std::get<std::int16_t>(value), std::get<std::int16_t>(fallback));
    case PropertyKind::Int32:
    case PropertyKind::Colour:
        return bag.WriteInt32(row.key, std::get<std::int32_t>(value), std::get<std::int32_t>(fallback));
    case PropertyKind::Boolean: return bag.WriteBoolean(row.key, std::get<bool>(value), std::get<bool>(fallback));
    case PropertyKind::Font:
        return bag.WriteFont(row.key, std::get<platform::FontRef>(value), std::get<platform::FontRef>(fallback));
    case PropertyKind::Picture:
        return bag.WritePicture(row.key, std::get<platform::PictureRef>(value),
                                std::get<platform::PictureRef>(fallback));
    }
}

const PropertyRow& RowOf(std::u16string_view key)
{
    const PropertyRow* row = FindProperty(QStringView(key.data(), qsizetype(key.size())));
    Q_ASSERT(row);   // every key above is a row of the table
    return *row;
}

} // namespace

void StylerButton::ReadProperties(PropertyBag& PropBag)
{
    std::array<PropertyValue, kOverwrittenBySideEffects.size()> read;
    for (std::u16string_view key : kLoadOrder) {
        const PropertyRow& row = RowOf(key);
        const PropertyValue value = ReadValue(PropBag, row, row.defaultValue(*this));
        row.set(*this, value);
        for (std::size_t i = 0; i < kOverwrittenBySideEffects.size(); ++i)
            if (kOverwrittenBySideEffects[i] == key)
                read[i] = value;
    }
    // Put back what the side effects replaced, through the setters like every
    // other loaded value; values that survived are not assigned twice.
    for (std::size_t i = 0; i < kOverwrittenBySideEffects.size(); ++i) {
        const PropertyRow& row = RowOf(kOverwrittenBySideEffects[i]);
        if (row.get(*this) != read[i])
            row.set(*this, read[i]);
    }
    tmrCheck_.SetEnabled(host_.AmbientUserMode());
}

void StylerButton::WriteProperties(PropertyBag& PropBag)
{
    for (const PropertyRow& row : PropertyTable())
        WriteValue(PropBag, row, row.get(*this), row.defaultValue(*this));
}

} // namespace styler
