#include "tools/stylerbutton-render/PropertyList.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/surface/Picture.h"
#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"
#include "tools/stylerbutton-render/ValueText.h"

namespace render {

namespace {

QString Shown(const styler::PropertyRow& row, const styler::PropertyValue& value)
{
    const QString text = FormatValue(row, value);
    return row.kind == styler::PropertyKind::String && text.isEmpty() ? QStringLiteral("\"\"") : text;
}

// Columns the text takes on a terminal: East Asian wide characters (微软雅黑) take two.
qsizetype Columns(const QString& text)
{
    qsizetype columns = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
            || (u >= 0xFFE0 && u <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString Padded(const QString& text, qsizetype columns)
{
    return text + QString(std::max<qsizetype>(0, columns - Columns(text)), u' ');
}

} // namespace

QString PropertyList()
{
    // A button made as the render makes one: what it starts from before any --set. A value
    // read from a stored design without the property gets the table's default instead, which
    // differs for some (a new button's caption is its name).
    styler::RecordingHost host;
    host.userMode = true;
    styler::StylerButton button(host, 1, 1);
    button.InitProperties();

    std::vector<std::array<QString, 4>> lines{
        {QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("new button"), QStringLiteral("not stored")}};
    for (const styler::PropertyRow& row : styler::PropertyTable())
        lines.push_back({row.key, styler::KindName(row.kind), Shown(row, row.get(button)), Shown(row, row.defaultValue(button))});
    std::array<qsizetype, 3> widths{};
    for (const auto& line : lines) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], Columns(line[column]));
    }

    QString text = QStringLiteral("Properties (--set Name=Value, --print Name; names in any letter case), with the "
                                  "value a new\nbutton starts with and the one a stored design without the "
                                  "property gives:\n");
    for (const auto& line : lines) {
        text += QStringLiteral("  ") + Padded(line[0], widths[0]) + QStringLiteral("  ") + Padded(line[1], widths[1])
            + QStringLiteral("  ") + Padded(line[2], widths[2]) + QStringLiteral("  ") + line[3] + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\nValues: integers in decimal, within the type's range; colours as r,g,b (each 0..255) or\n"
        "the decimal colour value; booleans true or false; fonts as Face,PointSize (微软雅黑,9);\n"
        "Icon as the path of a PNG, BMP, JPEG or ICO file of at most %1 MiB, or none.\n")
                .arg(platform::kMaxPictureFileBytes / (1024 * 1024));
    return text;
}

} // namespace render
