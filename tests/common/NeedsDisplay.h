#pragma once

#include <cstdio>

#include <QtCore/QtGlobal>

// Tests that need real windows. Without a display such a test does not start on some
// other platform to pass vacuously: it says why and ends with kSkipExitCode, which
// CTest reports as skipped (SKIP_RETURN_CODE in cmake/Testing.cmake).
namespace test_display {

constexpr int kSkipExitCode = 77;

inline bool HasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// For main(), before the application object: true when the test is to be skipped.
inline bool SkipWithout(const char* what)
{
    if (HasDisplay())
        return false;
    std::fprintf(stderr, "SKIP: needs %s (run under xvfb-run -a)\n", what);
    return true;
}

} // namespace test_display
