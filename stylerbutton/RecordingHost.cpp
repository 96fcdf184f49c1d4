/*
 * Records each PropertyChanged name in order before forwarding it to the optional callback; the
 * constructor seeds the ambient display name and font.
 */
#include "stylerbutton/RecordingHost.h"

namespace styler {

RecordingHost::RecordingHost()
    : displayName(QStringLiteral("StylerButton1"))
    , ambientFont(platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134))
{
}

void RecordingHost::PropertyChanged(const QString& name)
{
    changed.append(name);
    if (onPropertyChanged)
        onPropertyChanged(name);
}

} // namespace styler
