#pragma once

#include <cstdint>
#include <optional>

namespace styler {

// A 32-bit value as the signed 16-bit field of a gradient vertex holds it: values
// from 32768 up wrap to value − 65536, so the stored 16 bits are the unsigned
// pattern (65280 → −256). Nothing when even the wrapped value does not fit
// (below −32768 or above 65535).
constexpr std::optional<std::int16_t> LongToInteger(std::int32_t value)
{
    if (value < 32768) {
        if (value < -32768)
            return std::nullopt;
        return std::int16_t(value);
    }
    if (value > 65535)
        return std::nullopt;
    return std::int16_t(value - 65536);
}

} // namespace styler
