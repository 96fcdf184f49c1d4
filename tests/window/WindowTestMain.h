#pragma once

#include <QtTest/QtTest>

#include "veskar-helper/WebEngineEnvironment.h"

// Window tests need a display with real windows (xvfb-run -a will do). Without one they
// start on the offscreen platform only to skip; QtWebEngine gets the settings it needs
// as root and without a GPU.
namespace window_test {

inline bool& NoDisplay()
{
    static bool noDisplay = false;
    return noDisplay;
}

inline void PrepareEnvironment()
{
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!hasDisplay && qgetenv("QT_QPA_PLATFORM") != "offscreen") {
        NoDisplay() = true;
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    veskar::PrepareWebEngineEnvironment();
}

} // namespace window_test

#define WINDOW_TEST_SKIP_WITHOUT_DISPLAY()                                                          \
    do {                                                                                            \
        if (window_test::NoDisplay())                                                               \
            QSKIP("needs a display: run under xvfb-run -a");                                        \
    } while (false)

#define WINDOW_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char** argv)                                                                 \
    {                                                                                               \
        window_test::PrepareEnvironment();                                                          \
        QApplication app(argc, argv);                                                               \
        TestObject test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
