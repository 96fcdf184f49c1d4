#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace resolve {

// One code of a list, with the line it came from (counted from 1) for messages.
struct ListedCode {
    std::string code;
    std::size_t line = 0;
    bool tooLong = false;   // the line was longer than kMaxCodeBytes; `code` is empty
};

// Splits a list of pick codes, one a line, as it arrives in pieces of any size. Spaces and
// tabs around a code and the CR of a CR LF line end are dropped, and so are blank lines: a
// list written by hand or by another program has them, and no pick code does. A line longer
// than kMaxCodeBytes is not kept (memory stays bounded whatever the input); it becomes an
// entry marked tooLong, so the user learns which line it was.
class CodeLines {
public:
    static constexpr std::size_t kMaxCodeBytes = 64 * 1024;

    void Feed(std::string_view bytes, std::deque<ListedCode>& out);
    // The end of the input: a last line without a line break still counts.
    void Finish(std::deque<ListedCode>& out);

private:
    void EndLine(std::deque<ListedCode>& out);

    std::string partial_;
    std::size_t line_ = 0;
    bool overlong_ = false;
};

} // namespace resolve
