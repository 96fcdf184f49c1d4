#pragma once

#include <string>
#include <string_view>

namespace veskar {

// The one rule for a host given on a command line (--service-host, --site-host), the same in
// every program, so that what one program takes the others take too:
//   HOST[:PORT]  where HOST is
//     a host name: dot-separated labels of 1 to 63 letters, digits and inner hyphens, at most
//                  253 characters in all ("veskar.cn", "localhost", "my-host.example");
//     an IPv4 address: four decimal numbers from 0 to 255 ("127.0.0.1"); a name whose last
//                  label is all digits is read as one, as browsers do;
//     an IPv6 address in brackets ("[::1]", "[2001:db8::7]"), without a zone ("%eth0"),
//   and PORT a decimal number from 1 to 65535.
// Returns "" when the text follows the rule, else what is wrong with it, for a message.
std::string CheckHostAndPort(std::string_view text);

} // namespace veskar
