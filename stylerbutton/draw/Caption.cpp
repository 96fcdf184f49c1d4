/*
 * Draws a button caption on a surface. DrawCaption gets the top-left corner from CaptionPosition;
 * a disabled button gets one plain copy in the caller's pen, and an enabled one goes to
 * DrawEffect, which draws offset copies in the effect and grey pens before the final ForeColor
 * copy. Every copy goes through CopyAt, which range-checks the 64-bit position before printing. A
 * failure stops at that step and leaves earlier copies and pen changes in place.
 */
#include "stylerbutton/draw/Caption.h"

#include <limits>

namespace styler {
namespace {

// Writes why only when the caller passed a destination, and always returns false so callers can
// return its result directly.
bool Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// One copy of the caption with its top-left corner at (x, y) in the current pen.
// Positions are summed in 64 bits, so a position ± 1 beyond 32 bits fails cleanly.
bool CopyAt(platform::Surface& surface, const QString& text, std::int64_t x, std::int64_t y, QString* error)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // For example, an effect copy at X + 1 with X at the 32-bit maximum fails here before CurrentX
    // moves.
    if (x < kMin || x > kMax || y < kMin || y > kMax)
        return Fail(error, QStringLiteral("caption: copy position beyond the 32-bit range"));
    surface.CurrentX = double(x);
    surface.CurrentY = double(y);
    surface.Print(text);
    return true;
}

bool DrawEffect(platform::Surface& surface, const QString& text, std::int64_t X, std::int64_t Y,
                const CaptionStyle& style, QString* error)
{
    const auto copy = [&](std::int64_t x, std::int64_t y) { return CopyAt(surface, text, x, y, error); };
    const auto pen = [&](platform::ColourValue c) { surface.SetForeColor(c); };
    switch (style.CaptionEffect) {
    case 1:
        // Effect 1 draws one copy and returns at once, so the pen keeps the caller's colour.
        return copy(X, Y);
    case 2:
        pen(style.CaptionEffectColor);
        if (!copy(X - 1, Y - 1))
            return false;
        pen(kCaptionEffectGrey);
        if (!copy(X + 1, Y + 1))
            return false;
        break;
    case 3:
        pen(style.CaptionEffectColor);
        if (!copy(X + 1, Y + 1))
            return false;
        pen(kCaptionEffectGrey);
        if (!copy(X - 1, Y))   // same line, one pixel left
            return false;
        break;
    case 4:
        pen(style.CaptionEffectColor);
        if (!copy(X + 1, Y) || !copy(X - 1, Y) || !copy(X, Y - 1) || !copy(X, Y + 1))
            return false;
        break;
    case 5: {
        // The shadow offsets are only looked at now, with the pen already changed.
        pen(style.CaptionEffectColor);
        const std::optional<std::int32_t> sx = OffsetAsByte(style.ShadowOffsetX);
        if (!sx)
            return Fail(error, QStringLiteral("caption: ShadowOffsetX %1 is outside 0..255").arg(style.ShadowOffsetX));
        const std::optional<std::int32_t> sy = OffsetAsByte(style.ShadowOffsetY);
        if (!sy)
            return Fail(error, QStringLiteral("caption: ShadowOffsetY %1 is outside 0..255").arg(style.ShadowOffsetY));
        // X and *sx are added in 64 bits, so a shifted copy past the 32-bit edge reaches CopyAt's
        // range check instead of wrapping.
        if (!copy(X + *sx, Y + *sy))
            return false;
        break;
    }
    default:
        return true;   // unknown effect: no caption, pen untouched
    }
    // Each effect that breaks out of the switch ends with the main copy in ForeColor, drawn last
    // over the others; effect 2 at (10, 5) draws (9, 4), then (11, 6), then (10, 5).
    pen(style.ForeColor);
    return copy(X, Y);
}

} // namespace

bool DrawCaption(platform::Surface& surface, const QString& Caption, std::int32_t Alignment, const CaptionStyle& style)
{
    return DrawCaption(surface, Caption, Alignment, style, nullptr);
}

bool DrawCaption(platform::Surface& surface, const QString& Caption, std::int32_t Alignment, const CaptionStyle& style,
                 QString* error)
{
    const std::optional<CaptionPoint> at =
        CaptionPosition(surface.ScaleWidth(), surface.ScaleHeight(), surface.TextWidth(Caption),
                        surface.TextHeight(Caption), Alignment, style.CaptionOffsetX, style.CaptionOffsetY, error);
    if (!at)
        return false;
    if (!style.Enabled)
        return CopyAt(surface, Caption, at->X, at->Y, error);   // plain, in the caller's pen
    return DrawEffect(surface, Caption, at->X, at->Y, style, error);
}

} // namespace styler
