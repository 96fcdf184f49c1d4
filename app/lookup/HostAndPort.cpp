/*
 * Checks a host-and-port text against the shared rule and returns an empty string when it passes,
 * otherwise a message about the first problem found. CheckHostAndPort splits the text into a
 * bracketed IPv6 address, or a name before the first colon, and an optional port. It hands the
 * host to CheckIpv6 or to CheckName, which walks the labels through CheckLabel and sends an
 * all-digit last label to an IPv4 parse, then hands any port to CheckPort. Checks stop at the
 * first failure, so each message describes one fault only.
 */
#include "app/lookup/HostAndPort.h"

#include <algorithm>
#include <charconv>

#include <arpa/inet.h>

namespace veskar {
namespace {

constexpr std::size_t kMaxNameLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string CheckPort(std::string_view port)
{
    unsigned value = 0;
    // from_chars for an unsigned refuses a sign and reports out-of-range past its limit. The end
    // test refuses trailing text such as "80x", and the range test refuses 0 and values like
    // 70000.
    const auto [end, status] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || status != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
        return "the port must be a number from 1 to 65535";
    return {};
}

// inet_pton wants a terminated string; a host is short, or refused before this.
bool ParsesAs(int family, std::string_view text)
{
    // Sixteen bytes hold an IPv6 address, so the buffer fits either family; only the return value
    // is used.
    unsigned char address[16];
    return inet_pton(family, std::string(text).c_str(), address) == 1;
}

std::string CheckIpv6(std::string_view inside)
{
    if (inside.empty())
        return "the host is empty";
    if (inside.find('%') != std::string_view::npos)
        return "an IPv6 zone ('%' and an interface) cannot stand in a web address";
    // 45 characters is the longest textual IPv6 form, the one with an IPv4 tail, so longer text is
    // refused before it is copied and parsed.
    if (inside.size() > 45 || !ParsesAs(AF_INET6, inside))
        return "'[" + std::string(inside) + "]' is not an IPv6 address";
    return {};
}

std::string CheckLabel(std::string_view label)
{
    if (label.empty())
        return "a host name has no empty parts: no '..' and no '.' at either end";
    if (label.size() > kMaxLabelLength)
        return "a part of a host name between dots is at most 63 characters, this one has "
            + std::to_string(label.size());
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsLetterOrDigit(c) || c == '-'; }))
        return "a host name holds letters, digits, '-' and '.' only";
    if (label.front() == '-' || label.back() == '-')
        return "a part of a host name neither starts nor ends with '-'";
    return {};
}

std::string CheckName(std::string_view name)
{
    if (name.empty())
        return "the host is empty";
    if (name.size() > kMaxNameLength)
        return "a host name is at most 253 characters, this one has " + std::to_string(name.size());
    std::string_view rest = name;
    std::string_view last;
    // Splits at each dot: "my-host.example" gives "my-host" then "example". A leading, doubled or
    // trailing dot yields an empty label that CheckLabel refuses. When the loop breaks, last holds
    // the final label.
    for (;;) {
        const std::size_t dot = rest.find('.');
        last = rest.substr(0, dot);
        if (std::string wrong = CheckLabel(last); !wrong.empty())
            return wrong;
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    // A browser reads a name ending in a number as an IPv4 address, so it must be one.
    if (std::all_of(last.begin(), last.end(), IsDigit) && !ParsesAs(AF_INET, name))
        return "'" + std::string(name) + "' is not an IPv4 address (four numbers from 0 to 255)";
    return {};
}

} // namespace

std::string CheckHostAndPort(std::string_view text)
{
    if (text.empty())
        return "the host is empty";
    if (text.find("://") != std::string_view::npos)
        return "give the host alone, without a scheme such as http://";
    std::string_view port;
    bool hasPort = false;
    // For "[::1]:8080", close is 4, the inside is "::1", rest is ":8080" and the port is "8080".
    // "[::1]:" gives an empty port, which CheckPort refuses.
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return "an IPv6 address needs its closing ']'";
        if (std::string wrong = CheckIpv6(text.substr(1, close - 1)); !wrong.empty())
            return wrong;
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return "only ':PORT' may follow the IPv6 address";
        hasPort = !rest.empty();
        port = hasPort ? rest.substr(1) : rest;
    } else {
        const std::size_t colon = text.find(':');
        // Without brackets, a second colon means an unbracketed IPv6 address such as "::1"; it is
        // refused with a hint instead of being split into host and port.
        if (colon != std::string_view::npos && text.find(':', colon + 1) != std::string_view::npos)
            return "an IPv6 address is written in brackets, as in [::1]:8080";
        if (std::string wrong = CheckName(text.substr(0, colon)); !wrong.empty())
            return wrong;
        hasPort = colon != std::string_view::npos;
        port = hasPort ? text.substr(colon + 1) : std::string_view();
    }
    return hasPort ? CheckPort(port) : std::string();
}

} // namespace veskar
