/*
 * Parses veskar-helper's command line into HelperOptions and builds its help and usage texts. A
 * Parser bundles a QCommandLineParser with the program's options and is made afresh for each parse
 * or help text. Read checks in order: syntax, stray arguments, repeated options, host values
 * through the shared CheckHostAndPort rule, the screenshot suffix, and last the combinations
 * options may not form. The first failure becomes the error text and later checks are skipped, but
 * fields read before it stay filled in.
 */
#include "app/veskar-helper/HelperOptions.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QRegularExpression>

#include "app/lookup/HostAndPort.h"
#include "platform/process/QtOptions.h"

namespace veskar {

namespace {

// Also put in front of the arguments before parsing, because the parser takes the first item as
// the program.
constexpr auto kProgram = "veskar-helper";

// Each option is a member, so Read can ask the parser about exactly these objects. The constructor
// adds them in this order, which QCommandLineParser keeps in the help text.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption serviceHost{QStringLiteral("service-host"),
                                   QStringLiteral("Ask the storage service at HOST instead of veskar.cn: a host "
                                                  "name, an IPv4 address or an IPv6 address in brackets "
                                                  "([::1]), with an optional port."),
                                   QStringLiteral("HOST[:PORT]")};
    QCommandLineOption siteHost{QStringLiteral("site-host"),
                                QStringLiteral("Load the maker's help, version and home pages from HOST instead "
                                               "of www.morlavin.com."),
                                QStringLiteral("HOST[:PORT]")};
    QCommandLineOption demo{QStringLiteral("demo"),
                            QStringLiteral("Serve the pages and the demo pick codes (demo01, demo02) from this "
                                           "machine, on 127.0.0.1.")};
    QCommandLineOption tour{QStringLiteral("tour"),
                            QStringLiteral("Once the side pages have loaded, look CODE up and extract as a user "
                                           "would, print the result and exit (non-zero when a page does not "
                                           "arrive in time)."),
                            QStringLiteral("CODE")};
    QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                  QStringLiteral("With --tour: save the window to PATH (.png, .jpg or .bmp) at "
                                                 "the end."),
                                  QStringLiteral("PATH")};
    QCommandLineOption reportTiming{QStringLiteral("report-timing"),
                                    QStringLiteral("Print when the window was shown and when its pages had "
                                                   "loaded (\"timing: shown MS\", \"timing: loaded MS\").")};
    // -h and --help are two names of one option, so either one sets options.help.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version and exit.")};

    Parser()
    {
        // Wrapped here: the parser wraps the options' texts but not this one.
        parser.setApplicationDescription(QStringLiteral(
            "Looks up the download addresses of a file shared on the Veskar storage service by its\n"
            "pick code: type the code, press 解析 (look up), then 整理 (tidy) and copy the addresses\n"
            "from the result box.\n"
            "\n"
            "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are passed on to Qt. The\n"
            "embedded browser keeps its sandbox on for every user but root (see the manual page)."));
        // Tests and the headless run drive the window with these; a user has no use for them.
        for (QCommandLineOption* hidden : {&tour, &screenshot, &reportTiming})
            hidden->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({serviceHost, siteHost, demo, tour, screenshot, reportTiming, help, version});
        platform::AddQtOptions(parser, platform::QtToolkit::Widgets);
    }
};

// The image formats a screenshot can be written in, by the path's suffix.
bool IsScreenshotPath(const QString& path)
{
    // Anchored at the end and case-insensitive: "shot.PNG" and "a.jpeg" pass, while "a.png.txt"
    // and "png" do not.
    static const QRegularExpression pattern(QStringLiteral("\\.(png|jpe?g|bmp)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(path).hasMatch();
}

// Each of our options may come once: a second value would silently replace the first.
QString RepeatedOption(const QCommandLineParser& parser)
{
    const QStringList found = parser.optionNames();
    for (const QString& name : {QStringLiteral("service-host"), QStringLiteral("site-host"), QStringLiteral("demo"),
                                QStringLiteral("tour"), QStringLiteral("screenshot"), QStringLiteral("report-timing")}) {
        // optionNames lists a name once per occurrence, so "--demo --demo" counts two. Only long
        // names are checked, since these options have no other name.
        if (found.count(name) > 1)
            return QStringLiteral("--%1 given twice").arg(name);
    }
    return {};
}

QString TakeHost(const QCommandLineParser& parser, const QCommandLineOption& option, QString& target)
{
    // The option's first name, e.g. "service-host", used in the message.
    const QString name = option.names().constFirst();
    if (!parser.isSet(option))
        return {};
    const QString value = parser.value(option);
    // On a bad value, target is left as it was and the message quotes the value as given.
    const std::string wrong = CheckHostAndPort(value.toStdString());
    if (!wrong.empty())
        return QStringLiteral("--%1 needs HOST[:PORT], got '%2': %3").arg(name, value, QString::fromStdString(wrong));
    target = value;
    return {};
}

QString Read(Parser& p, const QStringList& arguments, HelperOptions& options)
{
    // parse treats the first item as the program name, so it is put back in front of arguments,
    // which hold only what follows it.
    QStringList withProgram{QString::fromLatin1(kProgram)};
    withProgram += arguments;
    if (!p.parser.parse(withProgram))
        return platform::ParseError(p.parser, arguments);
    // The program takes no positional arguments; only the first stray one is named.
    if (!p.parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(p.parser.positionalArguments().constFirst());
    if (QString repeated = RepeatedOption(p.parser); !repeated.isEmpty())
        return repeated;

    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    options.demo = p.parser.isSet(p.demo);
    options.reportTiming = p.parser.isSet(p.reportTiming);
    options.tour = p.parser.isSet(p.tour);
    // value is empty when --tour is absent, so tour is what tells "given with an empty code" apart
    // from "not given".
    options.tourCode = p.parser.value(p.tour);
    options.qtArguments = platform::QtArguments(p.parser, platform::QtToolkit::Widgets);
    options.platformChosen = platform::ChoosesPlatform(p.parser);
    if (QString wrong = TakeHost(p.parser, p.serviceHost, options.serviceHost); !wrong.isEmpty())
        return wrong;
    if (QString wrong = TakeHost(p.parser, p.siteHost, options.siteHost); !wrong.isEmpty())
        return wrong;
    if (p.parser.isSet(p.screenshot)) {
        options.screenshotPath = p.parser.value(p.screenshot);
        if (!IsScreenshotPath(options.screenshotPath))
            return QStringLiteral("--screenshot needs a file ending in .png, .jpg or .bmp, got '%1'")
                .arg(options.screenshotPath);
    }
    // Combinations are checked after the values, so "--demo --service-host bad:0" reports the port
    // first.
    if (options.demo && (p.parser.isSet(p.serviceHost) || p.parser.isSet(p.siteHost)))
        return QStringLiteral("--demo points both hosts at the demo service; drop --service-host and --site-host");
    // Tested on the path rather than with isSet: a path that passed the suffix check above is
    // never empty.
    if (!options.screenshotPath.isEmpty() && !options.tour)
        return QStringLiteral("--screenshot is taken at the end of a tour; add --tour CODE");
    return {};
}

} // namespace

bool IsHostAndPort(const QString& text)
{
    // toStdString gives UTF-8, and the rule works on bytes, so a non-ASCII letter fails
    // CheckLabel.
    return CheckHostAndPort(text.toStdString()).empty();
}

QString HelpText()
{
    Parser p;
    QString text = p.parser.helpText();
    // The parser's first line names the program by the path it was started with, or not at all
    // before the application object exists; ours is the same in every program.
    text.replace(0, text.indexOf(QLatin1Char('\n')) + 1, QStringLiteral("Usage: %1 [options]\n\n").arg(QLatin1String(kProgram)));
    return text;
}

QString UsageLine()
{
    return QStringLiteral("Usage: %1 [options]\nTry '%1 --help' for more information.").arg(QLatin1String(kProgram));
}

ParsedOptions ParseHelperOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    // A fresh Parser for each call, so nothing from an earlier parse carries over. error is empty
    // when Read found nothing wrong.
    Parser p;
    parsed.error = Read(p, arguments, parsed.options);
    return parsed;
}

} // namespace veskar
