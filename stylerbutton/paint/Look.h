#pragma once

#include <cstdint>

#include <QtCore/QString>

#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "stylerbutton/draw/Caption.h"
#include "stylerbutton/draw/Icon.h"

namespace styler::paint {

// A snapshot of the button for one repaint, the way a Qt widget fills a style option
// and hands it to its style: the button takes it, the repaint reads nothing else.
struct Look {
    std::int32_t Theme = 0;
    platform::FontRef Font;   // none: the surface keeps the font it has
    bool Enabled = true;
    bool Hovering = false, HasFocus = false, Pressed = false;
    bool FocusDottedRect = true;
    std::int32_t R = 1;   // RoundedValue, already raised to at least 1
    QString Caption;
    std::int32_t CaptionAlignment = 5;
    CaptionStyle caption;
    IconStyle icon;
    platform::ColourValue ForeColor = 0, CaptionDisableColor = 0;
};

} // namespace styler::paint
