#pragma once

#include <cstdint>

class QImage;

namespace platform {

// A drawing target as the drawing calls exchange it: a 32-bit number, 0 for none.
using Hdc = std::int32_t;

// Images that can be drawn on through a handle. The surface and the picture holders
// register their images; a handle that is unknown (or released) resolves to nothing,
// and a drawing call given it draws nothing.
Hdc RegisterDc(QImage* image);
void ReleaseDc(Hdc dc);
QImage* ImageOf(Hdc dc);

} // namespace platform
