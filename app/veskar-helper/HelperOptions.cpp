#include "veskar-helper/HelperOptions.h"

#include <QtCore/QRegularExpression>

namespace veskar {

namespace {

// Sets one host option from its value; says what was wrong otherwise.
QString TakeHost(const QString& option, const QString& value, QString& target)
{
    if (!target.isEmpty())
        return QStringLiteral("%1 given twice").arg(option);
    if (!IsHostAndPort(value))
        return QStringLiteral("%1 needs HOST[:PORT], got '%2'").arg(option, value);
    target = value;
    return {};
}

} // namespace

bool IsHostAndPort(const QString& text)
{
    // Dot-separated labels of letters, digits and inner hyphens; an optional port.
    static const QRegularExpression pattern(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    if (match.capturedLength(1) == 0)
        return true;
    const int port = match.captured(1).toInt();
    return port >= 1 && port <= 65535;
}

QString Usage()
{
    return QStringLiteral("usage: veskar-helper [--service-host HOST[:PORT]] [--site-host HOST[:PORT]] [--demo]");
}

ParsedOptions ParseHelperOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    HelperOptions& options = parsed.options;
    for (qsizetype i = 0; i < arguments.size() && parsed.error.isEmpty(); ++i) {
        QString option = arguments[i];
        QString value;
        bool hasValue = false;
        if (option.startsWith(QLatin1String("--")) && option.contains(QLatin1Char('='))) {
            value = option.section(QLatin1Char('='), 1);
            option = option.section(QLatin1Char('='), 0, 0);
            hasValue = true;
        }
        const bool takesValue = option == QLatin1String("--service-host") || option == QLatin1String("--site-host");
        if (takesValue && !hasValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("%1 needs a value HOST[:PORT]").arg(option);
                break;
            }
            value = arguments[++i];
        } else if (!takesValue && hasValue) {
            parsed.error = QStringLiteral("%1 takes no value").arg(option);
            break;
        }

        if (option == QLatin1String("--service-host"))
            parsed.error = TakeHost(option, value, options.serviceHost);
        else if (option == QLatin1String("--site-host"))
            parsed.error = TakeHost(option, value, options.siteHost);
        else if (option == QLatin1String("--demo") && !options.demo)
            options.demo = true;
        else if (option == QLatin1String("--demo"))
            parsed.error = QStringLiteral("--demo given twice");
        else if (option == QLatin1String("--help") || option == QLatin1String("-h"))
            options.help = true;
        else
            parsed.error = QStringLiteral("unknown option '%1'").arg(option);
    }
    if (parsed.error.isEmpty() && options.demo && !(options.serviceHost.isEmpty() && options.siteHost.isEmpty()))
        parsed.error = QStringLiteral("--demo points both hosts at the demo service; drop --service-host and --site-host");
    return parsed;
}

} // namespace veskar
