#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken expectation in a fuzz target: print what differed, then abort, so that
// libFuzzer keeps the input as a crash and prints its stack.
namespace fuzzcheck {

// Bytes shown as C string text, so that NUL, non-UTF-8 and line breaks stay visible.
inline std::string Escaped(std::string_view bytes, std::size_t limit = 400)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x20 && b < 0x7f && b != '\\' && b != '"') {
            out.push_back(char(b));
        } else {
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        }
    }
    if (bytes.size() > limit)
        out += "...(" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

[[noreturn]] inline void Fail(const char* what, std::string_view input, std::string_view got, std::string_view wanted)
{
    std::fprintf(stderr, "\n*** %s\n  input:  \"%s\"\n  got:    \"%s\"\n  wanted: \"%s\"\n", what,
                 Escaped(input).c_str(), Escaped(got).c_str(), Escaped(wanted).c_str());
    std::abort();
}

[[noreturn]] inline void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "\n*** %s\n  %s\n", what, std::string(detail).c_str());
    std::abort();
}

inline void Expect(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok)
        Fail(what, detail);
}

} // namespace fuzzcheck
