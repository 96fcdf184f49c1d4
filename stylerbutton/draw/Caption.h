#pragma once

#include <cstdint>

#include <QtCore/QString>

#include "platform/base/Colour.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/draw/CaptionPosition.h"

namespace styler {

// What the caption renderer reads of the button.
struct CaptionStyle {
    std::int16_t CaptionOffsetX = 0, CaptionOffsetY = 0, ShadowOffsetX = 2, ShadowOffsetY = 2;
    bool Enabled = true;
    std::int32_t CaptionEffect = 1;
    platform::ColourValue CaptionEffectColor = 0, ForeColor = 0;
};

// The grey of the embossed and engraved effects.
inline constexpr platform::ColourValue kCaptionEffectGrey = platform::RGB(128, 128, 128);

// Draws Caption at its Alignment position (CaptionPosition), the surface's pen
// colour already set by the caller to the plain caption colour. A disabled button
// gets one plain copy; an enabled one the copies of its CaptionEffect:
//
//   effect  copies, in order (pen colour: position)                      pen after
//   1       caller's: (X,Y)                                              unchanged
//   2       effect: (X−1,Y−1)  grey: (X+1,Y+1)  ForeColor: (X,Y)         ForeColor
//   3       effect: (X+1,Y+1)  grey: (X−1,Y)    ForeColor: (X,Y)         ForeColor
//   4       effect: (X+1,Y) (X−1,Y) (X,Y−1) (X,Y+1)  ForeColor: (X,Y)    ForeColor
//   5       effect: (X+SX,Y+SY)  ForeColor: (X,Y)                        ForeColor
//   other   nothing                                                      unchanged
//
// false = failed part-way: a caption offset outside 0..255 (alignments 1..9, also
// when disabled) fails before any copy; a shadow offset outside 0..255 (effect 5,
// enabled) fails after the pen took CaptionEffectColor, before any copy.
bool DrawCaption(platform::Surface& surface, const QString& Caption, std::int32_t Alignment, const CaptionStyle& style);

// The same; on false, *error (when given) names the value that was wrong.
bool DrawCaption(platform::Surface& surface, const QString& Caption, std::int32_t Alignment, const CaptionStyle& style,
                 QString* error);

} // namespace styler
