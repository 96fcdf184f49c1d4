/*
 * Reads the demo's own arguments by hand, then starts DemoService under a QCoreApplication that is
 * given none of them. It prints the listening address and the demo codes on one line and runs the
 * event loop until stopped.
 */
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include <QtCore/QCoreApplication>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "veskar/Version.h"

namespace {

constexpr int kUsage = 64;   // as EX_USAGE of sysexits
constexpr const char* kUsageLine = "Usage: veskar-demo [--port PORT]";
constexpr const char* kHelp = R"(Usage: veskar-demo [--port PORT]
  or:  veskar-demo --version

Runs the demo service on 127.0.0.1 until it is stopped (Ctrl-C): the lookup answers for
the demo pick codes, and the files their addresses point at. The first line of standard
output names the address, e.g. "veskar-demo: http://127.0.0.1:41234 demo01 demo02".

  --port PORT   listen on this port (1 to 65535) instead of a free one
  -h, --help    show this help
  --version     show the version and exit
)";

int Refuse(std::string_view what)
{
    // The reason and the usage line go to standard error, and the caller exits with kUsage.
    std::fprintf(stderr, "veskar-demo: %.*s\n%s\n", int(what.size()), what.data(), kUsageLine);
    return kUsage;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned port = 0;
    // Arguments are taken left to right: help or version exits at once, but an unknown argument
    // before them is refused first, and a repeated --port keeps the last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg == "--version") {
            std::printf("veskar-demo %.*s\n", int(veskar::kVersion.size()), veskar::kVersion.data());
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg != "--port")
            return Refuse("unknown argument '" + std::string(arg) + "'");
        if (i + 1 == argc)
            return Refuse("--port needs a value, a number from 1 to 65535");
        const std::string_view value = argv[++i];
        // from_chars into an unsigned refuses a sign, and the end check refuses trailing text such
        // as "80x"; an out-of-range number sets a non-zero status.
        const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), port);
        if (value.empty() || status != std::errc() || end != value.data() + value.size() || port < 1 || port > 65535)
            return Refuse("bad --port '" + std::string(value) + "': give a number from 1 to 65535");
    }

    // Our arguments are read above; Qt gets none of them.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    veskar::demo::DemoService service;
    if (!service.Start(static_cast<quint16>(port))) {
        std::fprintf(stderr, "veskar-demo: %s\n", qPrintable(service.ErrorString()));
        return 1;
    }
    std::printf("veskar-demo: http://%s %s\n", qPrintable(service.Host()),
                qPrintable(veskar::demo::DemoCodes().join(QLatin1Char(' '))));
    // Flushed so that a reader on a pipe sees the address before exec blocks.
    std::fflush(stdout);
    return application.exec();
}
