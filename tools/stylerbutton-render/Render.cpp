#include "tools/stylerbutton-render/Render.h"

#include "stylerbutton/RecordingHost.h"

namespace render {

QImage RenderButton(const ButtonSpec& spec, const std::function<void(const styler::StylerButton&)>& inspect)
{
    styler::RecordingHost host;
    host.userMode = true;
    styler::StylerButton button(host, spec.width, spec.height);
    button.InitProperties();
    for (const auto& [row, value] : spec.sets)
        row->set(button, value);   // kinds were checked when the value was read
    button.SetFlagsForTools(spec.flags);
    button.UserControl_Paint();
    if (inspect)
        inspect(button);
    // The region is not applied: the whole surface is written.
    return button.Surface().Image().convertToFormat(QImage::Format_RGB888);
}

} // namespace render
