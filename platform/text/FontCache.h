#pragma once

#include <cstdint>

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>

#include "platform/text/Font.h"

namespace platform {

// The QFont and metrics for the font object a surface currently uses. Font objects
// are shared and may be changed in place, so the cache compares the description on
// each use and rebuilds only when it differs. Generation changes with every rebuild;
// caches of text built with this font key on it.
class FontCache {
public:
    // Brings the cache up to date with font (at a density, ToQFont); cheap when
    // nothing changed.
    void Update(const StdFont& font, int density = 1);

    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }
    std::uint64_t Generation() const { return generation_; }

    // Whole-pixel line metrics, as a pixel surface measures text.
    int Ascent() const { return ascent_; }
    int LineHeight() const { return lineHeight_; }

private:
    bool valid_ = false;
    StdFont spec_;
    int density_ = 1;
    QFont font_;
    QFontMetricsF metrics_{QFont()};
    std::uint64_t generation_ = 0;
    int ascent_ = 0;
    int lineHeight_ = 0;
};

} // namespace platform
