#include "tools/veskar-resolve/CommandLine.h"

#include <charconv>

namespace resolve {
namespace {

constexpr std::string_view kServiceHostOption = "--service-host";

bool IsHostByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsIpv6Byte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

std::string CheckPort(std::string_view port)
{
    unsigned value = 0;
    const auto [end, status] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || status != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
        return "the port must be a number from 1 to 65535";
    return {};
}

// Options and the code of "url" and "lookup".
void ParseCodeArguments(Invocation& invocation, const std::vector<std::string_view>& args)
{
    bool optionsEnded = false;
    bool codeSeen = false;
    for (std::size_t i = 1; i < args.size() && invocation.error.empty(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            invocation.help = true;
            return;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == kServiceHostOption || arg.starts_with("--service-host="))) {
            std::string_view host;
            if (arg.size() > kServiceHostOption.size())
                host = arg.substr(kServiceHostOption.size() + 1);
            else if (i + 1 < args.size())
                host = args[++i];
            else {
                invocation.error = "--service-host needs a value, HOST or HOST:PORT";
                return;
            }
            if (std::string wrong = CheckServiceHost(host); !wrong.empty())
                invocation.error = "bad --service-host '" + std::string(host) + "': " + wrong;
            invocation.serviceHost = host;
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

std::string CheckServiceHost(std::string_view hostAndPort)
{
    std::string_view host = hostAndPort;
    std::string_view port;
    bool hasPort = false;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return "an IPv6 address needs its closing ']'";
        for (char c : host.substr(1, close - 1)) {
            if (!IsIpv6Byte(c))
                return "an IPv6 address holds hexadecimal digits, ':' and '.' only";
        }
        if (close == 1)
            return "the host is empty";
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && rest[0] != ':')
            return "only ':PORT' may follow the IPv6 address";
        hasPort = !rest.empty();
        port = hasPort ? rest.substr(1) : rest;
    } else {
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty())
            return "the host is empty";
        for (char c : host) {
            if (!IsHostByte(c))
                return "a host name holds letters, digits, '-' and '.' only";
        }
    }
    return hasPort ? CheckPort(port) : std::string();
}

Invocation ParseCommandLine(const std::vector<std::string_view>& args)
{
    Invocation invocation;
    if (args.empty()) {
        invocation.error = "missing command: url, clean, lookup or urls";
        return invocation;
    }
    const std::string_view command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        invocation.help = true;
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
        invocation.commandGiven = false;
        invocation.error = "unknown command '" + std::string(command) + "'";
        return invocation;
    }
    ParseCodeArguments(invocation, args);
    return invocation;
}

} // namespace resolve
