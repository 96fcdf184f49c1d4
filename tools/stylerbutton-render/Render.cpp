#include "tools/stylerbutton-render/Render.h"

#include <cmath>

#include <QtGui/QPainter>

#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/paint/DenseFace.h"

namespace render {

namespace {

// What a screen of ratio device pixels a pixel shows, as the live widget draws it:
// the device pixels the face touches, over the surface's background.
QImage Shown(styler::paint::DenseFace& face, platform::ColourValue background, double ratio)
{
    const platform::Surface& dense = face.Surface();
    QImage shown(int(std::ceil(dense.ScaleWidth() * ratio)), int(std::ceil(dense.ScaleHeight() * ratio)),
                 QImage::Format_RGB32);
    shown.fill(platform::ToPixel(background));
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    face.Show(painter, ratio);
    painter.end();
    shown.setDevicePixelRatio(1);
    return shown.convertToFormat(QImage::Format_RGB888);
}

} // namespace

QImage RenderButton(const ButtonSpec& spec, const std::function<void(const styler::StylerButton&)>& inspect)
{
    styler::RecordingHost host;
    host.userMode = true;
    styler::StylerButton button(host, spec.width, spec.height);
    button.InitProperties();
    for (const auto& [row, value] : spec.sets)
        row->set(button, value);   // kinds were checked when the value was read
    button.SetFlagsForTools(spec.flags);
    if (spec.scale == 1) {
        button.UserControl_Paint();
        if (inspect)
            inspect(button);
        // The region is not applied: the whole surface is written.
        return button.Surface().Image().convertToFormat(QImage::Format_RGB888);
    }
    styler::paint::DenseFace face;
    button.UserControl_Paint(face.Surface(styler::paint::DenseFace::DensityFor(spec.scale)));
    if (inspect)
        inspect(button);
    return Shown(face, button.Surface().BackColor(), spec.scale);
}

} // namespace render
