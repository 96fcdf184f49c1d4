#pragma once

#include <cstdint>
#include <functional>

#include "platform/windowing/WindowHandle.h"

namespace platform {

struct ScreenPoint {
    std::int32_t x = 0, y = 0;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};

// The two questions the hover poll asks the windowing system. Windows are told
// apart by their handles only: a window lying over a control at the point (a
// child, a tool tip, another program's window) answers with its own handle.
class Windowing {
public:
    virtual ~Windowing() = default;
    virtual ScreenPoint GetCursorPos() = 0;                               // screen pixels
    virtual Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) = 0;     // 0: no window

    // A poll that asks only these two questions learns nothing new while their answers
    // stand. A service that hears of every change to them may take such a poll off the
    // clock: it answers true and calls wake once, at the next change (the wake may come
    // for a change that turns out to alter neither answer). A service that cannot tell
    // answers false, and the poll goes on ticking.
    virtual bool ParkUntilChange(std::function<void()> /*wake*/) { return false; }
};

// The service controls use: the one installed last. Until one is installed (a tool
// without windows) the answer is the point (0, 0) and no window, so no control ever
// counts as hovered.
Windowing& CurrentWindowing();
// nullptr puts the inert service back. The caller keeps ownership.
void InstallWindowing(Windowing* windowing);
bool WindowingInstalled();

// Installs a service for the length of a scope (tests), then puts the previous one back.
class ScopedWindowing {
public:
    explicit ScopedWindowing(Windowing& windowing);
    ~ScopedWindowing();
    ScopedWindowing(const ScopedWindowing&) = delete;
    ScopedWindowing& operator=(const ScopedWindowing&) = delete;

private:
    Windowing* previous_;
};

} // namespace platform
