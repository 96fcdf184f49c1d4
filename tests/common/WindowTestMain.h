#pragma once

#include <QtTest/QtTest>

#include "app/veskar-helper/WebEngineEnvironment.h"
#include "tests/common/NeedsDisplay.h"

// Window tests need a display with real windows (xvfb-run -a will do); without one they
// are skipped. QtWebEngine gets the settings it needs as root and without a GPU.
#define WINDOW_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char** argv)                                                                 \
    {                                                                                               \
        if (test_display::SkipWithout("a display for the window's browsers"))                       \
            return test_display::kSkipExitCode;                                                     \
        veskar::PrepareWebEngineEnvironment();                                                      \
        QApplication app(argc, argv);                                                               \
        TestObject test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
