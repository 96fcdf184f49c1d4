#pragma once

#include "platform/base/Colour.h"

// Theme 1: a dark face of gradients only, lighter toward the bottom edge.
namespace styler::paint::Theme1 {

using platform::Rgb;

namespace Disabled {
constexpr Rgb UpperTop{182, 193, 195};
constexpr Rgb UpperBottom{85, 100, 119};
constexpr Rgb LowerTop{0, 0, 0};
constexpr Rgb LowerBottom{50, 50, 54};
} // namespace Disabled

// The upper band of every enabled recipe ends in the same slate blue.
constexpr Rgb UpperBottom{85, 100, 119};

// The colours that differ between the enabled recipes.
struct Colours {
    Rgb P;   // upper band, top
    Rgb Q;   // middle band, top
    Rgb T;   // middle band bottom and block tops
    Rgb K;   // outer bottom corners
    Rgb L;   // block bottoms
};

//                       P                Q              T              K              L
constexpr Colours Base{   {196, 204, 204}, {0, 0, 0},     {13, 29, 51},  {9, 20, 35},   {25, 79, 111}};
constexpr Colours Hover{  {196, 204, 204}, {10, 39, 52},  {16, 64, 84},  {10, 39, 52},  {84, 172, 188}};
constexpr Colours Focused{{196, 204, 204}, {10, 39, 52},  {16, 64, 84},  {10, 39, 52},  {52, 128, 160}};
constexpr Colours Pressed{{182, 193, 195}, {0, 0, 0},     {17, 39, 70},  {9, 20, 35},   {44, 141, 196}};

} // namespace styler::paint::Theme1
