#pragma once

#include "platform/base/Colour.h"

// Theme 2: a light face, two gradient bands inside a blue-grey and two white outlines.
namespace styler::paint::Theme2 {

using platform::Rgb;

// The same in every recipe.
constexpr Rgb Ground{255, 255, 255};    // the Fill and the four corner pixels
constexpr Rgb Outline{161, 189, 207};   // outer outline
constexpr Rgb Inner{255, 255, 255};     // the two inner outlines

// The colours of the two bands, which alone tell the recipes apart.
struct Colours {
    Rgb A;   // upper band, top
    Rgb B;   // upper band, bottom
    Rgb C;   // lower band, top
    Rgb D;   // lower band, bottom
};

//                        A                B                C                D
constexpr Colours Disabled{{246, 249, 251}, {168, 208, 229}, {163, 203, 223}, {213, 236, 247}};
constexpr Colours Base{    {246, 249, 251}, {168, 208, 229}, {146, 193, 217}, {213, 236, 247}};
constexpr Colours Hover{   {245, 249, 252}, {122, 183, 222}, {78, 153, 200},  {162, 217, 252}};
constexpr Colours Focused{ {245, 249, 252}, {148, 197, 222}, {123, 179, 209}, {162, 217, 252}};
constexpr Colours Pressed{ {239, 245, 251}, {97, 162, 214},  {78, 149, 205},  {162, 202, 235}};

} // namespace styler::paint::Theme2
