/*
 * Converts the button's colour, font, picture and offset values to and from Qt's types. The Qt
 * properties call these on every read and write.
 */
#include "stylerbutton/widget/QtValues.h"

#include <algorithm>
#include <limits>

namespace styler::qt {

QColor ToQColor(platform::ColourValue value)
{
    // Red sits in the lowest byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

platform::ColourValue FromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return platform::RGB(rgb.red(), rgb.green(), rgb.blue());
}

QFont ToQFont(const platform::StdFont& font)
{
    QFont result(font.Name);
    // A size of zero or less keeps the default size QFont picked.
    if (font.Size > 0)
        result.setPointSizeF(font.Size);
    // The weight is held to 1..1000, the range QFont accepts, so out-of-range stored weights don't
    // reach Qt.
    result.setWeight(QFont::Weight(std::clamp(font.Weight, 1, 1000)));
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.Strikethrough);
    return result;
}

platform::FontRef FromQFont(const QFont& font, int charset)
{
    // A font given in pixels has no point size: at 96 dots per inch, 3 points are 4 pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    platform::FontRef result = platform::MakeFont(font.family(), points, font.weight(), charset);
    result->Italic = font.italic();
    result->Underline = font.underline();
    result->Strikethrough = font.strikeOut();
    return result;
}

QPixmap ToQPixmap(const platform::PictureRef& picture)
{
    // No picture gives a null pixmap.
    return picture ? QPixmap::fromImage(picture->Image()) : QPixmap();
}

platform::PictureRef FromQPixmap(const QPixmap& pixmap)
{
    // A null pixmap gives no picture, not an empty one.
    return pixmap.isNull() ? nullptr : platform::Picture::FromImage(pixmap.toImage());
}

std::int16_t ToInt16(int value)
{
    // Out-of-range values stick at the ends: 40000 becomes 32767 and -40000 becomes -32768.
    return std::int16_t(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                        std::numeric_limits<std::int16_t>::max()));
}

} // namespace styler::qt
