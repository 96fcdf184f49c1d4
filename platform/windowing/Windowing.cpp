/*
 * Keeps the windowing service in one pointer; CurrentWindowing falls back to an inert service
 * while that pointer is null.
 */
#include "platform/windowing/Windowing.h"

namespace platform {

namespace {

class NoWindows final : public Windowing {
public:
    ScreenPoint GetCursorPos() override { return {}; }
    Hwnd WindowFromPoint(std::int32_t, std::int32_t) override { return 0; }
};

NoWindows gNoWindows;
Windowing* gInstalled = nullptr;   // UI thread only

} // namespace

Windowing& CurrentWindowing()
{
    return gInstalled ? *gInstalled : gNoWindows;
}

void InstallWindowing(Windowing* windowing)
{
    gInstalled = windowing;
}

bool WindowingInstalled()
{
    return gInstalled != nullptr;
}

ScopedWindowing::ScopedWindowing(Windowing& windowing) : previous_(gInstalled)
{
    gInstalled = &windowing;
}

// Restores whatever was installed at construction, overriding any install made inside the scope.
ScopedWindowing::~ScopedWindowing()
{
    gInstalled = previous_;
}

} // namespace platform
