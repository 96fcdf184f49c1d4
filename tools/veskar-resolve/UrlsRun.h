#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QtNetwork/QNetworkAccessManager>

#include "tools/veskar-resolve/CodeResult.h"
#include "tools/veskar-resolve/CodeSource.h"
#include "tools/veskar-resolve/CommandLine.h"
#include "tools/veskar-resolve/LookupSlot.h"
#include "tools/veskar-resolve/Progress.h"

namespace resolve {

// "veskar-resolve urls": looks the codes up with at most --jobs requests at once and prints
// each code's result in the order of the input, whatever order the answers come in. Results
// that arrive early wait for the ones before them; at most kWindowPerJob times --jobs of them
// wait, so memory does not grow with the length of the list even when one answer is slow.
class UrlsRun {
public:
    UrlsRun(const Invocation& invocation, int timeoutMs);
    ~UrlsRun();

    // Runs to the end in an event loop of its own (needs a QCoreApplication); the exit status.
    int Exec();

private:
    static constexpr std::size_t kWindowPerJob = 8;

    void Begin();
    void Fill();
    void Store(std::size_t index, CodeResult result);
    void Flush();
    bool Print(const CodeResult& result);
    void Complain(const std::string& text);
    void Stop(int status);
    void FinishIfDone();
    int ExitStatus() const;

    const UrlsOptions& options_;
    LookupSettings settings_;
    std::unique_ptr<CodeSource> source_;
    std::vector<std::unique_ptr<LookupSlot>> slots_;
    std::deque<std::optional<CodeResult>> waiting_;   // results from index printed_ on
    std::size_t printed_ = 0;
    std::size_t started_ = 0;
    Progress::Counts counts_;
    std::unique_ptr<Progress> progress_;
    QNetworkAccessManager checkManager_;
    std::unique_ptr<HttpCall> check_;
    bool stopped_ = false;
};

} // namespace resolve
