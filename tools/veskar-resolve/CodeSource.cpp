#include "tools/veskar-resolve/CodeSource.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QSocketNotifier>

namespace resolve {

CodeSource::CodeSource(std::vector<std::string> codes) : ended_(true), total_(codes.size())
{
    for (std::string& code : codes)
        waiting_.push_back({std::move(code), 0, false});
}

CodeSource::CodeSource(int fd, std::function<void()> more) : fd_(fd), more_(std::move(more))
{
    if (fcntl(fd, F_GETFL) < 0) {
        error_ = std::string("standard input is not open: ") + std::strerror(errno);
        ended_ = true;
        return;
    }
    // Told when the input can be read without blocking, so the lookups already running go on
    // while a slow writer (or a user typing) has not sent the next line yet.
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Read(); });
}

CodeSource::~CodeSource() = default;

std::optional<ListedCode> CodeSource::Take()
{
    if (waiting_.empty())
        return std::nullopt;
    ListedCode code = std::move(waiting_.front());
    waiting_.pop_front();
    if (notifier_ && !ended_ && waiting_.size() < kMaxWaiting / 2)
        notifier_->setEnabled(true);
    return code;
}

void CodeSource::Read()
{
    char block[64 * 1024];
    const ssize_t got = read(fd_, block, sizeof block);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    const std::size_t before = waiting_.size();
    if (got > 0) {
        lines_.Feed(std::string_view(block, static_cast<std::size_t>(got)), waiting_);
    } else {
        if (got < 0)
            error_ = std::string("cannot read the codes from standard input: ") + std::strerror(errno);
        lines_.Finish(waiting_);
        ended_ = true;
        notifier_->setEnabled(false);
    }
    total_ += waiting_.size() - before;
    if (!ended_ && waiting_.size() >= kMaxWaiting)
        notifier_->setEnabled(false);   // until the lookups have taken some
    more_();
}

} // namespace resolve
