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
    bool version = false;        // "--version"
    bool commandGiven = false;   // false: the help is the tool's own
    std::string serviceHost;     // empty: the service's own host
    std::string code;            // byte for byte as given, possibly empty
    std::string error;           // non-empty: a usage error, naming what was wrong
};

// Reads the arguments after the program name, as raw bytes.
Invocation ParseCommandLine(const std::vector<std::string_view>& args);

// --service-host follows the rule every program shares: app/lookup/HostAndPort.h.

} // namespace resolve
