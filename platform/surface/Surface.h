#pragma once

#include <functional>

#include <QtGui/QImage>
#include <QtGui/QRegion>

#include "platform/base/Colour.h"
#include "platform/raster/DeviceContext.h"
#include "platform/windowing/WindowHandle.h"
#include "platform/text/Font.h"
#include "platform/text/FontCache.h"
#include "platform/text/TextCache.h"

namespace platform {

// The control's client area: an in-memory RGB32 image that the control owns and
// draws on, with the members the button relies on. Scale unit: the pixel.
//
// A surface for a high-density screen has a Density k above 1: its image holds
// k × k device pixels for each surface pixel, while everything measured in the
// scale (ScaleWidth, TextWidth, CurrentX, PSet) stays in surface pixels. Print draws
// the glyphs at device resolution, at k times the position and line spacing a
// density-1 surface uses; the raster calls on hDC work on the image as it is.
class Surface {
public:
    static constexpr int kNewWidth = 153;   // a newly placed button
    static constexpr int kNewHeight = 98;

    Surface(int width = kNewWidth, int height = kNewHeight);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The host changes the client area; the new image is cleared to BackColor.
    void Resize(int width, int height);

    int ScaleWidth() const { return image_.width() / density_; }
    int ScaleHeight() const { return image_.height() / density_; }

    // Device pixels per surface pixel, 1 to kMaxDensity. Setting another density
    // keeps ScaleWidth × ScaleHeight and clears the image, as Resize does.
    static constexpr int kMaxDensity = 8;
    int Density() const { return density_; }
    void SetDensity(int density);

    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue colour);   // erases the whole surface to colour
    ColourValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColourValue colour) { foreColor_ = colour; }

    const FontRef& Font() const { return font_; }
    void SetFont(FontRef font);   // none: the surface keeps the font it has

    double CurrentX = 0;
    double CurrentY = 0;

    // Draws only the glyphs of text, top-left corner at (CurrentX, CurrentY), in
    // ForeColor and Font; the pixels between the strokes keep what was there.
    // Lines of a text that holds line breaks go one line height apart, each from
    // CurrentX. Afterwards CurrentX is 0 and CurrentY is below the last line.
    void Print(const QString& text);
    // Whole pixels: the widest line, and the line height times the lines.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Exactly one pixel (at a density, its block of device pixels); positions
    // outside the surface change nothing.
    void PSet(double x, double y, ColourValue colour);
    void Cls();   // clears to BackColor

    Hdc hDC() const { return dc_; }
    Hwnd hWnd() const { return hwnd_; }
    void SetHwnd(Hwnd hwnd) { hwnd_ = hwnd; }

    // The window region: kept here, and handed to the live window (if any), which
    // owns it from then on.
    void SetWindowRgn(QRegion region, bool redraw);
    const QRegion& WindowRegion() const { return region_; }
    std::function<void(const QRegion&, bool redraw)> onWindowRegion;

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    Hdc dc_ = 0;
    Hwnd hwnd_ = 0;
    ColourValue backColor_;
    ColourValue foreColor_;
    FontRef font_;
    QRegion region_;
    int density_ = 1;
    mutable FontCache fontCache_;
    mutable TextCache texts_;
    FontCache denseFont_;   // above density 1: the glyphs' font and coverage
    TextCache denseTexts_;

    TextEntry& Measure(const QString& text) const;
    void PrintGlyphs(TextEntry& entry, const FontCache& font, QPoint at, int ascent, int lineHeight);
    void PSetBlock(int x, int y, QRgb pixel);
};

} // namespace platform
