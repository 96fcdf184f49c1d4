#pragma once

#include <string>
#include <string_view>

namespace veskar {

// The lookup address as it goes into an HTTP request line, the way a browser sends a typed
// address: every byte that may not stand there is percent-encoded (space as %20, each byte of
// a non-ASCII character, control bytes, quotes, brackets and the like), while delimiters such
// as "&", "=", "?" and "/" stay, so an "&" in a pick code still starts a further parameter.
// A "%" that already starts an escape ("%41") stays; a lone "%" becomes "%25".
// Unlike a browser, "#" is encoded too: it would otherwise end the request at the code and
// drop the checksum and version parameters that follow it. The brackets of an IPv6 host
// ("http://[::1]:81/...") stay: in the authority they are syntax, not data.
std::string EncodeForRequestLine(std::string_view address);

} // namespace veskar
