#pragma once

#include <cstdint>

#include <QtGui/QImage>

#include "platform/base/Colour.h"
#include "platform/raster/DeviceContext.h"
#include "platform/surface/Picture.h"

namespace platform {

// A hidden picture box: an off-screen image with its own device context, pixel
// scale, 1 × 1 until a picture sizes it. A picture is composed over the holder's
// background; what is drawn on the holder stays until the next picture.
class PictureHolder {
public:
    explicit PictureHolder(ColourValue background);
    ~PictureHolder();
    PictureHolder(const PictureHolder&) = delete;
    PictureHolder& operator=(const PictureHolder&) = delete;

    void SetPicture(PictureRef picture);   // none empties the holder
    const PictureRef& GetPicture() const { return picture_; }
    std::intptr_t PictureHandle() const { return picture_ ? picture_->Handle() : 0; }

    // True: the holder takes its picture's size (now and at every later picture).
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }

    int ScaleWidth() const { return image_.width(); }
    int ScaleHeight() const { return image_.height(); }
    Hdc hDC() const { return dc_; }

    // Outside the image: -1, which never equals a colour key.
    ColourValue Point(double x, double y) const;
    void PSet(double x, double y, ColourValue colour);

    const QImage& Image() const { return image_; }

private:
    void Compose();

    QImage image_;
    Hdc dc_ = 0;
    ColourValue background_;
    PictureRef picture_;
    bool autoSize_ = false;
};

} // namespace platform
