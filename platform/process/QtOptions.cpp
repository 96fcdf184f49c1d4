/*
 * Keeps one table of the options Qt's application classes read. The table teaches a
 * QCommandLineParser to accept those options, hidden from help. It also rebuilds, from the parsed
 * result, the argument list handed to the application object. AddQtOptions must run before
 * parsing; QtArguments and ChoosesPlatform read the parser afterwards. ArgumentNaming and
 * ParseError turn the parser's option names back into the words the user typed. QtArgv owns the
 * bytes that argc and argv point to.
 */
#include "platform/process/QtOptions.h"

#include <array>

namespace platform {
namespace {

struct QtOption {
    const char* name;
    bool takesValue;
    QtToolkit from;   // the application class that reads it
};

// What QGuiApplication and QApplication read from the command line (Qt 6), X11's aliases
// included; options of Qt's debugging aids are left out.
constexpr std::array kQtOptions{
    QtOption{"platform", true, QtToolkit::Gui},
    QtOption{"platformpluginpath", true, QtToolkit::Gui},
    QtOption{"platformtheme", true, QtToolkit::Gui},
    QtOption{"plugin", true, QtToolkit::Gui},
    QtOption{"qwindowgeometry", true, QtToolkit::Gui},
    QtOption{"geometry", true, QtToolkit::Gui},
    QtOption{"qwindowtitle", true, QtToolkit::Gui},
    QtOption{"title", true, QtToolkit::Gui},
    QtOption{"qwindowicon", true, QtToolkit::Gui},
    QtOption{"icon", true, QtToolkit::Gui},
    QtOption{"session", true, QtToolkit::Gui},
    QtOption{"display", true, QtToolkit::Gui},
    QtOption{"name", true, QtToolkit::Gui},
    QtOption{"reverse", false, QtToolkit::Gui},
    QtOption{"nograb", false, QtToolkit::Gui},
    QtOption{"dograb", false, QtToolkit::Gui},
    QtOption{"sync", false, QtToolkit::Gui},
    QtOption{"style", true, QtToolkit::Widgets},
    QtOption{"stylesheet", true, QtToolkit::Widgets},
    QtOption{"widgetcount", false, QtToolkit::Widgets},
};

bool Offered(const QtOption& option, QtToolkit toolkit)
{
    // Gui options go to both toolkits and Widgets options only to Widgets, so -style is not
    // offered for Gui.
    return option.from == QtToolkit::Gui || toolkit == QtToolkit::Widgets;
}

} // namespace

void AddQtOptions(QCommandLineParser& parser, QtToolkit toolkit)
{
    // In the parser's default mode, "-platform" would be read as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QtOption& qt : kQtOptions) {
        if (!Offered(qt, toolkit))
            continue;
        QCommandLineOption option(QString::fromLatin1(qt.name));
        // A value name makes the parser take the next argument, or the text after "=", as the
        // value.
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QStringList QtArguments(const QCommandLineParser& parser, QtToolkit toolkit)
{
    QStringList arguments;
    for (const QtOption& qt : kQtOptions) {
        const QString name = QString::fromLatin1(qt.name);
        if (!Offered(qt, toolkit) || !parser.isSet(name))
            continue;
        if (!qt.takesValue) {
            // Options are given back in Qt's single-dash spelling, whatever spelling the user
            // typed.
            arguments << QLatin1Char('-') + name;
            continue;
        }
        // Qt reads the first of a repeated option; the last one given is the one meant.
        arguments << QLatin1Char('-') + name << parser.values(name).constLast();
    }
    // The order follows the table, not the command line: "-reverse -platform xcb" comes back as
    // "-platform xcb -reverse".
    return arguments;
}

bool ChoosesPlatform(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("platform"));
}

QString ArgumentNaming(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments) {
        // Both spellings are tried because single-dash words are parsed as long options; name
        // "bogus" matches "--bogus", "-bogus" and "-bogus=1".
        for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            const QString spelled = dashes + name;
            if (argument == spelled || argument.startsWith(spelled + QLatin1Char('=')))
                return argument;
        }
        // Arguments after "--" are positional, so none of them can have carried an option.
        if (argument == QLatin1String("--"))
            break;
    }
    // If no argument matches, the option is named in Qt's single-dash spelling.
    return QLatin1Char('-') + name;
}

QString ParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    // Only the first unknown option is named, as typed, for example "unknown option '--bogus=1'".
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option '%1'").arg(ArgumentNaming(arguments, unknown.constFirst()));
    QString error = parser.errorText();
    // The parser's sentence loses its final full stop and its capital, so "Missing value." becomes
    // "missing value".
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error[0].toLower();
    return error;
}

QtArgv::QtArgv(const char* program, const QStringList& arguments)
{
    storage_.emplace_back(program);
    for (const QString& argument : arguments)
        storage_.push_back(argument.toLocal8Bit());
    // Pointers are taken only once storage_ stops growing, so no later reallocation can follow
    // them.
    for (QByteArray& bytes : storage_)
        pointers_.push_back(bytes.data());
    // argv ends with a null pointer, as C's main receives it; argc_ counts the program name and
    // the arguments but not that null.
    pointers_.push_back(nullptr);
    argc_ = int(storage_.size());
}

} // namespace platform
