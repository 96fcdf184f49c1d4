#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Messages name what went wrong, often with the address or code that was used. A pick code may
// be as long as an argument can be (128 KiB, 384 KiB once encoded), and Qt repeats a whole
// address in its own reasons ("...; source was \"http://...\""): a line of that size on the
// terminal would bury the cause it is there to give. So every message is shortened.
namespace resolve {

inline constexpr std::size_t kShownBytes = 160;

// The first kShownBytes of a long word and its size ("http://h/?...... (393299 bytes)"); a
// short one as it is. The cut is never inside a %XX escape or a UTF-8 character.
std::string Shortened(std::string_view word);

// The message with each run of bytes without a space or line break shortened as above.
std::string WithLongWordsShortened(std::string_view message);

} // namespace resolve
