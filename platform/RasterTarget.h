#pragma once

#include <QtGui/QImage>

namespace platform {

// The raster calls draw on 32-bit images only (ours are RGB32); anything else,
// a null image included, is not drawn on.
inline bool IsRasterTarget(const QImage& image)
{
    return !image.isNull() && (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
}

inline QRgb* RowOf(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

inline const QRgb* RowOf(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace platform
