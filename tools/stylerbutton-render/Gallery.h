#pragma once

#include <QtGui/QImage>

namespace render {

// A captioned contact sheet: themes 1 to 3, each without and with an icon, in the
// five looks (disabled, base, hover, focused, pressed), buttons of 113 × 33.
QImage Gallery();

// The sample icon: a 16 × 16 disc on the magenta key colour.
QImage SampleIcon();

} // namespace render
