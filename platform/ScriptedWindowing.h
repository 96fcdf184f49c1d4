#pragma once

#include <functional>
#include <vector>

#include "platform/Windowing.h"

namespace platform {

// A windowing service for tests: the cursor is where the test puts it, and the
// window under a point is what the test says (one handle, or a function of the point).
class ScriptedWindowing final : public Windowing {
public:
    ScreenPoint cursor;
    Hwnd windowUnderCursor = 0;
    std::function<Hwnd(std::int32_t x, std::int32_t y)> windowAt;   // overrides windowUnderCursor
    std::vector<ScreenPoint> asked;                                  // points given to WindowFromPoint

    ScreenPoint GetCursorPos() override { return cursor; }
    Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override
    {
        asked.push_back({x, y});
        return windowAt ? windowAt(x, y) : windowUnderCursor;
    }
};

} // namespace platform
