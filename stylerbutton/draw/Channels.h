#pragma once

#include <cstdint>

#include "platform/base/Colour.h"

// The three channels of a colour value. Only the low three bytes are read, so a
// system colour (top bit set) or any other top byte never leaks into a channel.
namespace styler {

constexpr std::int32_t RedOf(platform::ColourValue c) { return c & 255; }
constexpr std::int32_t GreenOf(platform::ColourValue c) { return (c & 0xFF00) / 256; }
constexpr std::int32_t BlueOf(platform::ColourValue c) { return (c & 0xFF0000) / 65536; }

} // namespace styler
