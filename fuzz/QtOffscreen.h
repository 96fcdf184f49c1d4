#pragma once

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>

// Fonts and picture decoding need a QGuiApplication; the offscreen platform needs no
// display. Made once per fuzzing process and kept (still reachable) for its whole life,
// so that no static of Qt's is torn down before ours at exit.
namespace fuzzcheck {

inline void StartOffscreenGui(char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about bad stored values are expected by the thousand: counted, not printed.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    static int qtArgc = 1;   // libFuzzer's own options are not for Qt
    static QGuiApplication* app = new QGuiApplication(qtArgc, argv);
    (void)app;
}

} // namespace fuzzcheck
