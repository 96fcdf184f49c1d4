#pragma once

#include "platform/surface/Surface.h"

namespace styler {

// Dotted black focus frame, every second pixel, in this order:
//
//   run      pixels                     while
//   top      (x, 2)     x = 3, 5, 7 …   x ≤ I(W − 5)
//   left     (2, y)     y = 4, 6, 8 …   y ≤ I(H − 4)
//   bottom   (x, H − 4) x = 3, 5, 7 …   x ≤ I(W − 5)
//   right    (W − 4, y) y = 4, 6, 8 …   y ≤ I(H − 4)
//
// Each bound is taken once, before its run. False only if a pixel operation failed
// (setting a pixel cannot fail on our surface, so in practice always true).
bool DrawFocusDottedRect(platform::Surface& surface);

} // namespace styler
