#pragma once

#include "platform/base/Colour.h"

// Theme 3: a face mirrored about its vertical centre line, grey at rest and blue
// under the cursor, with the focus or pressed; flat light grey when disabled.
namespace styler::paint::Theme3 {

using platform::Rgb;

namespace Disabled {
constexpr Rgb Face{238, 238, 238};
constexpr Rgb Outer{178, 178, 178};   // outer outline
constexpr Rgb Inner{255, 255, 255};   // inner outline
} // namespace Disabled

// One colour of the enabled recipe in each of its four states.
struct Row {
    Rgb base, hover, focused, pressed;
};

// Colour      base             hover            focused          pressed            where it lies
constexpr Row A{{213, 213, 214}, {183, 226, 249}, {168, 198, 223}, {142, 179, 209}};  // upper quadrants, outer top corners
constexpr Row B{{239, 239, 239}, {220, 244, 248}, {227, 244, 248}, {218, 239, 248}};  // upper quadrants, top at the centre line
constexpr Row C{{193, 194, 195}, {153, 216, 250}, {152, 189, 217}, {120, 165, 200}};  // upper quadrants, outer bottom corners
constexpr Row D{{234, 234, 234}, {228, 253, 254}, {236, 253, 254}, {224, 245, 253}};  // upper quadrants, bottom at the centre line
constexpr Row E{{178, 177, 180}, {128, 207, 250}, {126, 173, 207}, {85, 142, 186}};   // lower quadrants, outer top corners
constexpr Row F{{228, 229, 228}, {220, 253, 254}, {234, 254, 254}, {217, 244, 253}};  // lower quadrants, top at the centre line
constexpr Row G{{195, 195, 198}, {161, 221, 254}, {161, 195, 222}, {129, 170, 205}};  // lower quadrants, outer bottom corners
constexpr Row J{{236, 236, 236}, {224, 255, 252}, {237, 255, 255}, {225, 246, 254}};  // lower quadrants, bottom at the centre line
constexpr Row K{{251, 251, 251}, {254, 254, 254}, {254, 254, 254}, {245, 248, 251}};  // edge strips, upper half, top
constexpr Row L{{226, 226, 226}, {196, 231, 250}, {195, 217, 234}, {179, 205, 226}};  // edge strips, upper half, bottom
constexpr Row M{{219, 220, 220}, {170, 217, 246}, {169, 201, 227}, {138, 181, 212}};  // edge strips, lower half, top
constexpr Row N{{221, 242, 248}, {170, 228, 252}, {168, 206, 227}, {143, 188, 213}};  // edge strips, lower half, bottom
constexpr Row P{{200, 200, 202}, {181, 232, 253}, {180, 213, 230}, {158, 197, 219}};  // top line and bottom strip, at the ends
constexpr Row Q{{255, 255, 255}, {231, 255, 251}, {249, 252, 253}, {249, 252, 253}};  // top line and bottom strip, at the centre line
constexpr Row S{{99, 99, 99},    {32, 87, 170},   {32, 87, 170},   {32, 87, 170}};    // outline

// The fifteen colours of one state: a column of the table above.
struct Colours {
    Rgb A, B, C, D, E, F, G, J, K, L, M, N, P, Q, S;
};

constexpr Colours Column(Rgb Row::*state)
{
    return {A.*state, B.*state, C.*state, D.*state, E.*state, F.*state, G.*state, J.*state,
            K.*state, L.*state, M.*state, N.*state, P.*state, Q.*state, S.*state};
}

constexpr Colours Base = Column(&Row::base);
constexpr Colours Hover = Column(&Row::hover);
constexpr Colours Focused = Column(&Row::focused);
constexpr Colours Pressed = Column(&Row::pressed);

} // namespace styler::paint::Theme3
