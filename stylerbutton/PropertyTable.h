#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include <QtCore/QString>
#include <QtCore/QStringView>

#include "platform/text/Font.h"
#include "platform/surface/Picture.h"

namespace styler {

class StylerButton;

// The type a stored property is kept and exchanged as. Colours travel as their
// 32-bit value, flags as bool.
enum class PropertyKind { String, Int16, Int32, Colour, Boolean, Font, Picture };

// One value of any kind; the alternative held matches the row's kind:
// String → QString, Int16 → int16_t, Int32 and Colour → int32_t, Boolean → bool,
// Font → FontRef, Picture → PictureRef (none allowed for both).
using PropertyValue =
    std::variant<QString, std::int16_t, std::int32_t, bool, platform::FontRef, platform::PictureRef>;

// One row per stored property: its key, kind, default (the same for reading and
// writing; the font's is the host's ambient font), getter and setter. The setter
// runs the property's own setter (signal and repaint included); it returns false,
// changing nothing, when the value holds another kind than the row's.
struct PropertyRow {
    QString key;
    PropertyKind kind;
    PropertyValue (*defaultValue)(const StylerButton& button);
    PropertyValue (*get)(const StylerButton& button);
    bool (*set)(StylerButton& button, const PropertyValue& value);
};

// All nineteen rows, in the order in which saving writes them.
std::span<const PropertyRow> PropertyTable();

// The row of key, matched without regard to letter case; nullptr when there is none.
const PropertyRow* FindProperty(QStringView key);

// "string", "16-bit integer", …: for messages that name what was expected.
QString KindName(PropertyKind kind);

// Whether value holds the alternative that kind is exchanged as.
bool HoldsKind(const PropertyValue& value, PropertyKind kind);

} // namespace styler
