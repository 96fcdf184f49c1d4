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
#include "tools/veskar-resolve/Usage.h"
#include "tools/veskar-resolve/UrlsRun.h"
#include "app/lookup/CleanLookupText.h"
#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"

namespace {

using resolve::exit_status::kFailed;
using resolve::exit_status::kHttpError;
using resolve::exit_status::kUsage;
constexpr int kDefaultTimeoutMs = 15000;
constexpr const char* kTimeoutVariable = "VESKAR_RESOLVE_TIMEOUT_MS";

void Complain(std::string_view message)
{
    std::string line = "veskar-resolve: ";
    line.append(message).push_back('\n');
    (void)resolve::WriteAll(STDERR_FILENO, line);
}

int Output(std::string_view bytes)
{
    if (const std::string error = resolve::WriteAll(STDOUT_FILENO, bytes); !error.empty()) {
        Complain("cannot write the result: " + error);
        return kFailed;
    }
    return 0;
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
    const resolve::InputBytes input(STDIN_FILENO);
    if (!input.Error().empty()) {
        Complain("cannot read the answer from standard input: " + input.Error());
        return kFailed;
    }
    // Written out piece by piece as it is cleaned: the result of a big answer never sits in memory.
    std::string writeError;
    veskar::CleanLookupText(input.View(), [&writeError](std::string_view piece) {
        if (writeError.empty())
            writeError = resolve::WriteAll(STDOUT_FILENO, piece);
    });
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
    // The code is taken from argv as raw bytes: no locale decoding may touch it.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const resolve::Invocation invocation = resolve::ParseCommandLine(args);
    if (!invocation.error.empty()) {
        Complain(invocation.error);
        (void)resolve::WriteAll(STDERR_FILENO, std::string(resolve::UsageLine(invocation)) + '\n');
        return kUsage;
    }
    if (invocation.help)
        return Output(resolve::HelpText(invocation));

    switch (invocation.command) {
    case resolve::Command::Url: return PrintUrl(invocation);
    case resolve::Command::Clean: return Clean();
    case resolve::Command::Lookup: return Lookup(argc, argv, invocation);
    case resolve::Command::Urls: return Urls(invocation);
    }
    return kUsage;
}
