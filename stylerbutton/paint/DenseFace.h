#pragma once

#include <QtGui/QImage>

#include "platform/surface/Surface.h"

class QPainter;

namespace styler::paint {

// The face for a screen with more than one device pixel per logical pixel, which a
// host keeps beside the button and hands to its paint request. The recipe is drawn
// at the button's own size, since its pixel arithmetic is the design's geometry;
// just before the icon or caption step that face is enlarged without smoothing onto
// a surface of a whole-number Density k; the icon and the caption, the last two
// steps, are then drawn there too, at device resolution (Recipe):
//
//   step                                  on the dense surface
//   region, font, recipe, focus dots      the logical face, each pixel a k × k block
//   icon                                  k × position, each icon pixel a block
//   caption and its effect copies         k × position and offsets, a k-times font
//
// At density 1 the dense surface holds the button's own face, byte for byte.
class DenseFace {
public:
    // The density a face is drawn at for a device-pixel ratio: the whole number at
    // or above it (1.25 and 1.5 give 2), 1 for a ratio of 1 or less.
    static int DensityFor(double ratio);

    // The surface to hand to StylerButton::UserControl_Paint, at that density.
    platform::Surface& Surface(int density);
    const platform::Surface& Surface() const { return dense_; }

    // Draws the face of the last paint at the painter's origin at its logical size,
    // on a device of ratio device pixels per logical pixel. When the ratio is the
    // density, one for one. Otherwise (1.25, 1.5) it is resampled once, by area,
    // onto the device pixels it covers: every stroke, k device pixels wide on the
    // dense face, keeps its weight (ratio device pixels) wherever it falls, instead
    // of alternating between one and two device pixels as a plain enlargement does.
    void Show(QPainter& painter, double ratio);

private:
    platform::Surface dense_{0, 0};
    QImage shown_;   // the resampled face, kept for its buffer
};

// Device pixels per logical pixel where painter draws: those of the device it
// really paints on (a window's backing store, the image of a grab or render), not
// of a widget it was opened on, which is only redirected there.
double DeviceRatio(QPainter& painter);

} // namespace styler::paint
