#include "stylerbutton/paint/DenseFace.h"

#include <algorithm>
#include <cmath>

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include "platform/raster/Raster.h"

namespace styler::paint {

namespace {

// Ratios within this of a whole number are that number: a screen's 2 may arrive as
// 2.0000000001 after Qt's arithmetic.
constexpr double kRatioSlack = 1e-4;

} // namespace

int DenseFace::DensityFor(double ratio)
{
    if (!(ratio > 1 + kRatioSlack))   // NaN too
        return 1;
    return int(std::min(std::ceil(ratio - kRatioSlack), double(platform::Surface::kMaxDensity)));
}

platform::Surface& DenseFace::Surface(int density)
{
    dense_.SetDensity(std::clamp(density, 1, platform::Surface::kMaxDensity));
    return dense_;
}

void DenseFace::Show(QPainter& painter, double ratio)
{
    // The surface's image carries its density as its device-pixel ratio, so Qt
    // draws it at the logical size.
    const QImage& face = dense_.Image();
    const double density = dense_.Density();
    if (face.isNull())
        return;   // no paint yet, or no memory for the face: nothing to show
    painter.save();
    const QTransform device = painter.deviceTransform();
    if (std::abs(ratio - density) < kRatioSlack) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), face);
    } else if (device.type() <= QTransform::TxScale && std::abs(device.m11() - ratio) < kRatioSlack
               && std::abs(device.m22() - ratio) < kRatioSlack && ratio < density) {
        // The device pixels the face covers, a widget's origin often between two.
        const QRectF covered(device.dx(), device.dy(), dense_.ScaleWidth() * ratio, dense_.ScaleHeight() * ratio);
        const QRect pixels = covered.toAlignedRect();
        if (shown_.size() != pixels.size())
            shown_ = QImage(pixels.size(), QImage::Format_RGB32);
        platform::AreaResample(shown_, face, ratio / density, covered.topLeft() - QPointF(pixels.topLeft()));
        // Drawn one for one onto those device pixels.
        const QTransform base = painter.worldTransform().inverted() * device;
        painter.setWorldTransform(QTransform::fromTranslate(pixels.x(), pixels.y()) * base.inverted());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), shown_);
    } else {
        // A rotated or sheared painter, or a ratio above the densest face: Qt's own
        // smooth scaling, the best there is for those.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QPointF(0, 0), face);
    }
    painter.restore();
}

double DeviceRatio(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatio() : 1.0;
}

} // namespace styler::paint
