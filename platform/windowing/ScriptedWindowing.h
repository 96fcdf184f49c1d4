#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/windowing/Windowing.h"

namespace platform {

// A windowing service for tests: the cursor is where the test puts it, and the
// window under a point is what the test says (one handle, or a function of the point).
class ScriptedWindowing final : public Windowing {
public:
    ScreenPoint cursor;
    Hwnd windowUnderCursor = 0;
    std::function<Hwnd(std::int32_t x, std::int32_t y)> windowAt;   // overrides windowUnderCursor
    std::vector<ScreenPoint> asked;                                  // points given to WindowFromPoint
    bool parks = false;                         // take polls off the clock until Wake
    std::vector<std::function<void()>> parked;  // the wakes of the polls taken off

    // What a live service does at the next change: every parked poll goes back on its clock.
    void Wake()
    {
        for (const std::function<void()>& wake : std::exchange(parked, {}))
            wake();
    }

    ScreenPoint GetCursorPos() override { return cursor; }
    Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override
    {
        asked.push_back({x, y});
        return windowAt ? windowAt(x, y) : windowUnderCursor;
    }
    bool ParkUntilChange(std::function<void()> wake) override
    {
        if (parks)
            parked.push_back(std::move(wake));
        return parks;
    }
};

} // namespace platform
