/*
 * Holds the fixed usage and help texts of the tool and its four commands, and picks one by the
 * command the parsed invocation names. The one-line usage strings have no trailing line break;
 * main adds one after an error message. The help texts end in a line break and are written to
 * standard output as they are. Options and exit statuses in these texts are what users rely on, so
 * they must change together with the parser and with the statuses the program returns.
 */
#include "tools/veskar-resolve/Usage.h"

namespace resolve {
namespace {

// The second line repeats the --version form shown in the tool's help.
constexpr std::string_view kToolUsage =
    "Usage: veskar-resolve {url|clean|lookup|urls} [--help] ...\n  or:  veskar-resolve --version";
constexpr std::string_view kUrlUsage = "Usage: veskar-resolve url [--service-host HOST[:PORT]] [--] CODE";
constexpr std::string_view kCleanUsage = "Usage: veskar-resolve clean < ANSWER";
constexpr std::string_view kLookupUsage = "Usage: veskar-resolve lookup [--service-host HOST[:PORT]] [--] CODE";
// The second line is indented to continue the option list under the first line; the same two lines
// open kUrlsHelp.
constexpr std::string_view kUrlsUsage =
    "Usage: veskar-resolve urls [--service-host HOST[:PORT]] [--json | --aria2] [--jobs N]\n"
    "                           [--aria2-rpc URL [--aria2-secret TOKEN]] {CODE... | -}";

// The raw string starts right after the opening parenthesis, so the text has no leading blank
// line. Its closing line break is the last one printed.
constexpr std::string_view kToolHelp = R"(Usage: veskar-resolve {url|clean|lookup|urls} [--help] ...
  or:  veskar-resolve --version

Looks up a pick code at the Veskar service without the window.

commands:
  url CODE      print the lookup address for CODE
  clean         clean an answer text read from standard input
  lookup CODE   fetch the answer for CODE and print it cleaned
  urls CODE...  print the download addresses of many codes, or hand them to aria2

options:
  -h, --help    show this help, or with a command the help of that command
  --version     show the version and exit

"veskar-resolve COMMAND --help" tells more about one command. HOST[:PORT] is a host name,
an IPv4 address or an IPv6 address in brackets ([::1]:8080), the same rule as the window's.
exit status: 0 done, 1 the answer could not be fetched or read or the result not written
(standard output closed or full), 2 the service answered with an HTTP error status, 3 urls:
some codes resolved and some not, 4 urls: no code resolved, 5 urls: aria2 cannot be
reached or refuses the secret, 64 the command line was not understood.
)";

// States that the code is passed byte for byte and may be empty; ShownCode and the url command
// rely on users knowing that.
constexpr std::string_view kUrlHelp = R"(Usage: veskar-resolve url [--service-host HOST[:PORT]] [--] CODE

Prints the lookup address for CODE and a line break. CODE goes in byte for byte, not
trimmed and not escaped; it may be empty (""). Put "--" before a code that starts with "-".

  --service-host HOST[:PORT]   ask this host instead of the service's own
)";

// Describes the streaming behaviour of main's Clean, which reads blocks of kReadBlock bytes and
// drains the input after the cut.
constexpr std::string_view kCleanHelp = R"(Usage: veskar-resolve clean < ANSWER

Reads the answer text from standard input and writes the cleaned text to standard output
as it goes, adding nothing (no line break at the end). Input of any length takes the same
little memory; what follows "UrlKey" is read to the end and dropped. Works on bytes: text
that is not UTF-8 passes through unchanged.
)";

// The 15 seconds named here is kDefaultTimeoutMs in main; VESKAR_RESOLVE_TIMEOUT_MS is the
// variable TimeoutMs reads.
constexpr std::string_view kLookupHelp = R"(Usage: veskar-resolve lookup [--service-host HOST[:PORT]] [--] CODE

Fetches the lookup address for CODE with a plain HTTP GET and prints the cleaned answer.
The code is sent as a browser sends a typed address: bytes that may not stand in a request
line (space, non-ASCII, control bytes, "#" and the like) are percent-encoded; "&" is not.
Gives up after 15 seconds (VESKAR_RESOLVE_TIMEOUT_MS sets another limit in milliseconds).

  --service-host HOST[:PORT]   ask this host instead of the service's own

exit status: 0 done, 1 no answer (the cause is named on standard error), 2 the service
answered with an HTTP error status (the answer is still cleaned and printed), 64 usage.
)";

// The option list mirrors TakeOption and CheckCombination, and the exit statuses mirror
// UrlsRun::ExitStatus and the aria2 check in Exec.
constexpr std::string_view kUrlsHelp = R"(Usage: veskar-resolve urls [--service-host HOST[:PORT]] [--json | --aria2] [--jobs N]
                           [--aria2-rpc URL [--aria2-secret TOKEN]] {CODE... | -}

Looks up each code and prints, for each file, one line of its download addresses: the
addresses of its mirrors, separated by TABs, as the service gives them. That is the input
list "aria2c -i -" and "wget -i -" read (TAB-separated addresses on a line are mirrors of
one file). Results come in the order of the codes, whatever order the answers arrive in.
A code the service rejects, or whose answer is not a file answer, is named on standard
error with the reason ("demo99: 提取码不存在"); the other codes still resolve. A summary
line follows on standard error; on a terminal, a progress line too.

  -                            read the codes from standard input, one a line (spaces
                               around a code and blank lines are skipped)
  --service-host HOST[:PORT]   ask this host instead of the service's own
  --json                       one JSON object a line for each code instead: code, state,
                               message, fileName, size, addresses, error
  --aria2                      after each address line an "  out=FILENAME" line, so that
                               aria2c saves the file under its own name
  --jobs N                     at most N requests at once, 1 to 32 (default 4)
  --aria2-rpc URL              hand each file to a running aria2 through its JSON-RPC
                               interface (aria2.addUri, e.g. http://127.0.0.1:6800/jsonrpc)
                               and print the GID aria2 gives it, one a line
  --aria2-secret TOKEN         aria2's RPC secret (--rpc-secret); note that other users of
                               the machine can see a command line

Each request gives up after 15 seconds (VESKAR_RESOLVE_TIMEOUT_MS sets another limit in
milliseconds). A file name that is not a plain name (a slash, "..", a control character)
is not passed to aria2; aria2 then names the file after its address.
Put "--" before codes that start with "-"; after it "-" is a code too.

exit status: 0 every code resolved, 3 some did and some did not, 4 none did, 5 aria2
cannot be reached or refuses the secret (nothing is looked up then), 1 the codes or the
output cannot be read or written, 64 usage.
)";

} // namespace

// Without a command word the tool's usage is shown, so an error before the command, such as an
// unknown first word, still gets a usage line. For "urls --bogus", main prints kUrlsUsage after
// the error.
std::string_view UsageLine(const Invocation& invocation)
{
    if (!invocation.commandGiven)
        return kToolUsage;
    switch (invocation.command) {
    case Command::Url: return kUrlUsage;
    case Command::Clean: return kCleanUsage;
    case Command::Lookup: return kLookupUsage;
    case Command::Urls: return kUrlsUsage;
    }
    // Every named command returns inside the switch; this covers a command value outside the enum.
    return kToolUsage;
}

// Chooses the same way as UsageLine, but returns the full text that "--help" prints.
std::string_view HelpText(const Invocation& invocation)
{
    if (!invocation.commandGiven)
        return kToolHelp;
    switch (invocation.command) {
    case Command::Url: return kUrlHelp;
    case Command::Clean: return kCleanHelp;
    case Command::Lookup: return kLookupHelp;
    case Command::Urls: return kUrlsHelp;
    }
    // Reached only for a command value that none of the cases names.
    return kToolHelp;
}

} // namespace resolve
