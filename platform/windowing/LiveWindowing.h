#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>

#include "platform/windowing/WidgetHwnd.h"
#include "platform/windowing/Windowing.h"
#include "platform/windowing/X11Pointer.h"

namespace platform {

// The windowing service of a live program on a platform that says where the pointer is
// anywhere on the screen (X; LiveServices.h chooses): the pointer's position on the
// screen, and the widget that would receive the mouse at a point. Qt answers that from the
// windowing system itself: on X11 it walks the server's window tree at the point,
// so a tool tip or another program's window lying over ours is found (another
// program's window gives no widget: handle 0), and a widget's mask is honoured.
//
// Every hover poll asks both questions, for the pointer's own position, every 50 ms per
// button; each question to the X server is a round trip that wakes this program and the
// server. On X one pointer query answers both (it names the top-level window under the
// pointer too), and questions asked within the same millisecond, as the buttons' polls
// are when their timers fall due together, share that one answer.
//
// Nor is the server asked again while it has told the program nothing. Whatever changes
// the window under the pointer over one of our windows reaches us as an X event: the
// pointer moving onto, over or off it, and a window mapped, moved or raised over it under
// a still pointer (crossing events). Until some event comes in, the last answer stands,
// so an idle window on an idle desk makes no round trips at all, and the hover polls,
// parked until then, do not wake the program either.
class LiveWindowing final : public Windowing, private QAbstractNativeEventFilter {
public:
    ~LiveWindowing() override;

    ScreenPoint GetCursorPos() override;
    Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override;
    // While the last answer stands, every poll is parked until the next X event.
    bool ParkUntilChange(std::function<void()> wake) override;

    // How long one answer of the X server serves when events have come in since.
    static constexpr qint64 kSampleLifeNs = 1'000'000;

    // Round trips made so far, for tests and measurements.
    quint64 PointerQueries() const { return queries_; }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool SampleStands() const;
    void WatchEvents();

    std::optional<X11PointerSample> sample_;
    QElapsedTimer sampleAge_;
    struct Answer {
        quint64 sampleNumber; // the query whose sample it was found for
        Hwnd hwnd;
    };
    std::optional<Answer> answer_;            // the window last found at the sample's position
    QElapsedTimer answerAge_;
    bool heardSinceSample_ = true;           // an X event came in after the sample was taken
    QPointer<QCoreApplication> watching_;    // the application whose events are watched
    quint64 queries_ = 0;
    std::vector<std::function<void()>> parked_;   // woken, all at once, by the next X event
};

} // namespace platform
