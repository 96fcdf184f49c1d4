#include "app/lookup/WireUrl.h"

namespace veskar {
namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Unreserved and reserved characters that may appear as they are in a request target.
bool MayStandAsIs(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-': case '.': case '_': case '~':                       // unreserved
    case '!': case '$': case '&': case '\'': case '(': case ')':  // sub-delims
    case '*': case '+': case ',': case ';': case '=':
    case ':': case '@': case '/': case '?':                       // allowed in path and query
        return true;
    default:
        return false;
    }
}

bool IsSchemeByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-'
        || c == '.';
}

// Where the authority ("host:port" after "scheme://") ends; 0 when the address has none.
std::size_t AuthorityEnd(std::string_view address)
{
    const std::size_t separator = address.find("://");
    if (separator == 0 || separator == std::string_view::npos)
        return 0;
    for (std::size_t i = 0; i < separator; ++i) {
        if (!IsSchemeByte(address[i]))
            return 0;
    }
    const std::size_t end = address.find_first_of("/?#", separator + 3);
    return end == std::string_view::npos ? address.size() : end;
}

} // namespace

std::string EncodeForRequestLine(std::string_view address)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The brackets around an IPv6 host belong to the address's syntax; escaped, the host
    // would be no host at all.
    const std::size_t authorityEnd = AuthorityEnd(address);
    std::string wire;
    wire.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const bool startsEscape =
            c == '%' && i + 2 < address.size() && IsHexDigit(address[i + 1]) && IsHexDigit(address[i + 2]);
        const bool ipv6Bracket = (c == '[' || c == ']') && i < authorityEnd;
        if (MayStandAsIs(c) || startsEscape || ipv6Bracket) {
            wire.push_back(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        wire.push_back('%');
        wire.push_back(kHex[byte >> 4]);
        wire.push_back(kHex[byte & 0xF]);
    }
    return wire;
}

} // namespace veskar
