#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The command line of veskar-helper:
//   veskar-helper [--service-host HOST[:PORT]] [--site-host HOST[:PORT]] [--demo]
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
};

struct ParsedOptions {
    HelperOptions options;
    QString error; // empty when the command line was good
};

// The arguments after the program name. Each option may come once; a value follows as the
// next argument or after "=".
ParsedOptions ParseHelperOptions(const QStringList& arguments);

// HOST[:PORT]: a host name or IPv4 address, and a port from 1 to 65535.
bool IsHostAndPort(const QString& text);

QString Usage();

// The exit status for a bad command line (EX_USAGE).
inline constexpr int kUsageExitCode = 64;

} // namespace veskar
