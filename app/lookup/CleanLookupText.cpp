#include "app/lookup/CleanLookupText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "app/lookup/ByteSink.h"

// All ten steps run in one pass over the text. Steps 2 to 10 are a pipeline of small
// matchers, each feeding the bytes it lets through to the next one:
//
//   drop '\' -> cut at "UrlKey" -> drop "DownloadUrl" -> drop , [ { } -> drop "Url" -> label "http://"
//
// A matcher holds only the part of its pattern seen so far. Because a matcher passes the
// bytes of a failed attempt on to the stages after it only, what a step leaves behind is never
// searched again by that step, while later steps do see it: exactly the step-by-step result.
//
// Most bytes need none of this. While no matcher holds anything, a run of ordinary bytes is
// copied (dropping backslashes and , [ { }) until a byte that can start a pattern; a whole
// pattern found there is taken in one go, and only the rest goes through the matchers.

namespace veskar {
namespace {

using detail::ByteSink;

constexpr std::string_view kCutMark = "UrlKey";
constexpr std::string_view kCutMarkTail = "Key";
constexpr std::string_view kDownloadField = "DownloadUrl";
constexpr std::string_view kUrlWord = "Url";
constexpr std::string_view kPlainScheme = "http://";

constexpr bool IsDroppedPunctuation(char c) { return c == ',' || c == '[' || c == '{' || c == '}'; }

// What a byte does while no matcher holds anything.
enum class IdleRole : std::uint8_t { Copy, Drop, Stop };

constexpr std::array<IdleRole, 256> kIdleRoles = [] {
    std::array<IdleRole, 256> roles{};
    for (char c : {'\\', ',', '[', '{', '}'})
        roles[static_cast<unsigned char>(c)] = IdleRole::Drop;
    for (char c : {'U', 'D', 'h'})  // first bytes of the patterns
        roles[static_cast<unsigned char>(c)] = IdleRole::Stop;
    return roles;
}();

// Feeds one byte to the matcher of a pattern whose first byte occurs nowhere else in it, so a
// failed attempt can only restart at the byte that broke it. Bytes that turn out not to be part
// of a match go to `pass`. Returns true when c completes an occurrence.
template <typename Pass>
inline bool Match(std::string_view pattern, std::uint8_t& held, char c, Pass pass)
{
    if (c == pattern[held]) {
        if (++held < pattern.size())
            return false;
        held = 0;
        return true;
    }
    const std::uint8_t failed = std::exchange(held, 0);
    for (std::uint8_t i = 0; i < failed; ++i)
        pass(pattern[i]);
    if (c == pattern[0])
        held = 1;
    else
        pass(c);
    return false;
}

const char* SkipBackslashes(const char* p, const char* end)
{
    while (p != end && *p == '\\')
        ++p;
    return p;
}

// Where `pattern` ends if the text at p holds it once backslashes are gone, else nullptr.
const char* MatchPastBackslashes(const char* p, const char* end, std::string_view pattern)
{
    for (char wanted : pattern) {
        p = SkipBackslashes(p, end);
        if (p == end || *p != wanted)
            return nullptr;
        ++p;
    }
    return p;
}

class Cleaner {
public:
    Cleaner(std::size_t expected, const TextSink& sink) : out_(expected, sink) {}

    // The next piece of a text whose spaces have been trimmed (step 1). `last`: nothing
    // follows it, so a pattern cut off at its end is known to be incomplete.
    void Feed(std::string_view text, bool last)
    {
        last_ = last;
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end && !cut_) {
            if (Idle()) {
                p = CopyRun(p, end);
                if (p == end)
                    break;
                if (const char* next = TakeWholePattern(p, end)) {
                    p = next;
                    continue;
                }
            }
            if (const char c = *p++; c != '\\')
                CutAtMark(c);
        }
    }

    void End()
    {
        Finish();
        out_.Flush();
    }

    bool Cut() const { return cut_; }

private:
    bool Idle() const { return (cutHeld_ | downloadHeld_ | urlHeld_ | schemeHeld_) == 0; }

    // Copies ordinary bytes and drops the removed ones, up to the next byte that can start a
    // pattern. Written without a branch on the byte's role, as most bytes are copied.
    const char* CopyRun(const char* p, const char* const end)
    {
        for (;;) {
            out_.Reserve(std::min(static_cast<std::size_t>(end - p), ByteSink::kLeast));
            const char* const stop = p + std::min(static_cast<std::size_t>(end - p), out_.Room());
            char* out = out_.Cursor();
            for (; p != stop; ++p) {
                const IdleRole role = kIdleRoles[static_cast<unsigned char>(*p)];
                if (role == IdleRole::Stop)
                    break;
                *out = *p;
                out += role == IdleRole::Copy;
            }
            out_.SetCursor(out);
            if (p != stop || p == end)
                return p;
        }
    }

    // With every matcher idle, a whole occurrence at p (backslashes allowed inside) has the
    // same effect as feeding it byte by byte. Returns where it ends, or nullptr when the
    // matchers have to decide, e.g. when a cut mark may start inside it.
    const char* TakeWholePattern(const char* p, const char* end)
    {
        switch (*p) {
        case 'h':
            if (const char* next = MatchPastBackslashes(p, end, kPlainScheme)) {
                out_.Put(kAddressLabel);
                out_.Put(kPlainScheme);
                return next;
            }
            return nullptr;
        case 'U':
            if (const char* next = MatchPastBackslashes(p, end, kUrlWord)) {
                const char* after = SkipBackslashes(next, end);
                if (after == end && !last_)
                    return nullptr;  // the next piece may go on with "Key"
                if (after == end || *after != kCutMarkTail[0])
                    return next;  // a lone "Url", dropped
                if (const char* cutEnd = MatchPastBackslashes(after, end, kCutMarkTail)) {
                    cut_ = true;
                    return cutEnd;
                }
            }
            return nullptr;
        case 'D':
            if (const char* next = MatchPastBackslashes(p, end, kDownloadField)) {
                const char* after = SkipBackslashes(next, end);
                if (after == end && !last_)
                    return nullptr;  // the next piece may go on with "Key"
                if (after == end || *after != kCutMarkTail[0])
                    return next;  // dropped whole
            }
            return nullptr;
        default:
            return nullptr;
        }
    }

    void CutAtMark(char c)
    {
        if (Match(kCutMark, cutHeld_, c, [this](char b) { DropDownloadField(b); }))
            cut_ = true;
    }
    void DropDownloadField(char c)
    {
        Match(kDownloadField, downloadHeld_, c, [this](char b) { DropPunctuation(b); });
    }
    void DropPunctuation(char c)
    {
        if (!IsDroppedPunctuation(c))
            DropUrlWord(c);
    }
    void DropUrlWord(char c)
    {
        Match(kUrlWord, urlHeld_, c, [this](char b) { LabelAddress(b); });
    }
    void LabelAddress(char c)
    {
        if (Match(kPlainScheme, schemeHeld_, c, [this](char b) { out_.Put(b); })) {
            out_.Put(kAddressLabel);
            out_.Put(kPlainScheme);
        }
    }

    // The end of the text ends every partial match: what each stage holds goes on, in stage
    // order, so a later stage still sees it. A partial cut mark is dropped once the cut is made.
    void Finish()
    {
        const std::uint8_t cutHeld = std::exchange(cutHeld_, 0);
        if (!cut_) {
            for (std::uint8_t i = 0; i < cutHeld; ++i)
                DropDownloadField(kCutMark[i]);
        }
        const std::uint8_t downloadHeld = std::exchange(downloadHeld_, 0);
        for (std::uint8_t i = 0; i < downloadHeld; ++i)
            DropPunctuation(kDownloadField[i]);
        const std::uint8_t urlHeld = std::exchange(urlHeld_, 0);
        for (std::uint8_t i = 0; i < urlHeld; ++i)
            LabelAddress(kUrlWord[i]);
        out_.Put(kPlainScheme.substr(0, std::exchange(schemeHeld_, 0)));
    }

    ByteSink out_;
    std::uint8_t cutHeld_ = 0;
    std::uint8_t downloadHeld_ = 0;
    std::uint8_t urlHeld_ = 0;
    std::uint8_t schemeHeld_ = 0;
    bool cut_ = false;
    bool last_ = true;  // the bytes being fed end the text
};

// Step 1 touches only U+0020; tabs and line breaks at the ends stay.
std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void CleanLookupText(std::string_view text, const TextSink& sink)
{
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty())
        return;
    Cleaner cleaner(trimmed.size(), sink);
    cleaner.Feed(trimmed, true);
    cleaner.End();
}

std::string CleanLookupText(std::string_view text)
{
    std::string result;
    // room for some labels beyond the input before the result has to move
    result.reserve(text.size() + text.size() / 4);
    CleanLookupText(text, [&result](std::string_view piece) { result.append(piece); });
    return result;
}

// Step 1 in pieces: leading spaces are skipped, and a run of spaces is held back (as a count)
// until a byte that is not a space shows it was not the end of the text.
struct LookupTextCleaner::State {
    explicit State(TextSink sink) : sink(std::move(sink)), cleaner(ByteSink::kChunk, this->sink) {}

    void FeedSpaces()
    {
        static constexpr std::string_view kSpaces = "                                                                ";
        for (; heldSpaces > 0 && !cleaner.Cut(); heldSpaces -= std::min(heldSpaces, kSpaces.size()))
            cleaner.Feed(kSpaces.substr(0, std::min(heldSpaces, kSpaces.size())), false);
        heldSpaces = 0;
    }

    TextSink sink;                 // kept here: the cleaner holds on to it by reference
    Cleaner cleaner;
    bool started = false;          // a byte other than a space has come
    std::size_t heldSpaces = 0;    // spaces at the end of what came so far
};

LookupTextCleaner::LookupTextCleaner(const TextSink& sink) : state_(std::make_unique<State>(sink)) {}

LookupTextCleaner::~LookupTextCleaner() = default;

bool LookupTextCleaner::Feed(std::string_view piece)
{
    State& s = *state_;
    if (!s.started) {
        const std::size_t first = piece.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return true;
        piece.remove_prefix(first);
        s.started = true;
    }
    const std::size_t lastKept = piece.find_last_not_of(' ');
    if (lastKept == std::string_view::npos) {
        s.heldSpaces += piece.size();
        return true;
    }
    s.FeedSpaces();
    s.cleaner.Feed(piece.substr(0, lastKept + 1), false);
    s.heldSpaces = piece.size() - lastKept - 1;
    return !s.cleaner.Cut();
}

void LookupTextCleaner::Finish()
{
    // Spaces held back now are the text's last bytes: step 1 removes them.
    if (state_->started)
        state_->cleaner.End();
}

} // namespace veskar
