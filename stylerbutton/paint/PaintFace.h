#pragma once

#include "platform/raster/Raster.h"
#include "platform/surface/PictureHolder.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/paint/Look.h"

namespace styler::paint {

// One complete repaint of the face from a snapshot: window region, font, the theme's
// recipe for the look, focus rectangle, icon, caption. Nothing is kept from one
// repaint to the next; a step that fails is skipped and the next one runs, and
// nothing leaves this function. The recipe's steps write workRect as they go (the
// button's WorkRect) and read the icon through the two picture holders. Given a
// denser twin surface, the repaint also leaves the face on it (Recipe, DenseFace).
void PaintFace(platform::Surface& surface, const Look& look, platform::Rect& workRect,
               platform::PictureHolder& imgIcon, platform::PictureHolder& imgDis, platform::Surface* dense = nullptr);

} // namespace styler::paint
