#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Colour.h"

namespace styler::paint {

// The caption and icon colours a theme gives a disabled button, kept beside the
// themes' colour tables. The button's Theme setter takes them while the button is
// disabled; themes without a row leave both alone.
struct DisableColours {
    platform::Rgb Caption, Icon;
};

// Theme   CaptionDisableColor   IconDisableColor
//   1     (183,182,186)         (183,182,186)
//   2     (154,182,200)         (161,189,207)
//   3     (183,182,186)         (178,178,178)
constexpr std::optional<DisableColours> DisableColoursOf(std::int32_t theme)
{
    switch (theme) {
    case 1: return DisableColours{{183, 182, 186}, {183, 182, 186}};
    case 2: return DisableColours{{154, 182, 200}, {161, 189, 207}};
    case 3: return DisableColours{{183, 182, 186}, {178, 178, 178}};
    default: return std::nullopt;
    }
}

} // namespace styler::paint
