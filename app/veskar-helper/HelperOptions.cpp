#include "app/veskar-helper/HelperOptions.h"

#include <QtCore/QRegularExpression>

namespace veskar {

namespace {

QString ValueName(const QString& option)
{
    if (option == QLatin1String("--tour"))
        return QStringLiteral("CODE");
    if (option == QLatin1String("--screenshot"))
        return QStringLiteral("PATH");
    return QStringLiteral("HOST[:PORT]");
}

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

// The image formats a screenshot can be written in, by the path's suffix.
bool IsScreenshotPath(const QString& path)
{
    static const QRegularExpression pattern(QStringLiteral("\\.(png|jpe?g|bmp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(path).hasMatch();
}

QString TakeScreenshot(const QString& value, QString& target)
{
    if (!target.isEmpty())
        return QStringLiteral("--screenshot given twice");
    if (!IsScreenshotPath(value))
        return QStringLiteral("--screenshot needs a file ending in .png, .jpg or .bmp, got '%1'").arg(value);
    target = value;
    return {};
}

bool TakesValue(const QString& option)
{
    return option == QLatin1String("--service-host") || option == QLatin1String("--site-host")
        || option == QLatin1String("--tour") || option == QLatin1String("--screenshot");
}

// Applies one option and its value; says what was wrong otherwise.
QString TakeOption(const QString& option, const QString& value, HelperOptions& options)
{
    if (option == QLatin1String("--service-host"))
        return TakeHost(option, value, options.serviceHost);
    if (option == QLatin1String("--site-host"))
        return TakeHost(option, value, options.siteHost);
    if (option == QLatin1String("--screenshot"))
        return TakeScreenshot(value, options.screenshotPath);
    if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
        options.help = true;
        return {};
    }
    bool* flag = option == QLatin1String("--demo") ? &options.demo
               : option == QLatin1String("--tour") ? &options.tour
               : option == QLatin1String("--report-timing") ? &options.reportTiming
                                                   : nullptr;
    if (!flag)
        return QStringLiteral("unknown option '%1'").arg(option);
    if (*flag)
        return QStringLiteral("%1 given twice").arg(option);
    *flag = true;
    if (flag == &options.tour)
        options.tourCode = value;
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
    return QStringLiteral(
        "usage: veskar-helper [--service-host HOST[:PORT]] [--site-host HOST[:PORT]] [--demo]\n"
        "                     [--tour CODE [--screenshot PATH]] [--report-timing]\n"
        "  --demo             serve the pages and the demo pick codes (demo01, demo02) from this machine\n"
        "  --tour CODE        once the side pages have loaded, look CODE up and extract as a user would,\n"
        "                     print the result and exit (non-zero when a page does not arrive in time)\n"
        "  --screenshot PATH  with --tour: save the window to PATH (.png, .jpg or .bmp) at the end\n"
        "  --report-timing    print when the window was shown and when its pages had loaded\n"
        "                     (\"timing: shown MS\", \"timing: loaded MS\", monotonic clock)");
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
        const bool takesValue = TakesValue(option);
        if (takesValue && !hasValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("%1 needs a value %2").arg(option, ValueName(option));
                break;
            }
            value = arguments[++i];
        } else if (!takesValue && hasValue) {
            parsed.error = QStringLiteral("%1 takes no value").arg(option);
            break;
        }
        parsed.error = TakeOption(option, value, options);
    }
    if (parsed.error.isEmpty() && options.demo && !(options.serviceHost.isEmpty() && options.siteHost.isEmpty()))
        parsed.error = QStringLiteral("--demo points both hosts at the demo service; drop --service-host and --site-host");
    if (parsed.error.isEmpty() && !options.screenshotPath.isEmpty() && !options.tour)
        parsed.error = QStringLiteral("--screenshot is taken at the end of a tour; add --tour CODE");
    return parsed;
}

} // namespace veskar
