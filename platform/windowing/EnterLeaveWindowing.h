#pragma once

#include <functional>
#include <vector>

#include "platform/windowing/ReportedPointer.h"
#include "platform/windowing/Windowing.h"

namespace platform {

// The windowing service where the platform answers no question about the pointer and only
// reports it entering, moving in and leaving our own windows (Wayland). It answers from
// those reports (ReportedPointer):
//
//   pointer last reported                | GetCursorPos          | WindowFromPoint(that point)
//   -------------------------------------+-----------------------+-----------------------------
//   in a window of ours, at a point      | that point            | the widget there (its mask
//     inside it                          |                       |   honoured), or the window
//   in a window of ours, outside it (a   | that point            | 0: none of ours
//     held button's moves)               |                       |
//   out of all our windows               | the last point seen   | 0: none of ours
//                                        |   in one              |
//
// So a hovered button's poll sees it left as soon as the pointer leaves the window for
// the desktop, another program or the window's own title bar. Any other point is
// answered as if the pointer were there: the only window of ours known to be under a
// point is the one the pointer was reported in.
//
// The answers change only with a report, and every report comes as an event: while none
// comes in, polls are parked and the program does not wake up for them at all, with the
// pointer out of our windows or resting in one. The next report wakes them.
class EnterLeaveWindowing final : public Windowing {
public:
    EnterLeaveWindowing();

    // Starts listening to the running application; the questions do it too, but only a
    // service listening before the first window shows hears the pointer enter it.
    void Listen() { pointer_.Listen(); }

    ScreenPoint GetCursorPos() override;
    Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override;
    bool ParkUntilChange(std::function<void()> wake) override;

private:
    void Changed();

    ReportedPointer pointer_;
    std::vector<std::function<void()>> parked_;   // woken, all at once, by the next report
};

} // namespace platform
