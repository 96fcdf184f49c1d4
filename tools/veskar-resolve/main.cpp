#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "tools/veskar-resolve/ByteStreams.h"
#include "tools/veskar-resolve/CommandLine.h"
#include "tools/veskar-resolve/ExitStatus.h"
#include "tools/veskar-resolve/Fetch.h"
#include "tools/veskar-resolve/ShownText.h"
#include "tools/veskar-resolve/MessageText.h"
#include "tools/veskar-resolve/Usage.h"
#include "tools/veskar-resolve/UrlsRun.h"
#include "app/lookup/CleanLookupText.h"
#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"
#include "platform/process/StandardStreams.h"
#include "veskar/Version.h"

namespace {

using resolve::exit_status::kFailed;
using resolve::exit_status::kHttpError;
using resolve::exit_status::kUsage;
constexpr int kDefaultTimeoutMs = 15000;
constexpr const char* kTimeoutVariable = "VESKAR_RESOLVE_TIMEOUT_MS";
// Blocks of the answer read from standard input: big enough that a pipe is drained in few
// calls, small enough that no input makes the program grow.
constexpr std::size_t kReadBlock = 1u << 20;

// Every message is one short line, whatever it quotes (see MessageText.h).
void Complain(std::string_view message)
{
    std::string line = "veskar-resolve: " + resolve::WithLongWordsShortened(message);
    line.push_back('\n');
    platform::WriteStandardError(line);
}

int Output(std::string_view bytes)
{
    if (const std::string error = platform::WriteStandardOutput(bytes); !error.empty()) {
        Complain("cannot write the result: " + error);
        return kFailed;
    }
    return 0;
}

// A result for a standard output that was closed is refused before any work is done for it.
bool StandardOutputClosed()
{
    if (!platform::StandardStreamWasClosed(STDOUT_FILENO))
        return false;
    Complain("cannot write the result: standard output is closed");
    return true;
}

std::string HostOf(const resolve::Invocation& invocation)
{
    return invocation.serviceHost.empty() ? std::string(veskar::kServiceHost) : invocation.serviceHost;
}

int PrintUrl(const resolve::Invocation& invocation)
{
    return Output(veskar::BuildLookupUrl(invocation.code, HostOf(invocation)) + '\n');
}

int Clean()
{
    if (StandardOutputClosed())
        return kFailed;
    if (platform::StandardStreamWasClosed(STDIN_FILENO)) {
        Complain("cannot read the answer: standard input is closed");
        return kFailed;
    }
    // Streamed: a block in, its cleaned text out, so an endless input needs no more memory
    // than a short one. After the cut at "UrlKey" nothing counts, but the input is still read
    // to its end: the program before us in a pipe must not die of a broken pipe for it.
    std::string writeError;
    veskar::LookupTextCleaner cleaner([&writeError](std::string_view piece) {
        if (writeError.empty())
            writeError = platform::WriteStandardOutput(piece);
    });
    bool cut = false;
    const std::string readError = resolve::ForEachBlock(STDIN_FILENO, kReadBlock, [&](std::string_view block) {
        if (!cut)
            cut = !cleaner.Feed(block);
        return writeError.empty();
    });
    if (!readError.empty()) {
        Complain("cannot read the answer from standard input: " + readError);
        return kFailed;
    }
    cleaner.Finish();
    if (!writeError.empty()) {
        Complain("cannot write the result: " + writeError);
        return kFailed;
    }
    return 0;
}

// The limit for one lookup; tests shorten it through the environment.
int TimeoutMs(std::string& error)
{
    const char* text = std::getenv(kTimeoutVariable);
    if (!text)
        return kDefaultTimeoutMs;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value <= 0 || value > 24L * 3600 * 1000) {
        error = std::string(kTimeoutVariable) + " must be a number of milliseconds from 1 to 86400000, not '"
            + text + "'";
        return 0;
    }
    return static_cast<int>(value);
}

int Lookup(int argc, char** argv, const resolve::Invocation& invocation)
{
    std::string error;
    const int timeoutMs = TimeoutMs(error);
    if (!error.empty()) {
        Complain(error);
        return kUsage;
    }
    if (StandardOutputClosed())
        return kFailed;
    const std::string wire = veskar::EncodeForRequestLine(veskar::BuildLookupUrl(invocation.code, HostOf(invocation)));
    QCoreApplication application(argc, argv);
    const resolve::FetchResult fetched = resolve::Fetch(QByteArray::fromStdString(wire), timeoutMs);
    if (fetched.outcome == resolve::FetchResult::Outcome::Failed) {
        Complain("cannot fetch " + resolve::ShownAddress(wire) + ": " + fetched.reason.toStdString());
        return kFailed;
    }
    const int written = Output(veskar::CleanLookupText(std::string_view(fetched.body.constData(),
                                                                        std::size_t(fetched.body.size()))));
    if (fetched.outcome == resolve::FetchResult::Outcome::HttpError) {
        Complain(resolve::ShownAddress(wire) + " answered HTTP " + std::to_string(fetched.status) + " "
                 + fetched.reason.toStdString());
        return kHttpError;
    }
    return written;
}

int Urls(const resolve::Invocation& invocation)
{
    if (StandardOutputClosed())
        return kFailed;
    std::string error;
    const int timeoutMs = TimeoutMs(error);
    if (!error.empty()) {
        Complain(error);
        return kUsage;
    }
    // Our arguments are read above; Qt gets none of them.
    int qtArgc = 1;
    char name[] = "veskar-resolve";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    resolve::UrlsRun run(invocation, timeoutMs);
    return run.Exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard stream must not be taken by one.
    platform::HoldClosedStandardStreams();
    // The code is taken from argv as raw bytes: no locale decoding may touch it.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const resolve::Invocation invocation = resolve::ParseCommandLine(args);
    if (!invocation.error.empty()) {
        Complain(invocation.error);
        platform::WriteStandardError(std::string(resolve::UsageLine(invocation)) + '\n');
        return kUsage;
    }
    if (invocation.help)
        return Output(resolve::HelpText(invocation));
    if (invocation.version)
        return Output("veskar-resolve " + std::string(veskar::kVersion) + '\n');

    switch (invocation.command) {
    case resolve::Command::Url: return PrintUrl(invocation);
    case resolve::Command::Clean: return Clean();
    case resolve::Command::Lookup: return Lookup(argc, argv, invocation);
    case resolve::Command::Urls: return Urls(invocation);
    }
    return kUsage;
}
