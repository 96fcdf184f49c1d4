/*
 * Joins the header's fixed pieces with a host and a pick code; BuildLookupUrl reserves the summed
 * length first, so the appends need no further allocation.
 */
#include "app/lookup/LookupUrl.h"

namespace veskar {

std::string BuildLookupUrl(std::string_view code, std::string_view serviceHost)
{
    std::string url;
    url.reserve(kLookupScheme.size() + serviceHost.size() + kLookupQueryStart.size() + code.size()
                + kLookupQueryEnd.size());
    url.append(kLookupScheme).append(serviceHost).append(kLookupQueryStart).append(code).append(kLookupQueryEnd);
    return url;
}

std::string FilePagePrefix(std::string_view serviceHost)
{
    std::string prefix(kLookupScheme);
    prefix.append(serviceHost).append("/file/");
    return prefix;
}

} // namespace veskar
