#include "platform/surface/Surface.h"

#include <algorithm>

#include "platform/base/RoundHalfEven.h"
#include "platform/base/SystemColours.h"

namespace platform {

namespace {

// Larger texts (a long caption in a giant font) get a coverage mask of only their
// visible part, made afresh at every print, instead of a cached one of the whole.
constexpr std::int64_t kMaxCachedMaskPixels = 1 << 20;

std::int64_t Area(const QRect& r)
{
    return std::int64_t(r.width()) * std::int64_t(r.height());
}

} // namespace

Surface::Surface(int width, int height)
    : backColor_(SystemColours::ButtonFace),
      foreColor_(SystemColours::ButtonText),
      font_(MakeFont(QStringLiteral("Tahoma"), 8.25, 400, 0))
{
    Resize(width, height);
    dc_ = RegisterDc(&image_);
}

Surface::~Surface()
{
    ReleaseDc(dc_);
}

void Surface::Resize(int width, int height)
{
    // Assigning into the same QImage object keeps the registered handle valid. A
    // side beyond the int range at this density makes no image (and no drawing).
    const auto side = [this](int pixels) {
        return int(std::min<std::int64_t>(std::int64_t(std::max(pixels, 0)) * density_, 0x7fffffff));
    };
    image_ = QImage(side(width), side(height), QImage::Format_RGB32);
    image_.fill(ToPixel(backColor_));
    if (density_ != 1)
        image_.setDevicePixelRatio(density_);   // drawn by Qt at its size in surface pixels
}

void Surface::SetDensity(int density)
{
    Q_ASSERT(density >= 1 && density <= kMaxDensity);
    density = std::clamp(density, 1, kMaxDensity);
    if (density == density_)
        return;
    const int width = ScaleWidth(), height = ScaleHeight();
    density_ = density;
    Resize(width, height);
}

void Surface::SetBackColor(ColourValue colour)
{
    backColor_ = colour;
    image_.fill(ToPixel(backColor_));
}

void Surface::SetFont(FontRef font)
{
    if (font)
        font_ = std::move(font);
}

TextEntry& Surface::Measure(const QString& text) const
{
    fontCache_.Update(*font_);
    return texts_.Lookup(text, fontCache_);
}

double Surface::TextWidth(const QString& text) const
{
    return Measure(text).width;
}

double Surface::TextHeight(const QString& text) const
{
    return Measure(text).height;
}

void Surface::Print(const QString& text)
{
    TextEntry& entry = Measure(text);
    const double advance = entry.height;
    const std::optional<int> x = PixelIndex(CurrentX);
    const std::optional<int> y = PixelIndex(CurrentY);
    if (x && y && !text.isEmpty()) {
        const int ascent = fontCache_.Ascent(), lineHeight = fontCache_.LineHeight();
        if (density_ == 1) {
            PrintGlyphs(entry, fontCache_, QPoint(*x, *y), ascent, lineHeight);
        } else {
            // The layout of the density-1 text, k times as large; the glyphs of the k-times font.
            const std::int64_t dx = std::int64_t(*x) * density_, dy = std::int64_t(*y) * density_;
            constexpr std::int64_t kMin = -0x7fffffff, kMax = 0x7fffffff;
            if (dx >= kMin && dx <= kMax && dy >= kMin && dy <= kMax) {   // else no pixel of it is on the image
                denseFont_.Update(*font_, density_);
                TextEntry& glyphs = denseTexts_.Lookup(text, denseFont_);
                PrintGlyphs(glyphs, denseFont_, QPoint(int(dx), int(dy)), ascent * density_, lineHeight * density_);
            }
        }
    }
    // As a text surface does: the next print would start on the following line.
    CurrentX = 0;
    CurrentY += advance;
}

// The glyphs of entry's text in font, top-left corner at device pixel at, the lines
// lineHeight apart with their baselines ascent below each line's top.
void Surface::PrintGlyphs(TextEntry& entry, const FontCache& font, QPoint at, int ascent, int lineHeight)
{
    if (!entry.box)
        entry.box = TextBox(entry.lines, font.Metrics(), ascent, lineHeight);
    const QRgb colour = ToPixel(foreColor_);
    if (Area(*entry.box) <= kMaxCachedMaskPixels) {
        if (!entry.mask)
            entry.mask = GlyphMask::Render(entry.lines, font.Font(), ascent, lineHeight, *entry.box);
        entry.mask->BlendOnto(image_, at, colour);
        return;
    }
    // The target in text coordinates, clamped so that nothing overflows.
    const std::int64_t left = std::max<std::int64_t>(-std::int64_t(at.x()), entry.box->left());
    const std::int64_t top = std::max<std::int64_t>(-std::int64_t(at.y()), entry.box->top());
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(image_.width()) - at.x(), entry.box->right() + 1);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(image_.height()) - at.y(), entry.box->bottom() + 1);
    if (left < right && top < bottom) {
        const QRect visible(int(left), int(top), int(right - left), int(bottom - top));
        GlyphMask::Render(entry.lines, font.Font(), ascent, lineHeight, visible).BlendOnto(image_, at, colour);
    }
}

namespace {

// A coordinate as a pixel index; false when no pixel index can hold it. Whole
// numbers, which is what the drawing code passes, are taken as they are, inline;
// anything else goes through the general rounding of PixelIndex.
inline bool IndexOf(double v, int& index)
{
    if (v >= -2147483648.0 && v < 2147483648.0) {
        index = int(v);
        if (double(index) == v)
            return true;
    }
    const std::optional<int> rounded = PixelIndex(v);
    index = rounded.value_or(0);
    return rounded.has_value();
}

} // namespace

// Straight into the row after one bounds check: a pixel at a time is the focus
// dots' hot path, where every call into the image counts.
void Surface::PSet(double x, double y, ColourValue colour)
{
    int px = 0, py = 0;
    if (!IndexOf(x, px) || !IndexOf(y, py))
        return;
    if (density_ != 1)
        return PSetBlock(px, py, ToPixel(colour));
    const QSize size = image_.size();
    if (unsigned(px) < unsigned(size.width()) && unsigned(py) < unsigned(size.height()))   // negatives too
        reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = ToPixel(colour);
}

void Surface::PSetBlock(int x, int y, QRgb pixel)
{
    if (x < 0 || y < 0 || x >= ScaleWidth() || y >= ScaleHeight())
        return;
    for (int row = y * density_; row < (y + 1) * density_; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::fill(line + x * density_, line + (x + 1) * density_, pixel);
    }
}

void Surface::Cls()
{
    image_.fill(ToPixel(backColor_));
    CurrentX = 0;
    CurrentY = 0;
}

void Surface::SetWindowRgn(QRegion region, bool redraw)
{
    region_ = std::move(region);
    if (onWindowRegion)
        onWindowRegion(region_, redraw);
}

} // namespace platform
