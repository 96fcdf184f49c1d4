#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "platform/base/Colour.h"
#include "tests/common/PixelProbe.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"

namespace buttontest {

inline constexpr platform::ColourValue kMagenta = platform::RGB(255, 0, 255);   // sentinel: never drawn by a theme

inline QColor ToQColor(platform::Rgb c) { return QColor(c.r, c.g, c.b); }
inline QColor ToQColor(platform::ColourValue c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

using probe::ColorAt;
inline QColor PixelAt(const QImage& image, int x, int y) { return ColorAt(image, x, y); }
inline QColor PixelAt(const styler::StylerButton& b, int x, int y) { return PixelAt(b.Surface().Image(), x, y); }

// A new button of W × H as a designer creates it (initialised, no hover poll), with
// the PropertyChanged record emptied; every pixel is then set to the sentinel.
struct Fixture {
    styler::RecordingHost host;
    styler::StylerButton button;

    Fixture(int width, int height) : button(host, width, height)
    {
        button.InitProperties();
        host.changed.clear();
        Sentinel();
    }
    void Sentinel() { button.Surface().Image().fill(platform::ToPixel(kMagenta)); }
    // A paint request on a sentinel background: pixels the repaint leaves are magenta.
    void PaintOnSentinel()
    {
        button.Surface().SetBackColor(kMagenta);
        button.UserControl_Paint();
    }
    void Flags(bool hovering, bool focus, bool pressed) { button.SetFlagsForTools({pressed, hovering, focus}); }
    bool AnyPixelIs(QColor colour) const
    {
        const QImage& image = button.Surface().Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) == colour)
                    return true;
        return false;
    }
};

} // namespace buttontest
