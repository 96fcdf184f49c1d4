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
    // Assigning into the same QImage object keeps the registered handle valid.
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(ToPixel(backColor_));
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
    const std::optional<int> x = PixelIndex(CurrentX);
    const std::optional<int> y = PixelIndex(CurrentY);
    if (x && y && !text.isEmpty()) {
        if (!entry.box)
            entry.box = TextBox(entry.lines, fontCache_.Metrics(), fontCache_.Ascent(), fontCache_.LineHeight());
        const QPoint at(*x, *y);
        const QRgb colour = ToPixel(foreColor_);
        if (Area(*entry.box) <= kMaxCachedMaskPixels) {
            if (!entry.mask)
                entry.mask = GlyphMask::Render(entry.lines, fontCache_.Font(), fontCache_.Ascent(),
                                               fontCache_.LineHeight(), *entry.box);
            entry.mask->BlendOnto(image_, at, colour);
        } else {
            // The target in text coordinates, clamped so that nothing overflows.
            const std::int64_t left = std::max<std::int64_t>(-std::int64_t(at.x()), entry.box->left());
            const std::int64_t top = std::max<std::int64_t>(-std::int64_t(at.y()), entry.box->top());
            const std::int64_t right = std::min<std::int64_t>(std::int64_t(image_.width()) - at.x(), entry.box->right() + 1);
            const std::int64_t bottom =
                std::min<std::int64_t>(std::int64_t(image_.height()) - at.y(), entry.box->bottom() + 1);
            if (left < right && top < bottom) {
                const QRect visible(int(left), int(top), int(right - left), int(bottom - top));
                GlyphMask::Render(entry.lines, fontCache_.Font(), fontCache_.Ascent(), fontCache_.LineHeight(), visible)
                    .BlendOnto(image_, at, colour);
            }
        }
    }
    // As a text surface does: the next print would start on the following line.
    CurrentX = 0;
    CurrentY += entry.height;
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
    const QSize size = image_.size();
    if (unsigned(px) < unsigned(size.width()) && unsigned(py) < unsigned(size.height()))   // negatives too
        reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = ToPixel(colour);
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
