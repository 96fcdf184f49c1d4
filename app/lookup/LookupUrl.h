#pragma once

#include <string>
#include <string_view>

namespace veskar {

// Host name of the service's web interface; the one place it is written down. Short enough
// that the window's Label1 (169 pixels, 12 points) shows "http://" + host + "/file/" on one line.
inline constexpr std::string_view kServiceHost = "veskar.cn";

// The fixed pieces of the lookup address, in the order they are joined.
inline constexpr std::string_view kLookupScheme = "http://";
inline constexpr std::string_view kLookupQueryStart = "/?ct=upload_api&ac=get_pick_code_info&pickcode=";
inline constexpr std::string_view kLookupQueryEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

// The lookup address for a pick code: scheme and host, the fixed start of the query, the
// code exactly as given (not trimmed, not escaped, not checked), the fixed end of the query.
// serviceHost may carry a port ("127.0.0.1:8080") so that tools can aim at a local server.
std::string BuildLookupUrl(std::string_view code, std::string_view serviceHost = kServiceHost);

// Start of the address of one of the service's file pages, e.g. "http://veskar.cn/file/".
std::string FilePagePrefix(std::string_view serviceHost = kServiceHost);

} // namespace veskar
