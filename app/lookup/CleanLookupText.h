#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace veskar {

// Put in front of every plain web address of the cleaned text.
inline constexpr std::string_view kAddressLabel = "真实下载地址：";

// Turns the text of the service's answer into the text the user reads addresses from.
// The result is that of these ten steps, each run once over the result of the one before
// (occurrences found left to right, not overlapping, case-sensitive; what a step leaves
// behind is not searched again by that step, but later steps do see it):
//   1  remove spaces (U+0020 only) at the start and the end
//   2  remove every backslash
//   3  keep only the text before the first "UrlKey" (all of it when there is none)
//   4  remove every "DownloadUrl"
//   5-8 remove every ",", "[", "{" and "}"
//   9  remove every "Url"
//  10  put kAddressLabel in front of every "http://"
// Works on bytes: text that is not valid UTF-8 and NUL bytes pass through unchanged.
// An empty text, or one that is empty once trimmed, gives an empty result.
std::string CleanLookupText(std::string_view text);

// Receives the cleaned text in pieces, in order; a piece is valid only during the call.
using TextSink = std::function<void(std::string_view piece)>;

// The same cleaning, handing the result to `sink` in pieces of a few hundred KiB instead of
// building it in memory: for big texts written straight on to a file or a pipe.
void CleanLookupText(std::string_view text, const TextSink& sink);

// The same cleaning over a text that arrives in pieces of any size, such as a pipe of any
// length: the result goes to `sink` as it is made, and memory stays the same whatever the
// text's length. Feed the pieces in order, then call Finish once. The result is exactly that
// of CleanLookupText over the pieces joined.
class LookupTextCleaner {
public:
    explicit LookupTextCleaner(const TextSink& sink);
    ~LookupTextCleaner();
    LookupTextCleaner(const LookupTextCleaner&) = delete;
    LookupTextCleaner& operator=(const LookupTextCleaner&) = delete;

    // Returns false once the text has been cut at "UrlKey" (step 3): nothing after it counts,
    // so the caller may stop reading.
    bool Feed(std::string_view piece);
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace veskar
