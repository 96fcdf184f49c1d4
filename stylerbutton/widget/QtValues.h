#pragma once

#include <cstdint>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>

#include "platform/base/Colour.h"
#include "platform/surface/Picture.h"
#include "platform/text/Font.h"

// The button's own value types as Qt's, both ways, for its Qt properties.
namespace styler::qt {

// A colour value keeps red, green and blue; the top byte (a system colour's flag) is
// not a colour and is dropped.
QColor ToQColor(platform::ColourValue value);
platform::ColourValue FromQColor(const QColor& colour);

// A font object as a QFont with a point size, and back. The character set is not a
// QFont attribute: the one given is kept.
QFont ToQFont(const platform::StdFont& font);
platform::FontRef FromQFont(const QFont& font, int charset);

// A picture as a pixmap (null for none), and back (a null pixmap is none).
QPixmap ToQPixmap(const platform::PictureRef& picture);
platform::PictureRef FromQPixmap(const QPixmap& pixmap);

// An int as the 16-bit value an offset is stored as: clamped, not wrapped.
std::int16_t ToInt16(int value);

} // namespace styler::qt
