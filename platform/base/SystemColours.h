#pragma once

#include "platform/base/Colour.h"

// The desktop's system colours as this tool shows them. One place, so that a
// theme of our own can change them together.
namespace platform::SystemColours {

constexpr ColourValue ButtonFace = RGB(240, 240, 240);
constexpr ColourValue ButtonText = RGB(0, 0, 0);
constexpr ColourValue Window = RGB(255, 255, 255);

} // namespace platform::SystemColours
