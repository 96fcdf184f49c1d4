/*
 * Reads the tool's command line in two passes. ReadCommandLine runs before the application object
 * exists. It rejects unknown, positional and repeated options and empty file names, and copies the
 * option texts into Options unparsed. ReadValues runs afterwards and turns those texts into a
 * size, property sets, state flags, a scale and a print target. It stops at the first failure and
 * leaves the message in *error. Both HelpText and ReadCommandLine build the same Parser, so the
 * help always describes the options that are accepted.
 */
#include "tools/stylerbutton-render/Options.h"

#include <algorithm>
#include <cmath>

#include <QtCore/QCommandLineParser>
#include <QtCore/QRegularExpression>

#include "platform/process/QtOptions.h"
#include "tools/stylerbutton-render/PropertyList.h"
#include "tools/stylerbutton-render/ValueText.h"

namespace render {

namespace {

constexpr auto kUsageLines =
    "Usage: stylerbutton-render --size WxH [--set Property=Value]... [--flags FLAGS] [--scale R] -o OUT.png\n"
    "                           [--print Property]\n"
    "  or:  stylerbutton-render --gallery OUT.png\n"
    "  or:  stylerbutton-render --list-properties | --help | --version\n";

// Holds the parser and all of its options together, so each use starts from a fresh parser that
// has the same option set.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption size{QStringLiteral("size"), QStringLiteral("The button's size in pixels, each side from 1 to 4096."),
                            QStringLiteral("WxH")};
    QCommandLineOption set{QStringLiteral("set"),
                           QStringLiteral("Set a property before the paint, through its setter, in the order "
                                          "given; may be repeated. The properties and their values are listed "
                                          "below."),
                           QStringLiteral("Property=Value")};
    QCommandLineOption flags{QStringLiteral("flags"),
                             QStringLiteral("The button's state for the paint: any of hovering, focus and pressed, "
                                            "separated by commas."),
                             QStringLiteral("hovering,focus,pressed")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The PNG file to write (8-bit RGB). Written whole or not at all: a "
                                             "file that cannot be written completely is not left behind."),
                              QStringLiteral("OUT.png")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Render the face as a screen with R device pixels to a pixel shows it "
                                            "(1 to 8, e.g. 2 or 1.5): the design's geometry in blocks, the icon and "
                                            "caption at device resolution. 1, the default, is the face itself."),
                             QStringLiteral("R")};
    QCommandLineOption print{QStringLiteral("print"),
                             QStringLiteral("After the paint, print the property's value on standard output."),
                             QStringLiteral("Property")};
    QCommandLineOption gallery{QStringLiteral("gallery"),
                               QStringLiteral("Write a contact sheet of the three themes in their five looks, "
                                              "with and without an icon, instead of one button."),
                               QStringLiteral("OUT.png")};
    QCommandLineOption listProperties{QStringLiteral("list-properties"),
                                      QStringLiteral("List every property with its type and default, and exit.")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version and exit.")};

    Parser()
    {
        // Wrapped here: the parser wraps the options' texts but not this one.
        parser.setApplicationDescription(QStringLiteral(
            "Renders one StylerButton, or a gallery of all its looks, to a PNG file, exactly as the\n"
            "live control paints it. Draws without a screen (Qt's offscreen platform) unless -platform\n"
            "says otherwise; Qt's other options (-reverse, ...) are passed on to Qt.\n"
            "\n"
            "Exit status: 0 done, 64 the command line was not understood, 73 an output could not be\n"
            "written."));
        // The order given here is the order in which the options are listed in the help text.
        parser.addOptions({size, set, flags, scale, output, print, gallery, listProperties, help, version});
        // Registers Qt's own options, so that arguments such as -platform parse as known options
        // instead of failing as unknown ones.
        platform::AddQtOptions(parser, platform::QtToolkit::Gui);
    }
};

// optionNames has one entry per occurrence, so a count above one means a repeat. --set and --flags
// are left out because they may be repeated. -o and --output are two names for one option, so
// their counts are added together.
QString Repeated(const QCommandLineParser& parser)
{
    const QStringList found = parser.optionNames();
    for (const QString& name :
         {QStringLiteral("size"), QStringLiteral("print"), QStringLiteral("gallery"), QStringLiteral("scale")}) {
        if (found.count(name) > 1)
            return QStringLiteral("--%1: given twice").arg(name);
    }
    if (found.count(QStringLiteral("o")) + found.count(QStringLiteral("output")) > 1)
        return QStringLiteral("-o: given twice");
    return {};
}

bool ParseSize(const QString& text, Options& options, QString* error)
{
    // At most five digits per side keeps toInt clear of overflow. Five digits is still enough to
    // reach and reject values above kMaxSide, such as 99999.
    static const QRegularExpression kSize(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = kSize.match(text);
    const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
    // A failed match leaves both sides at 0, so "113 x 33" and "0x5" are both rejected by the same
    // check. "113x33" passes.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        *error = QStringLiteral("--size \"%1\": expected WxH with both sides from 1 to %2").arg(text).arg(kMaxSide);
        return false;
    }
    options.width = w;
    options.height = h;
    return true;
}

// A ratio from 1 to kMaxScale, and a face of no more than kMaxScaledSide device pixels.
bool ParseScale(const QString& text, Options& options, QString* error)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    // Written as a negated range so that a NaN, which fails both comparisons, is rejected too.
    if (!ok || !(scale >= 1 && scale <= kMaxScale)) {
        *error = QStringLiteral("--scale \"%1\": expected a ratio from 1 to %2 (e.g. 2 or 1.5)").arg(text).arg(kMaxScale);
        return false;
    }
    // This relies on ParseSize having run first, which ReadValues ensures. For example, 4096x33 at
    // scale 2 gives 8192 and is accepted, while at scale 2.5 it gives 10240 and is rejected.
    const double widest = std::ceil(std::max(options.width, options.height) * scale);
    if (widest > kMaxScaledSide) {
        *error = QStringLiteral("--scale %1: a %2x%3 button would be %4 device pixels across, more than %5")
                     .arg(scale)
                     .arg(options.width)
                     .arg(options.height)
                     .arg(widest)
                     .arg(kMaxScaledSide);
        return false;
    }
    options.scale = scale;
    return true;
}

bool ParseSet(const QString& text, Options& options, QString* error)
{
    // When there is no '=', indexOf returns -1 and left(-1) yields the whole text as the key. Only
    // eq > 0 both has an '=' and has a non-empty key, so "=5" is rejected as well.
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
    // The value is everything after the first '=', so a value may contain '=' itself.
    auto value = ParseValue(*row, text.mid(eq + 1), &why);
    if (!value) {
        *error = QStringLiteral("--set \"%1\": %2").arg(text, why);
        return false;
    }
    // Sets are kept in command-line order; repeating a property keeps both entries.
    options.sets.emplace_back(row, std::move(*value));
    return true;
}

bool ParseFlags(const QString& text, Options& options, QString* error)
{
    // Empty pieces are skipped, so "hovering,,focus" and an empty --flags are accepted. Flags are
    // only ever switched on, which lets repeated --flags options add up.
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

QString UsageText()
{
    return QString::fromLatin1(kUsageLines) + QStringLiteral("Try 'stylerbutton-render --help' for more information.\n");
}

QString HelpText()
{
    Parser p;
    QString text = p.parser.helpText();
    // The parser's own first line names the program by its path; ours gives the forms of the call.
    text.replace(0, text.indexOf(QLatin1Char('\n')) + 1, QString::fromLatin1(kUsageLines) + QLatin1Char('\n'));
    return text + QLatin1Char('\n') + PropertyList();
}

std::optional<Options> ReadCommandLine(const QStringList& arguments, QString* error)
{
    Parser p;
    // parse treats the first entry as the program's name, so one is put in front of the real
    // arguments.
    QStringList withProgram{QStringLiteral("stylerbutton-render")};
    withProgram += arguments;
    // parse, unlike process, does not print or exit on its own, so every failure comes back here
    // as an error text.
    if (!p.parser.parse(withProgram)) {
        const QStringList unknown = p.parser.unknownOptionNames();
        *error = unknown.isEmpty()
            ? platform::ParseError(p.parser, arguments)
            : QStringLiteral("%1: unknown argument").arg(platform::ArgumentNaming(arguments, unknown.constFirst()));
        return std::nullopt;
    }
    if (!p.parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("%1: unexpected argument").arg(p.parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    if (QString repeated = Repeated(p.parser); !repeated.isEmpty()) {
        *error = repeated;
        return std::nullopt;
    }
    Options options;
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    options.listProperties = p.parser.isSet(p.listProperties);
    options.qtArguments = platform::QtArguments(p.parser, platform::QtToolkit::Gui);
    options.platformChosen = platform::ChoosesPlatform(p.parser);
    options.sizeText = p.parser.value(p.size);
    options.setTexts = p.parser.values(p.set);
    options.flagTexts = p.parser.values(p.flags);
    options.printName = p.parser.value(p.print);
    options.output = p.parser.value(p.output);
    options.gallery = p.parser.value(p.gallery);
    options.sizeGiven = p.parser.isSet(p.size);
    options.printGiven = p.parser.isSet(p.print);
    options.scaleGiven = p.parser.isSet(p.scale);
    options.scaleText = p.parser.value(p.scale);
    // An option that is given but has an empty file name, such as -o "", is caught here. An option
    // that is absent is left for ReadValues to require.
    if (p.parser.isSet(p.output) && options.output.isEmpty()) {
        *error = QStringLiteral("-o: the file name is empty");
        return std::nullopt;
    }
    if (p.parser.isSet(p.gallery) && options.gallery.isEmpty()) {
        *error = QStringLiteral("--gallery: the file name is empty");
        return std::nullopt;
    }
    return options;
}

bool ReadValues(Options& options, QString* error)
{
    // The gallery ignores --size, --set, --flags and --print entirely; only --scale is refused,
    // and -o is not required.
    if (!options.gallery.isEmpty()) {
        if (options.scaleGiven) {
            *error = QStringLiteral("--scale: renders one button, not the gallery");
            return false;
        }
        return true;
    }
    if (!options.sizeGiven) {
        *error = QStringLiteral("--size: required (WxH)");
        return false;
    }
    if (!ParseSize(options.sizeText, options, error))
        return false;
    for (const QString& set : std::as_const(options.setTexts)) {
        if (!ParseSet(set, options, error))
            return false;
    }
    for (const QString& flags : std::as_const(options.flagTexts)) {
        if (!ParseFlags(flags, options, error))
            return false;
    }
    // Scale is read only after size, because its limit depends on the width and height.
    if (options.scaleGiven && !ParseScale(options.scaleText, options, error))
        return false;
    if (options.printGiven) {
        options.print = styler::FindProperty(options.printName);
        if (!options.print) {
            *error = QStringLiteral("--print: no property is called \"%1\"").arg(options.printName);
            return false;
        }
    }
    // The output is checked last, so a bad --size or --set is reported before a missing -o.
    if (options.output.isEmpty()) {
        *error = QStringLiteral("-o: required (the PNG file to write)");
        return false;
    }
    return true;
}

} // namespace render
