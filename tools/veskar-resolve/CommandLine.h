#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace resolve {

enum class Command { Url, Clean, Lookup };

// What the command line asks for, or why it cannot be understood.
struct Invocation {
    Command command = Command::Url;
    bool help = false;           // "--help" for the tool or for one command
    bool commandGiven = false;   // false: the help is the tool's own
    std::string serviceHost;     // empty: the service's own host
    std::string code;            // byte for byte as given, possibly empty
    std::string error;           // non-empty: a usage error, naming what was wrong
};

// Reads the arguments after the program name, as raw bytes.
Invocation ParseCommandLine(const std::vector<std::string_view>& args);

// Checks HOST[:PORT] ("web.veskar.com", "127.0.0.1:8080", "[::1]:81"); returns what is wrong, or "".
std::string CheckServiceHost(std::string_view hostAndPort);

} // namespace resolve
