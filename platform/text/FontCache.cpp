#include "platform/text/FontCache.h"

#include <cmath>

namespace platform {

void FontCache::Update(const StdFont& font)
{
    if (valid_ && spec_ == font)
        return;
    spec_ = font;
    font_ = ToQFont(font);
    metrics_ = QFontMetricsF(font_);
    ascent_ = int(std::lround(metrics_.ascent()));
    lineHeight_ = ascent_ + int(std::lround(metrics_.descent()));
    ++generation_;
    valid_ = true;
}

} // namespace platform
