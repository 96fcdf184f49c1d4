#pragma once

#include <QtCore/QString>

// Starting Qt's window-system platform (the application object's constructor).
//
// When the platform cannot start (no display, a display that does not answer, a -platform
// that names no plugin), Qt ends the program with abort() and a text that speaks of
// reinstalling. While a PlatformStartGuard lives, the program instead ends with `status` and
// one message: what could not be started, Qt's own lines about why, and the advice given.
// Messages Qt logs while starting successfully are passed on when the guard goes.
namespace platform {

class PlatformStartGuard {
public:
    PlatformStartGuard(QString program, QString advice, int status);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// Whether the environment names a display Qt could start on by default (DISPLAY or
// WAYLAND_DISPLAY, or QT_QPA_PLATFORM choosing a platform outright).
bool DisplayNamed();

} // namespace platform
