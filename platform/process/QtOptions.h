#pragma once

#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QCommandLineParser>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Qt's own command-line options (-platform, -style, -reverse, ...) on a program whose
// options are read with QCommandLineParser before the application object exists.
//
// The parser learns them as hidden options, so that they are taken with their values instead
// of refused, and they never show in --help. The application object then gets only those, in
// the spelling Qt reads: none of the program's own arguments, so that a pick code such as
// "-reverse" given to --tour stays a pick code.
namespace platform {

enum class QtToolkit {
    Gui,      // QGuiApplication: -platform, -reverse, -qwindowgeometry, ...
    Widgets,  // QApplication: those and -style, -stylesheet, -widgetcount
};

// Single-dash words are taken as long options ("-platform" as "--platform"), as Qt reads them.
void AddQtOptions(QCommandLineParser& parser, QtToolkit toolkit);

// The Qt options the parser found, as arguments for the application object.
QStringList QtArguments(const QCommandLineParser& parser, QtToolkit toolkit);

// Whether the command line chooses Qt's platform (-platform).
bool ChoosesPlatform(const QCommandLineParser& parser);

// The argument as the user typed it that carried the option the parser calls `name`
// ("--bogus=1" for "bogus"), for a message that names it as typed.
QString ArgumentNaming(const QStringList& arguments, const QString& name);

// Why the parser refused the command line, naming arguments as typed: "unknown option
// '--bogus'" rather than the parser's "Unknown option 'bogus'."
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments);

// argc and argv for an application object: the program's name, then `arguments`. Both stay
// valid as long as this lives, as Qt requires.
class QtArgv {
public:
    QtArgv(const char* program, const QStringList& arguments);
    QtArgv(const QtArgv&) = delete;
    QtArgv& operator=(const QtArgv&) = delete;

    int& Argc() { return argc_; }
    char** Argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace platform
