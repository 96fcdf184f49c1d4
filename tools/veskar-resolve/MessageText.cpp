#include "tools/veskar-resolve/MessageText.h"

#include <algorithm>

namespace resolve {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsBreak(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// Punctuation that closes a quoted or listed word ("...";) stays after the shortened word.
std::size_t ClosingPunctuation(std::string_view word)
{
    std::size_t n = 0;
    while (n < 3 && n < word.size() && std::string_view("\"':;,.)]>").find(word[word.size() - 1 - n]) != std::string_view::npos)
        ++n;
    return n;
}

} // namespace

std::string Shortened(std::string_view word)
{
    if (word.size() <= kShownBytes)
        return std::string(word);
    const std::size_t closing = ClosingPunctuation(word);
    if (closing > 0 && word.size() - closing > kShownBytes)
        return Shortened(word.substr(0, word.size() - closing)) + std::string(word.substr(word.size() - closing));
    std::size_t cut = kShownBytes;
    // back off to the start of a %XX escape or of a UTF-8 character cut in two
    while (cut > 2 && (word[cut - 1] == '%' || word[cut - 2] == '%'))
        --cut;
    while (cut > 0 && IsContinuationByte(word[cut]))
        --cut;
    return std::string(word.substr(0, cut)) + "... (" + std::to_string(word.size()) + " bytes)";
}

std::string WithLongWordsShortened(std::string_view message)
{
    std::string shown;
    shown.reserve(std::min(message.size(), std::size_t(4096)));
    std::size_t i = 0;
    while (i < message.size()) {
        if (IsBreak(message[i])) {
            shown.push_back(message[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < message.size() && !IsBreak(message[end]))
            ++end;
        shown += Shortened(message.substr(i, end - i));
        i = end;
    }
    return shown;
}

} // namespace resolve
