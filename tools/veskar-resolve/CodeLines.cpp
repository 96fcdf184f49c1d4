/*
 * Splits streamed bytes into trimmed code lines: Feed gathers each line in partial_, EndLine emits
 * it, and Finish flushes a last line that has no line break.
 */
#include "tools/veskar-resolve/CodeLines.h"

namespace resolve {
namespace {

std::string_view Trimmed(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

void CodeLines::Feed(std::string_view bytes, std::deque<ListedCode>& out)
{
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, newline);
        if (!overlong_) {
            partial_.append(piece);
            // Once over the limit, the line's further bytes are dropped until its newline, and
            // shrink_to_fit gives the memory back.
            if (partial_.size() > kMaxCodeBytes) {
                overlong_ = true;
                partial_.clear();
                partial_.shrink_to_fit();
            }
        }
        if (newline == std::string_view::npos)
            return;
        EndLine(out);
        bytes.remove_prefix(newline + 1);
    }
}

void CodeLines::Finish(std::deque<ListedCode>& out)
{
    if (overlong_ || !partial_.empty())
        EndLine(out);
}

void CodeLines::EndLine(std::deque<ListedCode>& out)
{
    ++line_;
    if (overlong_) {
        out.push_back({{}, line_, true});
    } else if (const std::string_view code = Trimmed(partial_); !code.empty()) {
        out.push_back({std::string(code), line_, false});
    }
    partial_.clear();
    overlong_ = false;
}

} // namespace resolve
