#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a pick code, a message of the service, the start of an answer) as a
// message line shows it: it may be huge, and it may hold line breaks or terminal escape
// sequences that would garble the terminal or forge further lines of output.
namespace resolve {

// `bytes` with every control character written as \xNN (C0, DEL, and the C1 range U+0080 to
// U+009F in its UTF-8 form), cut after about `limit` bytes with the whole size added.
std::string Printable(std::string_view bytes, std::size_t limit = 160);

// A pick code as a message names it: Printable and short, and an empty code as "" so the
// line still says which code it is about.
std::string ShownCode(std::string_view code);

// An address in request-line form (plain ASCII), cut after 160 bytes but never inside a %XX
// escape, with its whole size added: a pick code may be 128 KiB long.
std::string ShownAddress(std::string_view address);

} // namespace resolve
