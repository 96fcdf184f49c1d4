// Differential fuzzing of the lookup core: the fused single-pass CleanLookupText (both its
// whole-string and its piecewise form) against the ten separate passes of the reference, and
// BuildLookupUrl against plain concatenation. Any difference aborts with both texts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tests/app/lookup/ReferenceClean.h"
#include "app/lookup/CleanLookupText.h"
#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"

namespace {

void CheckClean(std::string_view text)
{
    const std::string wanted = reference::CleanLookupText(text);
    const std::string got = veskar::CleanLookupText(text);
    if (got != wanted)
        fuzzcheck::Fail("CleanLookupText differs from the ten-step reference", text, got, wanted);

    std::string pieces;
    std::size_t calls = 0;
    veskar::CleanLookupText(text, [&](std::string_view piece) {
        fuzzcheck::Expect(!piece.empty(), "the sink was handed an empty piece");
        pieces.append(piece);
        ++calls;
    });
    if (pieces != wanted)
        fuzzcheck::Fail("piecewise CleanLookupText differs from the reference", text, pieces, wanted);
    fuzzcheck::Expect(calls > 0 || wanted.empty(), "a non-empty result reached the sink in no piece");

    // Streamed as a pipe hands it over: in pieces whose sizes the text itself steers (its
    // bytes taken in turn as lengths), so that cuts fall inside patterns and runs of spaces.
    std::string streamed;
    veskar::LookupTextCleaner cleaner([&](std::string_view piece) { streamed.append(piece); });
    for (std::size_t at = 0, turn = 0; at < text.size(); ++turn) {
        const std::size_t n = std::min<std::size_t>(1 + static_cast<unsigned char>(text[turn % text.size()]) % 17,
                                                    text.size() - at);
        cleaner.Feed(text.substr(at, n));
        at += n;
    }
    cleaner.Finish();
    if (streamed != wanted)
        fuzzcheck::Fail("LookupTextCleaner fed in pieces differs from the reference", text, streamed, wanted);
}

void CheckUrl(std::string_view code, std::string_view host)
{
    std::string wanted = "http://";
    wanted.append(host).append("/?ct=upload_api&ac=get_pick_code_info&pickcode=");
    wanted.append(code).append("&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160");
    const std::string got = veskar::BuildLookupUrl(code, host);
    if (got != wanted)
        fuzzcheck::Fail("BuildLookupUrl is not the plain concatenation", code, got, wanted);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Where "scheme://host" ends: the brackets of an IPv6 host stand as they are up to there.
std::size_t AuthorityEnd(std::string_view address)
{
    const std::size_t separator = address.find("://");
    if (separator == 0 || separator == std::string_view::npos)
        return 0;
    for (char c : address.substr(0, separator)) {
        const bool schemeByte = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+'
            || c == '-' || c == '.';
        if (!schemeByte)
            return 0;
    }
    return std::min(address.find_first_of("/?#", separator + 3), address.size());
}

// The request-line form keeps each byte or writes it as %XX, in order; what it keeps is
// never a byte that may not stand in a request line (but an IPv6 host's brackets), and a
// kept "%" starts an escape.
void CheckWire(std::string_view address)
{
    static constexpr std::string_view kAsIs = "-._~!$&'()*+,;=:@/?";
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string wire = veskar::EncodeForRequestLine(address);
    const std::size_t authorityEnd = AuthorityEnd(address);
    std::size_t at = 0;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || kAsIs.find(c) != std::string_view::npos || ((c == '[' || c == ']') && i < authorityEnd);
        const bool escape = c == '%' && i + 2 < address.size() && IsHex(address[i + 1]) && IsHex(address[i + 2]);
        const std::string want = plain || escape ? std::string(1, c) : std::string{'%', kHex[byte >> 4], kHex[byte & 15]};
        if (wire.compare(at, want.size(), want) != 0)
            fuzzcheck::Fail("EncodeForRequestLine wrote an unexpected byte", address, wire, want);
        at += want.size();
    }
    if (at != wire.size())
        fuzzcheck::Fail("EncodeForRequestLine added bytes at the end", address, wire, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckClean(text);
    CheckUrl(text, veskar::kServiceHost);
    // The first line, if short, as another host: the code part must still go in unchanged.
    const std::size_t newline = text.find('\n');
    if (newline != std::string_view::npos && newline <= 64)
        CheckUrl(text.substr(newline + 1), text.substr(0, newline));
    CheckWire(text);
    return 0;
}
