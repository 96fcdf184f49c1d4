#pragma once

#include <optional>

#include <QtCore/QElapsedTimer>

#include "platform/Windowing.h"
#include "platform/X11Pointer.h"

class QWidget;

namespace platform {

// A widget's window handle: given on first ask, the same for as long as the widget
// lives, never 0, never reused within a run.
Hwnd HwndOf(QWidget* widget);

// The windowing service of a live program: the pointer's position on the screen,
// and the widget that would receive the mouse at a point. Qt answers that from the
// windowing system itself: on X11 it walks the server's window tree at the point,
// so a tool tip or another program's window lying over ours is found (another
// program's window gives no widget: handle 0), and a widget's mask is honoured.
//
// Every hover poll asks both questions, for the pointer's own position, every 50 ms per
// button; each question to the X server is a round trip that wakes this program and the
// server. On X one pointer query answers both (it names the top-level window under the
// pointer too), and questions asked within the same millisecond, as the buttons' polls
// are when their timers fall due together, share that one answer.
class LiveWindowing final : public Windowing {
public:
    ScreenPoint GetCursorPos() override;
    Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override;

    // How long one answer of the X server serves: well inside the timers' own slack.
    static constexpr qint64 kSampleLifeNs = 1'000'000;

private:
    std::optional<X11PointerSample> sample_;
    QElapsedTimer sampleAge_;
};

// Installs the live windowing service and the Qt message box unless a service of
// that kind is installed already (tests install scripted ones first).
void InstallLiveServicesIfNone();

} // namespace platform
