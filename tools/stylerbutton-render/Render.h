#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QtGui/QImage>

#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/StylerButton.h"

namespace render {

struct ButtonSpec {
    int width = 0, height = 0;
    std::vector<std::pair<const styler::PropertyRow*, styler::PropertyValue>> sets;   // applied in order
    styler::StylerButton::State flags;
    double scale = 1;   // device pixels per button pixel
};

// A new button of that size in a live host, initialised, then each set through its
// setter, the flags, and one paint request (Cls, then the repaint). Returns the
// surface as 8-bit RGB; inspect (if given) sees the button after the paint. Above
// scale 1: the face as the live widget shows it on a screen of that ratio
// (paint::DenseFace), ceil(size × scale) device pixels.
QImage RenderButton(const ButtonSpec& spec, const std::function<void(const styler::StylerButton&)>& inspect = {});

} // namespace render
