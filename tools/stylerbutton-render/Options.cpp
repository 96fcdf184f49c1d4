#include "tools/stylerbutton-render/Options.h"

#include <algorithm>
#include <cmath>

#include <QtCore/QRegularExpression>

#include "tools/stylerbutton-render/ValueText.h"

namespace render {

QString UsageText()
{
    return QStringLiteral(
        "usage: stylerbutton-render --size WxH [--set Property=Value]... [--flags hovering,focus,pressed]\n"
        "                           [--scale R] -o OUT.png [--print Property]\n"
        "       stylerbutton-render --gallery OUT.png\n"
        "  Values: integers in decimal; colours r,g,b or a decimal value; booleans true/false;\n"
        "  Icon=PATH (or none); Font=Face,PointSize.\n"
        "  --scale R: the face as a screen with R device pixels a pixel shows it (1 to 8, e.g. 2\n"
        "  or 1.5): the design's geometry enlarged, icon and caption at device resolution.\n");
}

namespace {

bool ParseSize(const QString& text, Options& options, QString* error)
{
    static const QRegularExpression kSize(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = kSize.match(text);
    const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        *error = QStringLiteral("--size \"%1\": expected WxH with both sides from 1 to %2").arg(text).arg(kMaxSide);
        return false;
    }
    options.width = w;
    options.height = h;
    return true;
}

bool ParseScale(const QString& text, Options& options, QString* error)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || !(scale >= 1 && scale <= kMaxScale)) {
        *error =
            QStringLiteral("--scale \"%1\": expected a ratio from 1 to %2 (e.g. 2 or 1.5)").arg(text).arg(kMaxScale);
        return false;
    }
    options.scale = scale;
    return true;
}

bool ParseSet(const QString& text, Options& options, QString* error)
{
    const int eq = text.indexOf(u'=');
    const QString key = text.left(eq);
    const styler::PropertyRow* row = eq > 0 ? styler::FindProperty(key) : nullptr;
    if (eq <= 0) {
        *error = QStringLiteral("--set \"%1\": expected Property=Value").arg(text);
        return false;
    }
    if (!row) {
        *error = QStringLiteral("--set \"%1\": no property is called \"%2\"").arg(text, key);
        return false;
    }
    QString why;
    auto value = ParseValue(*row, text.mid(eq + 1), &why);
    if (!value) {
        *error = QStringLiteral("--set \"%1\": %2").arg(text, why);
        return false;
    }
    options.sets.emplace_back(row, std::move(*value));
    return true;
}

bool ParseFlags(const QString& text, Options& options, QString* error)
{
    for (const QString& flag : text.split(u',', Qt::SkipEmptyParts)) {
        if (flag == u"hovering")
            options.flags.Hovering = true;
        else if (flag == u"focus")
            options.flags.HasFocus = true;
        else if (flag == u"pressed")
            options.flags.Pressed = true;
        else {
            *error = QStringLiteral("--flags: unknown flag \"%1\" (expected hovering, focus, pressed)").arg(flag);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Options> ParseArguments(const QStringList& arguments, QString* error)
{
    Options options;
    bool sized = false;
    // Every option takes a value; an unknown one is named as such even when it comes last.
    static const QStringList kOptions{QStringLiteral("--size"),    QStringLiteral("--set"),
                                      QStringLiteral("--flags"),   QStringLiteral("-o"),
                                      QStringLiteral("--gallery"), QStringLiteral("--print"),
                                      QStringLiteral("--scale")};
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == u"--help" || name == u"-h") {
            options.help = true;
            return options;
        }
        if (!kOptions.contains(name)) {
            *error = QStringLiteral("%1: %2").arg(name, name.startsWith(u'-') ? QStringLiteral("unknown argument")
                                                                             : QStringLiteral("unexpected argument"));
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1: missing its value").arg(name);
            return std::nullopt;
        }
        const QString& value = arguments[++i];
        bool ok = true;
        if (name == u"--size")
            ok = sized = ParseSize(value, options, error);
        else if (name == u"--set")
            ok = ParseSet(value, options, error);
        else if (name == u"--flags")
            ok = ParseFlags(value, options, error);
        else if (name == u"--scale")
            ok = ParseScale(value, options, error);
        else if (name == u"-o")
            options.output = value;
        else if (name == u"--gallery")
            options.gallery = value;
        else if (name == u"--print") {
            options.print = styler::FindProperty(value);
            if (!options.print) {
                *error = QStringLiteral("--print: no property is called \"%1\"").arg(value);
                return std::nullopt;
            }
        }
        if (!ok)
            return std::nullopt;
    }
    if (!options.gallery.isEmpty()) {
        if (options.scale != 1) {
            *error = QStringLiteral("--scale: renders one button, not the gallery");
            return std::nullopt;
        }
        return options;
    }
    if (!sized) {
        *error = QStringLiteral("--size: required (WxH)");
        return std::nullopt;
    }
    const double widest = std::ceil(std::max(options.width, options.height) * options.scale);
    if (widest > kMaxScaledSide) {
        *error = QStringLiteral("--scale %1: a %2x%3 button would be %4 device pixels across, more than %5")
                     .arg(options.scale)
                     .arg(options.width)
                     .arg(options.height)
                     .arg(widest)
                     .arg(kMaxScaledSide);
        return std::nullopt;
    }
    if (options.output.isEmpty()) {
        *error = QStringLiteral("-o: required (the PNG file to write)");
        return std::nullopt;
    }
    return options;
}

} // namespace render
