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

} // namespace

std::string EncodeForRequestLine(std::string_view address)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string wire;
    wire.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const bool startsEscape =
            c == '%' && i + 2 < address.size() && IsHexDigit(address[i + 1]) && IsHexDigit(address[i + 2]);
        if (MayStandAsIs(c) || startsEscape) {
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
