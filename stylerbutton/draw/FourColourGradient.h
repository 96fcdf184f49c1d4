#pragma once

#include <cstdint>

#include <QtCore/QString>
#include <QtGui/QImage>

#include "platform/base/Colour.h"

namespace styler {

// Four-corner gradient over the Width × Height pixels from (Left, Top): both edges
// ramp from their top to their bottom colour over Height steps, and each row ramps
// from its left-edge to its right-edge colour over Width steps. Pixel (x, y) takes
// entry x of row y, so the top-left pixel is the top-left colour and the last
// column and row stop one step short of the right and bottom colours. Only the low
// three bytes of each colour count. Copied row by row through SetDIBitsToDevice.
//
// target may be nullptr (an unknown device context): nothing is drawn, but the same
// checks run. False, having drawn nothing, for Height < 0, Width < 1 or 3·Width
// beyond the signed 32-bit range; Height 0 draws nothing and succeeds.
bool GradientFourColour(QImage* target, std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                        platform::ColourValue TopLeftColour, platform::ColourValue TopRightColour,
                        platform::ColourValue BottomLeftColour, platform::ColourValue BottomRightColour);

// The same; on false, *error (when given) names the argument that was wrong.
bool GradientFourColour(QImage* target, std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                        platform::ColourValue TopLeftColour, platform::ColourValue TopRightColour,
                        platform::ColourValue BottomLeftColour, platform::ColourValue BottomRightColour,
                        QString* error);

} // namespace styler
