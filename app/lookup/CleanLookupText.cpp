#include "lookup/CleanLookupText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

// All ten steps run in one pass over the text. Steps 2 to 10 are a pipeline of small
// matchers, each feeding the bytes it lets through to the next one:
//
//   trim -> drop '\' -> cut at "UrlKey" -> drop "DownloadUrl" -> drop , [ { } -> drop "Url" -> label "http://"
//
// A matcher holds only the part of its pattern seen so far. Because a matcher passes on the
// bytes of a failed attempt only to the stages after it, text that a step leaves behind is
// never searched again by that step, while later steps see it: exactly the step-by-step result.

namespace veskar {
namespace {

constexpr std::string_view kCutMark = "UrlKey";
constexpr std::string_view kDownloadField = "DownloadUrl";
constexpr std::string_view kUrlWord = "Url";
constexpr std::string_view kPlainScheme = "http://";

constexpr bool IsDroppedPunctuation(char c) { return c == ',' || c == '[' || c == '{' || c == '}'; }

// Bytes that can change anything while no matcher holds a partial match: a dropped byte or
// the first byte of a pattern. Every other byte is copied straight to the output.
constexpr std::array<bool, 256> kSpecialBytes = [] {
    std::array<bool, 256> table{};
    for (char c : {'\\', ',', '[', '{', '}', 'U', 'D', 'h'})
        table[static_cast<unsigned char>(c)] = true;
    return table;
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
    const std::uint8_t failed = held;
    held = 0;
    for (std::uint8_t i = 0; i < failed; ++i)
        pass(pattern[i]);
    if (c == pattern[0])
        held = 1;
    else
        pass(c);
    return false;
}

// Output buffer written through a raw pointer; the string is sized once and grown rarely.
class Output {
public:
    explicit Output(std::size_t expected) : m_buffer(expected + 64, '\0'), m_next(m_buffer.data()) {}

    void Put(char c)
    {
        if (m_next == m_buffer.data() + m_buffer.size())
            Grow(1);
        *m_next++ = c;
    }
    void Put(const char* bytes, std::size_t count)
    {
        if (static_cast<std::size_t>(m_buffer.data() + m_buffer.size() - m_next) < count)
            Grow(count);
        std::memcpy(m_next, bytes, count);
        m_next += count;
    }
    void Put(std::string_view bytes) { Put(bytes.data(), bytes.size()); }

    std::string Take()
    {
        m_buffer.resize(static_cast<std::size_t>(m_next - m_buffer.data()));
        return std::move(m_buffer);
    }

private:
    void Grow(std::size_t atLeast)
    {
        const std::size_t used = static_cast<std::size_t>(m_next - m_buffer.data());
        m_buffer.resize(std::max(m_buffer.size() * 2, used + atLeast));
        m_next = m_buffer.data() + used;
    }

    std::string m_buffer;
    char* m_next;
};

class Cleaner {
public:
    explicit Cleaner(std::size_t expected) : m_out(expected) {}

    // `text` has had its spaces trimmed (step 1).
    std::string Run(std::string_view text)
    {
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end && !m_cut) {
            if (Idle()) {
                const char* run = p;
                while (p != end && !kSpecialBytes[static_cast<unsigned char>(*p)])
                    ++p;
                m_out.Put(run, static_cast<std::size_t>(p - run));
                if (p == end)
                    break;
            }
            const char c = *p++;
            if (c != '\\')
                CutAtMark(c);
        }
        Finish();
        return m_out.Take();
    }

private:
    bool Idle() const { return (m_cutHeld | m_downloadHeld | m_urlHeld | m_schemeHeld) == 0; }

    void CutAtMark(char c)
    {
        if (Match(kCutMark, m_cutHeld, c, [this](char b) { DropDownloadField(b); }))
            m_cut = true;
    }
    void DropDownloadField(char c)
    {
        Match(kDownloadField, m_downloadHeld, c, [this](char b) { DropPunctuation(b); });
    }
    void DropPunctuation(char c)
    {
        if (!IsDroppedPunctuation(c))
            DropUrlWord(c);
    }
    void DropUrlWord(char c)
    {
        Match(kUrlWord, m_urlHeld, c, [this](char b) { LabelAddress(b); });
    }
    void LabelAddress(char c)
    {
        if (Match(kPlainScheme, m_schemeHeld, c, [this](char b) { m_out.Put(b); })) {
            m_out.Put(kAddressLabel);
            m_out.Put(kPlainScheme);
        }
    }

    // The end of the text ends every partial match: what each stage holds goes on, in stage
    // order, so a later stage still sees it. A partial cut mark is dropped once the cut is made.
    void Finish()
    {
        const std::uint8_t cutHeld = m_cut ? 0 : m_cutHeld;
        m_cutHeld = 0;
        for (std::uint8_t i = 0; i < cutHeld; ++i)
            DropDownloadField(kCutMark[i]);
        const std::uint8_t downloadHeld = std::exchange(m_downloadHeld, 0);
        for (std::uint8_t i = 0; i < downloadHeld; ++i)
            DropPunctuation(kDownloadField[i]);
        const std::uint8_t urlHeld = std::exchange(m_urlHeld, 0);
        for (std::uint8_t i = 0; i < urlHeld; ++i)
            LabelAddress(kUrlWord[i]);
        m_out.Put(kPlainScheme.substr(0, std::exchange(m_schemeHeld, 0)));
    }

    Output m_out;
    std::uint8_t m_cutHeld = 0;
    std::uint8_t m_downloadHeld = 0;
    std::uint8_t m_urlHeld = 0;
    std::uint8_t m_schemeHeld = 0;
    bool m_cut = false;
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

std::string CleanLookupText(std::string_view text)
{
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty())
        return {};
    return Cleaner(trimmed.size()).Run(trimmed);
}

} // namespace veskar
