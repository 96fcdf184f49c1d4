#include "platform/windowing/LiveServices.h"

#include <QtGui/QGuiApplication>

#include "platform/windowing/EnterLeaveWindowing.h"
#include "platform/windowing/LiveWindowing.h"
#include "platform/windowing/MessageBox.h"
#include "platform/windowing/QtMessageBox.h"

namespace platform {

PointerSource PointerSourceOf(QStringView platformName)
{
    // X answers pointer queries; Windows and macOS give Qt a global cursor position and
    // find the window at a point. Wayland, by design, gives a program neither, and a
    // platform not named here is not trusted to: offscreen, for one, has no pointer.
    static constexpr QStringView kQueried[] = {u"xcb", u"windows", u"cocoa"};
    for (QStringView queried : kQueried) {
        if (platformName == queried)
            return PointerSource::ScreenQuery;
    }
    return PointerSource::EnterLeaveReports;
}

Windowing& LiveWindowingHere()
{
    static LiveWindowing queried;
    static EnterLeaveWindowing reported;
    if (PointerSourceOf(QGuiApplication::platformName()) == PointerSource::ScreenQuery)
        return queried;
    reported.Listen();
    return reported;
}

void InstallLiveServicesIfNone()
{
    static QtMessageBox messageBox;
    if (!WindowingInstalled())
        InstallWindowing(&LiveWindowingHere());
    if (!MessageBoxInstalled())
        InstallMessageBox(&messageBox);
}

} // namespace platform
