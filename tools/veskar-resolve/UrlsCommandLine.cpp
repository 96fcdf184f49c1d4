/*
 * Parses the arguments of the urls command into an Invocation. Each argument is help, the "--"
 * marker, "-", an option TakeOption recognises, an unknown option, or a code. Parsing stops at the
 * first error stored in invocation.error. After the whole line is read, CheckCombination rejects
 * options that contradict each other. Option helpers report a match even when they set an error,
 * so a bad option is never taken as a code.
 */
#include "tools/veskar-resolve/CommandLine.h"

#include <charconv>

#include "app/lookup/HostAndPort.h"

// The command line of "urls": options anywhere before "--", codes in order, or "-" for
// codes on standard input.
namespace resolve {
namespace {

// "--name VALUE" or "--name=VALUE": the value, or nothing after setting the error.
struct OptionValue {
    // True whenever args[i] names the option, even when its value is missing; the caller then
    // tests invocation.error.
    bool matched = false;
    std::string_view value;
};

OptionValue TakeValue(Invocation& invocation, const std::vector<std::string_view>& args, std::size_t& i,
                      std::string_view name, std::string_view what)
{
    const std::string_view arg = args[i];
    // Only the exact name or the name followed by '=' matches, so "--jobsX" is not read as --jobs.
    if (arg != name && !(arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '='))
        return {};
    // The inline form; "--jobs=" yields an empty value, which each caller checks itself.
    if (arg.size() > name.size())
        return {true, arg.substr(name.size() + 1)};
    // The separate form consumes the next argument by advancing i whatever it is, so "--jobs
    // --json" reports a bad --jobs value.
    if (i + 1 < args.size())
        return {true, args[++i]};
    invocation.error = std::string(name) + " needs a value, " + std::string(what);
    return {true, {}};
}

bool TakeFlag(Invocation& invocation, std::string_view arg, std::string_view name, bool& flag)
{
    if (arg == name) {
        flag = true;
        return true;
    }
    // "--json=x" is reported as a flag given a value rather than as an unknown option.
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        invocation.error = std::string(name) + " takes no value; unexpected '" + std::string(arg) + "'";
        return true;
    }
    return false;
}

std::string CheckJobs(std::string_view text, int& jobs)
{
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars rejects a sign, leading spaces and trailing text: "4x" leaves end before the x. A
    // value past int range gives result_out_of_range, so only plain digits from 1 to kMaxJobs
    // pass.
    if (text.empty() || status != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxJobs)
        return "bad --jobs '" + std::string(text) + "': give a number of requests at once from 1 to "
            + std::to_string(kMaxJobs);
    jobs = value;
    return {};
}

// An option of "urls" at args[i]; false when args[i] is none of them.
bool TakeOption(Invocation& invocation, const std::vector<std::string_view>& args, std::size_t& i)
{
    UrlsOptions& urls = invocation.urls;
    const std::string_view arg = args[i];
    if (TakeFlag(invocation, arg, "--json", urls.json) || TakeFlag(invocation, arg, "--aria2", urls.aria2Lines))
        return true;
    if (const OptionValue host = TakeValue(invocation, args, i, "--service-host", "HOST or HOST:PORT"); host.matched) {
        // A missing value was already reported by TakeValue.
        if (!invocation.error.empty())
            return true;
        // As in every program: a second host would silently replace the first.
        if (invocation.serviceHostGiven)
            invocation.error = "--service-host given twice";
        else if (std::string wrong = veskar::CheckHostAndPort(host.value); !wrong.empty())
            invocation.error = "bad --service-host '" + std::string(host.value) + "': " + wrong;
        // Stored even when an error was just set; the parse loop stops on the error anyway.
        invocation.serviceHost = host.value;
        invocation.serviceHostGiven = true;
        return true;
    }
    if (const OptionValue jobs = TakeValue(invocation, args, i, "--jobs", "a number from 1 to 32"); jobs.matched) {
        // Only a value that is present is checked, so the missing-value error is not overwritten.
        if (invocation.error.empty())
            invocation.error = CheckJobs(jobs.value, urls.jobs);
        return true;
    }
    if (const OptionValue rpc = TakeValue(invocation, args, i, "--aria2-rpc", "aria2's JSON-RPC address"); rpc.matched) {
        if (!invocation.error.empty())
            return true;
        if (std::string wrong = CheckRpcAddress(rpc.value); !wrong.empty())
            invocation.error = "bad --aria2-rpc '" + std::string(rpc.value) + "': " + wrong;
        urls.aria2Rpc = rpc.value;
        return true;
    }
    if (const OptionValue secret = TakeValue(invocation, args, i, "--aria2-secret", "aria2's RPC secret");
        secret.matched) {
        // Only an explicitly empty secret is refused; leaving the option out keeps aria2Secret
        // empty, which CheckCombination accepts.
        if (invocation.error.empty() && secret.value.empty())
            invocation.error = "--aria2-secret is empty; give the secret aria2 was started with";
        urls.aria2Secret = secret.value;
        return true;
    }
    return false;
}

// Options that cannot go together, checked once the whole line is read.
std::string CheckCombination(const UrlsOptions& urls)
{
    // Rules are tested in order and only the first failing one is reported.
    if (urls.json && urls.aria2Lines)
        return "--json and --aria2 print different things; give one of them";
    if (urls.aria2Lines && !urls.aria2Rpc.empty())
        return "--aria2 prints an input list for aria2c, --aria2-rpc hands the files to a running aria2; give one "
               "of them";
    if (!urls.aria2Secret.empty() && urls.aria2Rpc.empty())
        return "--aria2-secret is only used with --aria2-rpc URL";
    if (urls.codesFromInput && !urls.codes.empty())
        return "'-' reads the codes from standard input; give the codes there or as arguments, not both";
    if (!urls.codesFromInput && urls.codes.empty())
        return "missing CODE (give one or more codes, or - to read them from standard input)";
    return {};
}

} // namespace

std::string CheckRpcAddress(std::string_view address)
{
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (address.size() >= scheme.size()) {
            std::string lower(address.substr(0, scheme.size()));
            for (char& c : lower)
                c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            if (lower == scheme)
                rest = address.substr(scheme.size());
        }
    }
    if (rest.data() == nullptr)
        return "it must start with http:// or https:// (for example http://127.0.0.1:6800/jsonrpc)";
    // The whole address is scanned, path included, not just the host part.
    for (char c : address) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return "it holds a space or a control character";
    }
    const std::string_view hostAndPort = rest.substr(0, rest.find_first_of("/?#"));
    // Any user-info part before '@' is refused, so the secret can only come from --aria2-secret.
    if (hostAndPort.find('@') != std::string_view::npos)
        return "give the secret with --aria2-secret, not in the address";
    if (std::string wrong = veskar::CheckHostAndPort(hostAndPort); !wrong.empty())
        return wrong;
    return {};
}

void ParseUrlsArguments(Invocation& invocation, const std::vector<std::string_view>& args)
{
    UrlsOptions& urls = invocation.urls;
    bool optionsEnded = false;
    // args[0] is never read as an option or code; the loop ends as soon as an error is set.
    for (std::size_t i = 1; i < args.size() && invocation.error.empty(); ++i) {
        const std::string_view arg = args[i];
        // Help returns at once and skips CheckCombination, so "urls --help" without codes is not
        // an error.
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            invocation.help = true;
            return;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "-") {
            if (urls.codesFromInput)
                invocation.error = "'-' is given twice; standard input is read once";
            urls.codesFromInput = true;
        } else if (!optionsEnded && TakeOption(invocation, args, i)) {
            // taken, or the error is set
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            invocation.error = "unknown option '" + std::string(arg) + "'";
        } else {
            urls.codes.emplace_back(arg);
        }
    }
    // The combination is checked only when no earlier error was set, so the first error found is
    // the one shown.
    if (invocation.error.empty())
        invocation.error = CheckCombination(urls);
}

} // namespace resolve
