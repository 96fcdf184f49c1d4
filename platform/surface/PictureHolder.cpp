#include "platform/surface/PictureHolder.h"

#include <QtGui/QPainter>

#include "platform/base/RoundHalfEven.h"

namespace platform {

PictureHolder::PictureHolder(ColourValue background)
    : image_(1, 1, QImage::Format_RGB32), background_(background)
{
    image_.fill(ToPixel(background_));
    dc_ = RegisterDc(&image_);
}

PictureHolder::~PictureHolder()
{
    ReleaseDc(dc_);
}

void PictureHolder::SetPicture(PictureRef picture)
{
    picture_ = std::move(picture);
    Compose();
}

void PictureHolder::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && picture_ && (picture_->Width() != image_.width() || picture_->Height() != image_.height()))
        Compose();
}

// The holder shows its background, with the picture (if any) at its top-left corner
// over it; a picture with transparent pixels lets the background through, blended
// by their alpha. Earlier drawing on the holder is gone.
void PictureHolder::Compose()
{
    if (autoSize_ && picture_)
        image_ = QImage(picture_->Width(), picture_->Height(), QImage::Format_RGB32);   // same object: the handle stays
    image_.fill(ToPixel(background_));
    if (!picture_ || image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture_->Image());
}

ColourValue PictureHolder::Point(double x, double y) const
{
    const std::optional<int> px = PixelIndex(x);
    const std::optional<int> py = PixelIndex(y);
    if (!px || !py || *px < 0 || *py < 0 || *px >= image_.width() || *py >= image_.height())
        return -1;
    return FromPixel(reinterpret_cast<const QRgb*>(image_.constScanLine(*py))[*px]);
}

void PictureHolder::PSet(double x, double y, ColourValue colour)
{
    const std::optional<int> px = PixelIndex(x);
    const std::optional<int> py = PixelIndex(y);
    if (!px || !py || *px < 0 || *py < 0 || *px >= image_.width() || *py >= image_.height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(*py))[*px] = ToPixel(colour);
}

} // namespace platform
