#pragma once

#include <cstdint>
#include <optional>

#include <QtCore/QString>

namespace styler {

struct CaptionPoint {
    std::int32_t X = 0, Y = 0;
    friend constexpr bool operator==(const CaptionPoint&, const CaptionPoint&) = default;
};

// A caption offset taken as an unsigned byte: nothing outside 0..255.
constexpr std::optional<std::int32_t> OffsetAsByte(std::int32_t offset)
{
    if (offset < 0 || offset > 255)
        return std::nullopt;
    return offset;
}

// Top-left corner of a TW × TH caption on a W × H surface for Alignment 1..9 (a
// 3 × 3 grid numbered by columns, top to bottom), moved right by OX and down by OY.
// Any other Alignment: (0, 0), offsets neither applied nor checked.
// Nothing (and *error, when given, says why) when an offset is outside 0..255 or
// the position does not fit 32 bits.
std::optional<CaptionPoint> CaptionPosition(double W, double H, double TW, double TH, std::int32_t Alignment,
                                            std::int32_t OX, std::int32_t OY, QString* error = nullptr);

} // namespace styler
