#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace resolve {

enum class Command { Url, Clean, Lookup, Urls };

// Requests of "urls" in flight at once: a few, so a long list does not hammer the service.
inline constexpr int kDefaultJobs = 4;
inline constexpr int kMaxJobs = 32;

// What "urls" is asked to do besides looking the codes up.
struct UrlsOptions {
    std::vector<std::string> codes;  // from the arguments, byte for byte, in order
    bool codesFromInput = false;     // "-": one code a line from standard input instead
    bool json = false;               // one JSON object a code instead of address lines
    bool aria2Lines = false;         // an "out=" line for aria2 after each address line
    int jobs = kDefaultJobs;
    std::string aria2Rpc;            // non-empty: hand each file to aria2 at this address
    std::string aria2Secret;         // aria2's RPC secret, sent as "token:SECRET"
};

// What the command line asks for, or why it cannot be understood.
struct Invocation {
    Command command = Command::Url;
    bool help = false;           // "--help" for the tool or for one command
    bool version = false;        // "--version"
    bool commandGiven = false;   // false: the help is the tool's own
    std::string serviceHost;     // empty: the service's own host
    bool serviceHostGiven = false;
    std::string code;            // byte for byte as given, possibly empty
    UrlsOptions urls;            // "urls" only
    std::string error;           // non-empty: a usage error, naming what was wrong
};

// Reads the arguments after the program name, as raw bytes.
Invocation ParseCommandLine(const std::vector<std::string_view>& args);

// The options and codes of "urls" (args[0] is the command itself); sets invocation.error on a
// usage error.
void ParseUrlsArguments(Invocation& invocation, const std::vector<std::string_view>& args);

// Checks an aria2 JSON-RPC address ("http://127.0.0.1:6800/jsonrpc"); returns what is wrong, or "".
std::string CheckRpcAddress(std::string_view address);

// --service-host follows the rule every program shares: app/lookup/HostAndPort.h.

} // namespace resolve
