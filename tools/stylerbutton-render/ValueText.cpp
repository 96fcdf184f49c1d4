/*
 * Turns command-line text into a property value for a row's kind, and turns a value back into text
 * for --print. ParseValue picks a small parser by the row's kind; the parsers share ParseInteger
 * for range checks and report failure as an empty optional plus a message in *error. FormatValue
 * instead goes by which alternative the value holds, and uses the row's kind only to tell a colour
 * from a plain 32-bit integer.
 */
#include "tools/stylerbutton-render/ValueText.h"

#include <limits>

#include <QtCore/QStringList>

#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "platform/surface/Picture.h"

namespace render {

namespace {

using styler::PropertyKind;
using styler::PropertyValue;

// Decimal only, after trimming surrounding whitespace; empty text, stray characters, a number
// beyond qlonglong, or one outside lowest..highest (both inclusive) all fail.
std::optional<qlonglong> ParseInteger(const QString& text, qlonglong lowest, qlonglong highest)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < lowest || v > highest)
        return std::nullopt;
    return v;
}

std::optional<platform::ColourValue> ParseColour(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() == 3) {
        int channel[3];
        for (int i = 0; i < 3; ++i) {
            const auto v = ParseInteger(parts[i], 0, 255);
            if (!v)
                return std::nullopt;
            channel[i] = int(*v);
        }
        return platform::RGB(channel[0], channel[1], channel[2]);
    }
    // A single number may be any int32 or uint32 value; a negative one wraps on the conversion
    // below, so -1 becomes 0xFFFFFFFF.
    if (parts.size() == 1) {
        const auto v = ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::uint32_t>::max());
        if (v)
            return platform::ColourValue(std::uint32_t(*v));   // 0x80000000 and above: the top bit set
    }
    return std::nullopt;
}

std::optional<PropertyValue> ParseFont(const QString& text, QString* error)
{
    // The last comma splits the face from the size, so a face name may itself contain commas:
    // "A,B,9" gives face "A,B" and size 9.
    const int comma = text.lastIndexOf(u',');
    const QString face = text.left(comma).trimmed();
    bool ok = false;
    const double size = comma < 0 ? 0 : text.mid(comma + 1).trimmed().toDouble(&ok);
    // The negated range test also rejects a NaN size, which fails every comparison.
    if (comma < 0 || face.isEmpty() || !ok || !(size > 0 && size <= 1000)) {
        *error = QStringLiteral("expected Face,PointSize with a size above 0 (e.g. 微软雅黑,9)");
        return std::nullopt;
    }
    return platform::MakeFont(face, size, 400, 134);
}

std::optional<PropertyValue> ParsePicture(const QString& text, QString* error)
{
    // The literal none, matched exactly, yields an empty reference rather than being read as a
    // file path.
    if (text == u"none")
        return platform::PictureRef();
    QString why;
    platform::PictureRef picture = platform::Picture::FromFile(text, &why);
    if (!picture) {
        *error = QStringLiteral("cannot read the icon %1: %2").arg(text, why);
        return std::nullopt;
    }
    return picture;
}

} // namespace

std::optional<PropertyValue> ParseValue(const styler::PropertyRow& row, const QString& text, QString* error)
{
    switch (row.kind) {
    case PropertyKind::String:
        // Text is taken untouched, with no trimming, so leading and trailing spaces stay part of
        // the value.
        return text;
    case PropertyKind::Int16:
        if (const auto v = ParseInteger(text, -32768, 32767))
            return std::int16_t(*v);
        *error = QStringLiteral("expected a decimal integer from -32768 to 32767");
        return std::nullopt;
    case PropertyKind::Int32:
        if (const auto v = ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()))
            return std::int32_t(*v);
        *error = QStringLiteral("expected a decimal 32-bit integer");
        return std::nullopt;
    case PropertyKind::Colour:
        if (const auto v = ParseColour(text))
            return std::int32_t(*v);
        *error = QStringLiteral("expected r,g,b (each 0..255) or a decimal colour value");
        return std::nullopt;
    case PropertyKind::Boolean:
        // The match is case-sensitive, so "True" or "1" are refused.
        if (text == u"true" || text == u"false")
            return text == u"true";
        *error = QStringLiteral("expected true or false");
        return std::nullopt;
    case PropertyKind::Font:
        return ParseFont(text, error);
    case PropertyKind::Picture:
        return ParsePicture(text, error);
    }
    *error = QStringLiteral("unsupported property kind");
    return std::nullopt;
}

QString FormatValue(const styler::PropertyRow& row, const PropertyValue& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* v = std::get_if<std::int16_t>(&value))
        return QString::number(*v);
    if (const auto* v = std::get_if<std::int32_t>(&value)) {
        if (row.kind != PropertyKind::Colour)
            return QString::number(*v);
        // The low byte is printed first, so 0x00102030 gives "48,32,16".
        return QStringLiteral("%1,%2,%3").arg(*v & 255).arg((*v >> 8) & 255).arg((*v >> 16) & 255);
    }
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* f = std::get_if<platform::FontRef>(&value))
        return *f ? QStringLiteral("%1,%2").arg((*f)->Name).arg((*f)->Size) : QStringLiteral("none");
    // Only the picture's size is shown, so this text cannot be read back by ParseValue, which
    // expects a path.
    if (const auto* p = std::get_if<platform::PictureRef>(&value))
        return *p ? QStringLiteral("%1x%2").arg((*p)->Width()).arg((*p)->Height()) : QStringLiteral("none");
    // A variant alternative not tested above gives an empty string.
    return {};
}

} // namespace render
