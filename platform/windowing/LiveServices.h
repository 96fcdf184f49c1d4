#pragma once

#include <QtCore/QStringView>

#include "platform/windowing/Windowing.h"

namespace platform {

// Where a live program learns where the pointer is; the one place that decides it.
enum class PointerSource {
    // The windowing system says where the pointer is, over any window of any program, and
    // which window lies there (X, and the desktops whose Qt cursor position is global):
    // LiveWindowing.
    ScreenQuery,
    // It reports the pointer entering, moving in and leaving our own windows only (Wayland,
    // and any platform not known to answer a query): EnterLeaveWindowing.
    EnterLeaveReports,
};

// Known by Qt's name of the platform plugin (QGuiApplication::platformName()).
PointerSource PointerSourceOf(QStringView platformName);

// The live windowing service for the platform the program runs on, one for the program,
// listening to the running application for what it needs to hear.
Windowing& LiveWindowingHere();

// Installs the live windowing service and the Qt message box unless a service of
// that kind is installed already (tests install scripted ones first).
void InstallLiveServicesIfNone();

} // namespace platform
