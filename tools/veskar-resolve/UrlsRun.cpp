/*
 * Drives the urls command on a Qt event loop. Exec defers the start into the loop, first checking
 * that aria2's RPC works when one is given. Begin opens the code source and Fill hands codes to at
 * most --jobs LookupSlots. Each result is stored by its input index in waiting_, and Flush prints
 * the leading run of finished results in order. FinishIfDone writes the summary and stops once
 * input has ended, nothing waits and no slot is busy. stopped_ halts every step after Stop.
 */
#include "tools/veskar-resolve/UrlsRun.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <unistd.h>

#include "tools/veskar-resolve/ByteStreams.h"
#include "tools/veskar-resolve/DownloadLines.h"
#include "tools/veskar-resolve/ExitStatus.h"
#include "app/lookup/LookupUrl.h"
#include "platform/process/StandardStreams.h"

namespace resolve {
namespace {

// More codes than this make a run long enough to want a progress line.
constexpr std::size_t kManyCodes = 10;

std::string CountOf(std::size_t number, const char* what)
{
    return std::to_string(number) + ' ' + what;
}

} // namespace

// options_ refers into the invocation, which must outlive this object.
UrlsRun::UrlsRun(const Invocation& invocation, int timeoutMs) : options_(invocation.urls)
{
    settings_.serviceHost = invocation.serviceHost.empty() ? std::string(veskar::kServiceHost) : invocation.serviceHost;
    settings_.timeoutMs = timeoutMs;
    settings_.forAria2 = options_.aria2Lines || !options_.aria2Rpc.empty();
    if (!options_.aria2Rpc.empty())
        settings_.aria2Rpc = QUrl(QString::fromStdString(options_.aria2Rpc), QUrl::StrictMode);
    settings_.aria2Secret = QString::fromStdString(options_.aria2Secret);
}

UrlsRun::~UrlsRun() = default;

int UrlsRun::Exec()
{
    // Checked before the loop runs, so a bad address exits with the usage status and no request is
    // sent.
    if (!settings_.aria2Rpc.isEmpty() && !settings_.aria2Rpc.isValid()) {
        Complain("bad --aria2-rpc '" + options_.aria2Rpc + "': " + settings_.aria2Rpc.errorString().toStdString());
        return exit_status::kUsage;
    }
    // The zero-delay timer runs once exec has started the loop, so Stop's QCoreApplication::exit
    // from any callback ends that loop.
    QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        if (settings_.aria2Rpc.isEmpty())
            return Begin();
        // Nothing is looked up before aria2 is known to take the files.
        check_ = std::make_unique<HttpCall>(checkManager_, settings_.timeoutMs, MaxAnswerBytes());
        CheckAria2(*check_, settings_, [this](const QString& problem) {
            if (!problem.isEmpty()) {
                Complain(problem.toStdString());
                return Stop(exit_status::kAria2Unusable);
            }
            Begin();
        });
    });
    return QCoreApplication::exec();
}

void UrlsRun::Stop(int status)
{
    progress_.reset();   // no redraw after the last line
    // exit only takes effect when control returns to the loop; stopped_ keeps Fill, Flush and
    // FinishIfDone from doing more in the meantime.
    stopped_ = true;
    QCoreApplication::exit(status);
}

void UrlsRun::Begin()
{
    if (options_.codesFromInput)
        source_ = std::make_unique<CodeSource>(STDIN_FILENO, [this] { Fill(); });
    else
        source_ = std::make_unique<CodeSource>(options_.codes);
    counts_.total = source_->Total();
    counts_.totalKnown = !source_->FromInput();
    // Reading from standard input shows progress whatever the count, since the total is not known
    // in advance.
    progress_ = std::make_unique<Progress>(counts_, source_->FromInput() || counts_.total > kManyCodes);
    Fill();
}

void UrlsRun::Fill()
{
    if (stopped_ || !source_)
        return;
    counts_.total = source_->Total();
    counts_.totalKnown = !source_->FromInput() || source_->Ended();
    // With --jobs 4 at most 32 codes may be started but not yet printed; a slow first code then
    // holds back at most 32 results.
    const std::size_t window = kWindowPerJob * static_cast<std::size_t>(options_.jobs);
    while (!stopped_ && started_ - printed_ < window) {
        LookupSlot* free = nullptr;
        // Picks the first idle slot; slots are created lazily below, up to --jobs of them.
        for (const auto& slot : slots_)
            free = !free && !slot->Busy() ? slot.get() : free;
        if (!free && slots_.size() < static_cast<std::size_t>(options_.jobs)) {
            slots_.push_back(std::make_unique<LookupSlot>(settings_, [this](std::size_t index, CodeResult result) {
                Store(index, std::move(result));
                Flush();
                Fill();
            }));
            free = slots_.back().get();
        }
        // No idle slot: a slot's callback calls Fill again when it finishes.
        if (!free)
            break;
        std::optional<ListedCode> next = source_->Take();
        if (!next)
            break;
        const std::size_t index = started_++;
        // Every started code gets an empty entry, so waiting_[index - printed_] exists when its
        // result arrives.
        waiting_.emplace_back();
        // A too-long line is never looked up; its result is stored and flushed at once, and the
        // loop goes on to the next code.
        if (next->tooLong) {
            CodeResult result;
            result.error = QStringLiteral("line %1 of standard input is longer than %2 bytes; no pick code is that long")
                               .arg(next->line)
                               .arg(CodeLines::kMaxCodeBytes);
            result.notes.push_back(result.error.toStdString());
            Store(index, std::move(result));
            Flush();
            continue;
        }
        free->Start(index, std::move(next->code));
    }
    // Reached also when nothing was started, which is how a run whose input is already over
    // finishes.
    FinishIfDone();
}

void UrlsRun::Store(std::size_t index, CodeResult result)
{
    // The position is the index minus the results already printed: with printed_ 5, index 7 goes
    // to waiting_[2].
    waiting_[index - printed_] = std::move(result);
}

void UrlsRun::Flush()
{
    // Stops at the first result still missing, so output keeps the input order.
    while (!stopped_ && !waiting_.empty() && waiting_.front()) {
        const CodeResult result = std::move(*waiting_.front());
        waiting_.pop_front();
        ++printed_;
        if (!Print(result))
            return Stop(exit_status::kFailed);
    }
}

bool UrlsRun::Print(const CodeResult& result)
{
    using Kind = CodeResult::Kind;
    // Counts are raised before writing, so the summary includes a result whose output could not be
    // written.
    ++(result.kind == Kind::Resolved ? counts_.resolved : result.kind == Kind::Rejected ? counts_.rejected
                                                                                        : counts_.failed);
    for (const std::string& note : result.notes)
        Complain(note);

    QByteArray out;
    if (options_.json) {
        JsonFields fields;
        fields.code = QByteArray::fromStdString(result.code);
        // state is only set when the result did not fail or its answer resolved; otherwise it
        // stays unset.
        if (result.kind != Kind::Failed || result.answer.kind == FileAnswer::Kind::Resolved)
            fields.state = result.answer.kind == FileAnswer::Kind::Resolved;
        fields.message = result.answer.kind == FileAnswer::Kind::Malformed ? QString() : result.answer.message;
        fields.answer = result.answer.kind == FileAnswer::Kind::Resolved ? &result.answer : nullptr;
        fields.error = result.error;
        fields.withGid = !settings_.aria2Rpc.isEmpty();
        fields.gid = result.gid;
        out = JsonLine(fields);
    } else if (result.kind == Kind::Resolved) {
        // With aria2 RPC only the GID aria2 returned is printed. Otherwise the mirror line is
        // printed, plus an out= line for --aria2. Unresolved results write nothing in text mode.
        if (!settings_.aria2Rpc.isEmpty())
            out = result.gid.toUtf8() + '\n';
        else
            out = MirrorLine(result.answer) + (options_.aria2Lines ? Aria2OutLine(result.answer) : QByteArray());
    }
    if (const std::string error = platform::WriteAll(STDOUT_FILENO, std::string_view(out.constData(), std::size_t(out.size())));
        !error.empty()) {
        Complain("cannot write the result: " + error);
        return false;
    }
    return true;
}

void UrlsRun::Complain(const std::string& text)
{
    // Clearing first keeps the message from landing on the progress line.
    if (progress_)
        progress_->Clear();
    (void)platform::WriteAll(STDERR_FILENO, "veskar-resolve: " + text + '\n');
}

void UrlsRun::FinishIfDone()
{
    if (stopped_ || !source_->Ended() || !waiting_.empty())
        return;
    // A busy slot means a result is still due, so finishing waits for its callback.
    for (const auto& slot : slots_) {
        if (slot->Busy())
            return;
    }
    progress_.reset();   // the summary takes the progress line's place
    if (!source_->Error().empty())
        Complain(source_->Error());
    const std::size_t total = counts_.Done();
    // Arguments always hold at least one code, so zero can only come from standard input.
    if (total == 0) {
        Complain("standard input held no codes");
    } else {
        const char* resolved = settings_.aria2Rpc.isEmpty() ? "resolved" : "resolved and handed to aria2";
        Complain(CountOf(total, total == 1 ? "code: " : "codes: ") + CountOf(counts_.resolved, resolved) + ", "
                 + CountOf(counts_.rejected, "rejected") + ", " + CountOf(counts_.failed, "failed"));
    }
    Stop(ExitStatus());
}

int UrlsRun::ExitStatus() const
{
    // A failure reading the codes wins over any count: some resolved codes still exit with
    // kFailed.
    if (!source_->Error().empty())
        return exit_status::kFailed;
    if (counts_.resolved == 0)
        return exit_status::kNoneResolved;
    // For example, 3 resolved of 5 gives kSomeResolved, and 5 of 5 gives kDone.
    return counts_.resolved == counts_.Done() ? exit_status::kDone : exit_status::kSomeResolved;
}

} // namespace resolve
