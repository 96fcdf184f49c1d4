#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/veskar-resolve/CodeLines.h"

class QSocketNotifier;

namespace resolve {

// Where "urls" takes its codes from: the command line, or standard input read as it comes
// (a list piped from another program resolves while it is still being written). Reading
// pauses while enough codes wait, so a list of any length takes little memory.
class CodeSource {
public:
    explicit CodeSource(std::vector<std::string> codes);
    // Standard input; `more` is called whenever codes arrive or the input ends.
    CodeSource(int fd, std::function<void()> more);
    ~CodeSource();
    CodeSource(const CodeSource&) = delete;
    CodeSource& operator=(const CodeSource&) = delete;

    std::optional<ListedCode> Take();
    bool Ended() const { return ended_ && waiting_.empty(); }   // nothing more will come
    const std::string& Error() const { return error_; }        // why reading stopped early
    bool FromInput() const { return fd_ >= 0; }
    std::size_t Total() const { return total_; }   // codes known so far (all of them from arguments)

private:
    void Read();

    static constexpr std::size_t kMaxWaiting = 1024;

    std::deque<ListedCode> waiting_;
    CodeLines lines_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> more_;
    bool ended_ = false;
    std::size_t total_ = 0;
    std::string error_;
};

} // namespace resolve
