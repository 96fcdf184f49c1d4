#pragma once

#include <QtGui/QImage>

namespace platform {

// The raster calls draw on 32-bit images only (ours are RGB32); anything else,
// a null image included, is not drawn on.
inline bool IsRasterTarget(const QImage& image)
{
    return !image.isNull() && (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
}

// Row access to a 32-bit image, resolved once per call: QImage::scanLine checks for
// sharing on every use, which costs more than a short span of pixels.
class Pixels {
public:
    explicit Pixels(QImage& image)
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height())
    {
    }
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + qsizetype(y) * stride_); }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    uchar* bits_;
    qsizetype stride_;
    int width_, height_;
};

class ConstPixels {
public:
    explicit ConstPixels(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height())
    {
    }
    const QRgb* Row(int y) const { return reinterpret_cast<const QRgb*>(bits_ + qsizetype(y) * stride_); }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    const uchar* bits_;
    qsizetype stride_;
    int width_, height_;
};

} // namespace platform
