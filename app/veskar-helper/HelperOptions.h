#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The command line of veskar-helper:
//   veskar-helper [--service-host HOST[:PORT]] [--site-host HOST[:PORT]] [--demo]
//                 [--help] [--version] [Qt's own options: -platform NAME, -style NAME, -reverse, ...]
// and, for tests and the headless run, hidden from --help:
//                 [--tour CODE [--screenshot PATH]] [--report-timing]
namespace veskar {

struct HelperOptions {
    QString serviceHost; // empty: the built-in host
    QString siteHost;    // empty: the built-in host
    bool demo = false;   // start the local demo service and point both hosts at it
    bool tour = false;   // look up tourCode and extract once the side pages are in, then exit
    QString tourCode;    // may be empty: an empty code is looked up like any other
    QString screenshotPath; // empty: no screenshot; only with tour
    bool reportTiming = false; // print when the window was shown and its pages loaded
    bool help = false;
    bool version = false;
    QStringList qtArguments;  // Qt's own options, for the application object
    bool platformChosen = false; // -platform is among them
};

struct ParsedOptions {
    HelperOptions options;
    QString error; // empty when the command line was good
};

// The arguments after the program name. Each of our options may come once; a value follows as
// the next argument or after "=".
ParsedOptions ParseHelperOptions(const QStringList& arguments);

// HOST[:PORT] by the rule every program shares (app/lookup/HostAndPort.h).
bool IsHostAndPort(const QString& text);

// The --help text; it starts with the usage line.
QString HelpText();

// "Usage: veskar-helper [options]" and where to read more, for a usage error.
QString UsageLine();

// The exit status for a bad command line (EX_USAGE).
inline constexpr int kUsageExitCode = 64;

} // namespace veskar
