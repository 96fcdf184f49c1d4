/*
 * Holds a QFont, its metrics and its whole-pixel ascent and line height, rebuilt under a new
 * generation only when the font or density changes.
 */
#include "platform/text/FontCache.h"

#include <cmath>

namespace platform {

void FontCache::Update(const StdFont& font, int density)
{
    if (valid_ && spec_ == font && density_ == density)
        return;
    spec_ = font;
    density_ = density;
    font_ = ToQFont(font, density);
    metrics_ = QFontMetricsF(font_);
    ascent_ = int(std::lround(metrics_.ascent()));
    lineHeight_ = ascent_ + int(std::lround(metrics_.descent()));
    ++generation_;
    valid_ = true;
}

} // namespace platform
