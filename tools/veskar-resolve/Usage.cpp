#include "tools/veskar-resolve/Usage.h"

namespace resolve {
namespace {

constexpr std::string_view kToolUsage = "Usage: veskar-resolve {url|clean|lookup} [--help] ...\n  or:  veskar-resolve --version";
constexpr std::string_view kUrlUsage = "Usage: veskar-resolve url [--service-host HOST[:PORT]] [--] CODE";
constexpr std::string_view kCleanUsage = "Usage: veskar-resolve clean < ANSWER";
constexpr std::string_view kLookupUsage = "Usage: veskar-resolve lookup [--service-host HOST[:PORT]] [--] CODE";

constexpr std::string_view kToolHelp = R"(Usage: veskar-resolve {url|clean|lookup} [--help] ...
  or:  veskar-resolve --version

Looks up a pick code at the Veskar service without the window.

commands:
  url CODE      print the lookup address for CODE
  clean         clean an answer text read from standard input
  lookup CODE   fetch the answer for CODE and print it cleaned

options:
  -h, --help    show this help, or with a command the help of that command
  --version     show the version and exit

"veskar-resolve COMMAND --help" tells more about one command. HOST[:PORT] is a host name,
an IPv4 address or an IPv6 address in brackets ([::1]:8080), the same rule as the window's.
exit status: 0 done, 1 the answer could not be fetched or read or the result not written
(standard output closed or full), 2 the service answered with an HTTP error status,
64 the command line was not understood.
)";

constexpr std::string_view kUrlHelp = R"(Usage: veskar-resolve url [--service-host HOST[:PORT]] [--] CODE

Prints the lookup address for CODE and a line break. CODE goes in byte for byte, not
trimmed and not escaped; it may be empty (""). Put "--" before a code that starts with "-".

  --service-host HOST[:PORT]   ask this host instead of the service's own
)";

constexpr std::string_view kCleanHelp = R"(Usage: veskar-resolve clean < ANSWER

Reads the answer text from standard input and writes the cleaned text to standard output
as it goes, adding nothing (no line break at the end). Input of any length takes the same
little memory; what follows "UrlKey" is read to the end and dropped. Works on bytes: text
that is not UTF-8 passes through unchanged.
)";

constexpr std::string_view kLookupHelp = R"(Usage: veskar-resolve lookup [--service-host HOST[:PORT]] [--] CODE

Fetches the lookup address for CODE with a plain HTTP GET and prints the cleaned answer.
The code is sent as a browser sends a typed address: bytes that may not stand in a request
line (space, non-ASCII, control bytes, "#" and the like) are percent-encoded; "&" is not.
Gives up after 15 seconds (VESKAR_RESOLVE_TIMEOUT_MS sets another limit in milliseconds).

  --service-host HOST[:PORT]   ask this host instead of the service's own

exit status: 0 done, 1 no answer (the cause is named on standard error), 2 the service
answered with an HTTP error status (the answer is still cleaned and printed), 64 usage.
)";

} // namespace

std::string_view UsageLine(const Invocation& invocation)
{
    if (!invocation.commandGiven)
        return kToolUsage;
    switch (invocation.command) {
    case Command::Url: return kUrlUsage;
    case Command::Clean: return kCleanUsage;
    case Command::Lookup: return kLookupUsage;
    }
    return kToolUsage;
}

std::string_view HelpText(const Invocation& invocation)
{
    if (!invocation.commandGiven)
        return kToolHelp;
    switch (invocation.command) {
    case Command::Url: return kUrlHelp;
    case Command::Clean: return kCleanHelp;
    case Command::Lookup: return kLookupHelp;
    }
    return kToolHelp;
}

} // namespace resolve
