#pragma once

#include <cstdint>
#include <optional>

#include "platform/Colour.h"

namespace styler {

// The caption and icon colours a theme gives a disabled button, set by the Theme
// setter while the button is disabled. Themes without a row leave both alone.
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

} // namespace styler
