/*
 * Reads the resolve tool's arguments into an Invocation and reports the first problem as a message
 * in its error field. ParseCommandLine handles help and --version ahead of any command, then picks
 * the command. url and lookup share ParseCodeArguments, clean takes no arguments, and urls has its
 * own parser.
 */
#include "tools/veskar-resolve/CommandLine.h"

#include "app/lookup/HostAndPort.h"

namespace resolve {
namespace {

constexpr std::string_view kServiceHostOption = "--service-host";

// Options and the code of "url" and "lookup".
void ParseCodeArguments(Invocation& invocation, const std::vector<std::string_view>& args)
{
    bool optionsEnded = false;
    bool codeSeen = false;
    bool hostSeen = false;
    // The loop stops at the first error, so a later --help is not seen; args[0] is the command and
    // is skipped.
    for (std::size_t i = 1; i < args.size() && invocation.error.empty(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            invocation.help = true;
            return;
        }
        // After --, everything is taken as the code, even text that starts with a dash.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == kServiceHostOption || arg.starts_with("--service-host="))) {
            std::string_view host;
            // The joined form takes the text after '=': "--service-host=h:80" gives "h:80", and
            // "--service-host=" gives an empty host for CheckHostAndPort to judge.
            if (arg.size() > kServiceHostOption.size())
                host = arg.substr(kServiceHostOption.size() + 1);
            else if (i + 1 < args.size())
                host = args[++i];
            else {
                invocation.error = "--service-host needs a value, HOST or HOST:PORT";
                return;
            }
            // As in the window: a second host would silently replace the first.
            if (hostSeen)
                invocation.error = "--service-host given twice";
            else if (std::string wrong = veskar::CheckHostAndPort(host); !wrong.empty())
                invocation.error = "bad --service-host '" + std::string(host) + "': " + wrong;
            invocation.serviceHost = host;
            hostSeen = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            invocation.error = "unknown option '" + std::string(arg) + "'";
        } else if (codeSeen) {
            invocation.error = "only one CODE is taken; unexpected '" + std::string(arg) + "'";
        } else {
            invocation.code = arg;
            codeSeen = true;
        }
    }
    if (invocation.error.empty() && !codeSeen)
        invocation.error = "missing CODE (give \"\" for an empty code)";
}

} // namespace

Invocation ParseCommandLine(const std::vector<std::string_view>& args)
{
    Invocation invocation;
    if (args.empty()) {
        invocation.error = "missing command: url, clean, lookup or urls";
        return invocation;
    }
    const std::string_view command = args[0];
    // Help is accepted before any command, and may also be spelled as the word help.
    if (command == "--help" || command == "-h" || command == "help") {
        invocation.help = true;
        return invocation;
    }
    if (command == "--version") {
        invocation.version = true;
        // version stays true even with extra arguments; the error is what reports them.
        if (args.size() > 1)
            invocation.error = "--version takes no arguments; unexpected '" + std::string(args[1]) + "'";
        return invocation;
    }
    invocation.commandGiven = true;
    if (command == "url") {
        invocation.command = Command::Url;
    } else if (command == "lookup") {
        invocation.command = Command::Lookup;
    } else if (command == "urls") {
        invocation.command = Command::Urls;
        ParseUrlsArguments(invocation, args);
        return invocation;
    } else if (command == "clean") {
        invocation.command = Command::Clean;
        // Help anywhere among clean's arguments wins over the arguments it would otherwise reject.
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                invocation.help = true;
                return invocation;
            }
        }
        if (args.size() > 1)
            invocation.error = "clean takes no arguments; unexpected '" + std::string(args[1]) + "'";
        return invocation;
    } else {
        // An unknown command is not counted as given.
        invocation.commandGiven = false;
        invocation.error = "unknown command '" + std::string(command) + "'";
        return invocation;
    }
    ParseCodeArguments(invocation, args);
    return invocation;
}

} // namespace resolve
